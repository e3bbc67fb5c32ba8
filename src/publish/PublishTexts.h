/*
 * Holds the texts and percent values of publish statuses as compile-time constants. After the
 * publisher's run the worker thread pairs them: 96 with opening the folder or connecting to FTP,
 * 98 with opening the page, and 100 or -1 with the closing text.
 */
#pragma once

// The fixed English status texts of a publish run, spelled as the progress
// dialog has always shown them.
namespace publishtext {
inline constexpr const char* Publishing = "Publishing...";
inline constexpr const char* CopyingResources = "Copying Resources...";
inline constexpr const char* CopyingResource = "Copying Resource...";
inline constexpr const char* CopyingSkinFiles = "Copying Skin Files...";
inline constexpr const char* CopyingSceneFiles = "Copying Scene Files...";
inline constexpr const char* CopyingSoundFiles = "Copying Sound Files...";
inline constexpr const char* GeneratingConfigFile = "Generating Config File...";
inline constexpr const char* CompressSkinFiles = "Compress Skin Files...";
inline constexpr const char* GeneratingHtmlFiles = "Generating Html Files...";
inline constexpr const char* OpeningLocalDirectory = "Openning local directory...";
inline constexpr const char* ConnectingToFtp = "Connecting to ftp...";
inline constexpr const char* OpeningHtmlFile = "Openning html file...";
inline constexpr const char* Finished = "Publish finished!";
// Sent by the worker for a failed run as well as a cancelled one, so the text does not tell them
// apart.
inline constexpr const char* Interrupted = "Publish interrupted!";
} // namespace publishtext

namespace publishpercent {
inline constexpr int Failed = -1;
inline constexpr int AfterRun = 96;
// The upload sink reports at the same percentage.
inline constexpr int OpenPage = 98;
inline constexpr int Finished = 100;
} // namespace publishpercent
