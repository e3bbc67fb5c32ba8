/*
 * Runs a publish from start to end and gives its steps their shared services: output paths, file
 * writing, lookups and message boxes. Publish clears what the last run left, then walks a fixed
 * table of steps and hands the working ones to RunStep. A failing step sets m_failureCode and
 * m_failureText and returns false, and RunStep turns that into a box where none was shown yet, and
 * a final status. The project and the page path must be set beforehand, because steps use them
 * unchecked. Order matters: later steps read the paths, lists and sizes that earlier ones leave in
 * members.
 */
#include "publish/AppletPublisher.h"

#include "base/AtomicFileWriter.h"
#include "base/FileError.h"
#include "base/ShellPath.h"
#include "publish/PublishStatusListener.h"
#include "publish/PublishStringIds.h"
#include "publish/PublishTexts.h"
#include "publish/SortedFolderEntries.h"
#include "res/ResourceLibrary.h"
#include "res/StringIds.h"
#include "services/CopyRecording.h"
#include "services/FileUtilities.h"
#include "services/MessageBoxes.h"
#include "services/PathUtilities.h"
#include "services/ProgramFolders.h"
#include "xml/SchemaClasses.h"
#include "xml/XmlException.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <new>
#include <sys/stat.h>

namespace {

constexpr unsigned kErrorBox = mb::OK | mb::ICONERROR;
constexpr unsigned kQuestionBox = mb::YESNO | mb::ICONQUESTION;

// Ignores case and returns the first match, so "Hall.JPG" finds an entry "hall.jpg". File paths
// are looked up this way, while scene and path names go through FindExact.
int FindNoCase(const std::vector<CString>& list, const CString& key)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].CompareNoCase(key) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

// Case counts here: "Hall" and "hall" are two different names.
int FindExact(const std::vector<CString>& list, const CString& key)
{
    const auto it = std::find(list.begin(), list.end(), key);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// The errno of the failure just caught; EIO when the failing call left none.
int LastError()
{
    return errno != 0 ? errno : EIO;
}

} // namespace

// The second initializer reads m_programFolder, which works because the class declares that member
// before m_resourcesFolder. Members are initialized in declaration order, whatever order is
// written here.
CAppletPublisher::CAppletPublisher()
    : m_programFolder(CProgramFolders::RunningProgramFolder()),
      m_resourcesFolder(PathCombine(m_programFolder, "resources"))
{
}

CAppletPublisher::~CAppletPublisher() = default;

// Keeps the project file's full path and its folder in step. Resolve works from the file path, so
// this must be set before a step resolves a source.
void CAppletPublisher::SetProjectPath(CString path)
{
    m_projectPath = std::move(path);
    m_projectFolder = PathRemoveFileSpec(m_projectPath);
}

// The listener is optional. It is called directly, so it runs on the thread that publishes.
void CAppletPublisher::SendStatus(int percent, const CString& text)
{
    if (m_listener)
        m_listener->OnStatus(percent, text);
}

// Returns false only when a step failed. A cancelled run also returns true, so a caller that must
// tell the two apart has to ask IsCancelled. The failure code alone does not show success either,
// since RunStep can set it back to NoFailure after a failure.
bool CAppletPublisher::Publish()
{
    // Loaded before any step runs, because the lookups and savePicBytes compare paths with this
    // text to recognise "no file chosen".
    m_placeholder = LoadResString(IDS_DEFAULT_IMAGE);
    m_failureCode = NoFailure;
    m_failureText.Empty();
    // CopySkinFiles sets the size if the skin has a thumbnail control. If it stays at -1, the
    // scene step makes no thumbnails.
    m_thumbnailWidth = -1;
    m_thumbnailHeight = -1;
    Reset();

    struct Step {
        int percent; // -1: the step sends no status of its own
        const char* text;
        bool (CAppletPublisher::*run)();
        bool skinStep;
    };
    // The percentages are also the bounds of the progress that the copying steps send themselves:
    // skin files run from 5 towards 25, scenes from 25 towards 75, sounds from 75 towards 85.
    // Changing a value here means changing the matching StepPercent arguments.
    static constexpr Step kSteps[] = {
        {0, publishtext::Publishing, nullptr, false},
        {-1, nullptr, &CAppletPublisher::CheckResources, false},
        {2, publishtext::CopyingResources, &CAppletPublisher::CopyResources, false},
        {5, publishtext::CopyingSkinFiles, &CAppletPublisher::CopySkinFiles, true},
        {25, publishtext::CopyingSceneFiles, &CAppletPublisher::CopySceneFiles, false},
        {75, publishtext::CopyingSoundFiles, &CAppletPublisher::CopySoundFiles, false},
        {85, publishtext::GeneratingConfigFile, &CAppletPublisher::WriteConfigFile, false},
        {90, publishtext::CompressSkinFiles, &CAppletPublisher::CompressSkinFiles, false},
        {95, publishtext::GeneratingHtmlFiles, &CAppletPublisher::WriteHtmlFiles, false},
    };
    for (const Step& step : kSteps) {
        // A step that notices the cancel returns true early, so this test is what keeps the next
        // step from starting.
        if (m_cancel)
            return true;
        if (step.percent >= 0)
            SendStatus(step.percent, step.text);
        // The entry without a function stands for PrepareOutputPaths, whose parameter does not fit
        // the table's function type. It has to precede CheckResources, which already tests the
        // output folders.
        if (!step.run) {
            PrepareOutputPaths(m_pagePath);
            continue;
        }
        if (!RunStep(step.run, step.skinStep))
            return false;
    }
    return true;
}

// Runs one step and makes sure that its failure is shown once. Exceptions derived from
// std::exception end here and count as a failed step.
bool CAppletPublisher::RunStep(bool (CAppletPublisher::*step)(), bool skinStep)
{
    bool succeeded = false;
    bool reported = false;
    // std::bad_alloc derives from std::exception, so its handler must stand first or the
    // out-of-memory message would never be used.
    try {
        succeeded = (this->*step)();
    } catch (const std::bad_alloc&) {
        ShowTaskModalOutOfMemoryMessage();
        reported = true;
    } catch (const std::exception& error) {
        ShowExceptionBox(error);
        reported = true;
    }
    if (succeeded)
        return true;
    // The exception box has been shown, so the code is cleared to keep ShowFailure from adding a
    // second box for a code set before the throw.
    if (reported)
        m_failureCode = NoFailure;
    else if (skinStep) // the skin step has asked or told the user already
        m_failureCode = m_failureCode == SourceMissing ? SkinStepFailed : NoFailure;
    ShowFailure();
    SendStatus(publishpercent::Failed, publishtext::Interrupted);
    return false;
}

// Codes without a case stay silent. For a missing or bad source picture the copying steps have
// already put a question to the user, and a second box after the answer No would only repeat it.
void CAppletPublisher::ShowFailure()
{
    switch (m_failureCode) {
    case ViewerFileMissing:
        TaskModalMessageBoxIds(kErrorBox, IDS_PUBLISH_VIEWER_FILE_MISSING, IDS_PUBLISH_VIEWER_FILE_MISSING_CAPTION);
        break;
    case FolderIsFile: TaskModalMessageBoxIds(kErrorBox, IDS_PUBLISH_BAD_OUTPUT, IDS_PUBLISH_BAD_OUTPUT_CAPTION); break;
    case DiskFull: TaskModalMessageBoxIds(kErrorBox, IDS_PUBLISH_DISK_FULL, IDS_PUBLISH_DISK_FULL_CAPTION); break;
    // ReportError switches on m_failureCode again, so the code must still be set at this point.
    // Its return value does not matter here, as the step has failed anyway.
    case FileInUse:
    case CannotWrite: ReportError(m_failureText); break;
    default: break;
    }
}

// The pointer form of dynamic_cast gives null for other exception types instead of throwing, so it
// can choose the title word.
void CAppletPublisher::ShowExceptionBox(const std::exception& error)
{
    const char* kind = dynamic_cast<const CXmlException*>(&error) ? "XML data error" : "Error";
    CString text;
    text.Format("%s%s%s", kind, ": ", error.what());
    TaskModalMessageBox(kErrorBox, text, "Error");
}

// Empties the lists that record what was published. Without this, a second run with the same
// object would take its sources for already copied and skip them.
void CAppletPublisher::Reset()
{
    for (auto* list : {&m_copiedSources, &m_targetPaths, &m_publishedNames, &m_sceneNames, &m_sceneImagePaths,
                       &m_audioFiles, &m_pathNames, &m_thumbnails, &m_sceneThumbnails, &m_thumbnailSources})
        list->clear();
    m_sceneTypes.clear();
    m_viewerLeft = m_viewerTop = m_viewerRight = m_viewerBottom = -1;
}

// Derives every output path from the launcher page. For "/out/tour.html" the base name is "tour",
// the archive "/out/Skin_tour.zip" and the configuration file "/out/Config_tour.txt", or
// "Config_tour.tx1" in a preview. The preview flag must therefore be set before this runs. Nothing
// is created on disk.
bool CAppletPublisher::PrepareOutputPaths(const CString& pagePath)
{
    m_pagePath = pagePath;
    m_outputFolder = PathRemoveFileSpec(pagePath);
    m_sceneFolder = PathCombine(m_outputFolder, "Scene");
    m_skinFolder = PathCombine(m_outputFolder, "Skin");
    m_soundFolder = PathCombine(m_outputFolder, "Sound");
    m_resourceFolder = PathCombine(m_outputFolder, "Resource");
    m_pageFileName = PathStripPath(pagePath);
    const int dot = m_pageFileName.ReverseFind('.');
    // A page name without a dot is used whole as the base name.
    m_baseName = dot >= 0 ? m_pageFileName.Left(dot) : m_pageFileName;
    m_archiveName = "Skin_" + m_baseName + ".zip";
    m_archivePath = PathCombine(m_outputFolder, m_archiveName);
    m_configName = "Config_" + m_baseName + (m_preview ? ".tx1" : ".txt");
    m_configPath = PathCombine(m_outputFolder, m_configName);
    m_viewerPageName = "Quillglass_" + m_baseName + ".html";
    m_viewerPagePath = PathCombine(m_outputFolder, m_viewerPageName);
    return true;
}

CString CAppletPublisher::ResourceFile(const CString& name) const
{
    return PathCombine(m_resourcesFolder, name);
}

CString CAppletPublisher::Resolve(const CString& path) const
{
    return MakeAbsolutePath(m_projectPath, path);
}

// Finds problems before anything is written: a missing viewer file, or a plain file standing where
// an output folder belongs. A folder that does not exist yet passes, since the copying code
// creates it when needed.
bool CAppletPublisher::CheckResources()
{
    static constexpr const char* kViewerFiles[] = {"qmviewer.jar",      "waiting.gif",   "chromeless.js",
                                                   "close_up.gif",      "close_ovr.gif", "close_dwn.gif",
                                                   "navigate_help.gif", "compass.gif"};
    for (const char* name : kViewerFiles) {
        if (!FileExists(ResourceFile(name))) {
            m_failureCode = ViewerFileMissing;
            m_failureText.Empty();
            return false;
        }
    }
    for (const CString* folder : {&m_sceneFolder, &m_skinFolder, &m_soundFolder, &m_resourceFolder}) {
        if (PathFileExists(*folder) && !PathIsDirectory(*folder)) {
            m_failureCode = FolderIsFile;
            m_failureText = *folder;
            return false;
        }
    }
    return true;
}

// Copies the applet archive and, only with the custom applet option, the window script. No source
// is passed to FailWrite, so even ENOENT is reported as CannotWrite for the target.
bool CAppletPublisher::CopyResources()
{
    const CString jar = PathCombine(m_outputFolder, "qmviewer.jar");
    if (!CopyFileTo(ResourceFile("qmviewer.jar"), jar)) {
        FailWrite(LastError(), jar);
        return false;
    }
    SendStatus(4, publishtext::CopyingResource);
    if (m_root->GetPublishOption().GetCustApplet()) {
        const CString script = PathCombine(m_resourceFolder, "chromeless.js");
        if (!CopyFileTo(ResourceFile("chromeless.js"), script)) {
            FailWrite(LastError(), script);
            return false;
        }
    }
    return true;
}

// Sorts an errno value into the failure codes. ENOENT means a missing source only if the caller
// names one; otherwise it falls through to CannotWrite. An exceeded quota counts as a full disk,
// and that message names no file, so the text is emptied.
void CAppletPublisher::FailWrite(int error, const CString& path, const CString& source)
{
    if (error == ETXTBSY || error == EBUSY) {
        m_failureCode = FileInUse;
        m_failureText = path;
    } else if (error == ENOSPC || error == EDQUOT) {
        m_failureCode = DiskFull;
        m_failureText.Empty();
    } else if (error == ENOENT && !source.IsEmpty()) {
        m_failureCode = SourceMissing;
        m_failureText = Resolve(source);
    } else {
        m_failureCode = CannotWrite;
        m_failureText = path;
    }
}

// Creates one level only, so the parent must exist. On failure the code and text are already set
// for the caller.
bool CAppletPublisher::EnsureFolder(const CString& folder)
{
    if (PathIsDirectory(folder))
        return true;
    errno = 0;
    // The second test accepts a folder that something else created between the first test and
    // mkdir.
    if (mkdir(folder, 0777) == 0 || PathIsDirectory(folder))
        return true;
    FailWrite(LastError(), folder);
    return false;
}

// Leaves the reason of a failure in errno and sets no failure code, so the caller must pass errno
// to FailWrite before another call changes it.
bool CAppletPublisher::CopyFileTo(const CString& source, const CString& target)
{
    struct stat info {};
    // An existing target without the owner's write bit could not be opened for overwriting. The
    // bit is added to the present mode, so 0444 becomes 0644.
    if (stat(target, &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & S_IWUSR) == 0)
        chmod(target, info.st_mode | S_IWUSR);
    const CString folder = PathRemoveFileSpec(target);
    errno = 0;
    if (!PathIsDirectory(folder) && mkdir(folder, 0777) != 0 && !PathIsDirectory(folder))
        return false;
    std::error_code error;
    std::filesystem::copy_file(source.str(), target.str(), std::filesystem::copy_options::overwrite_existing, error);
    // copy_file reports through error_code, so its value is moved to errno, where callers look for
    // it.
    errno = error ? error.value() : 0;
    return !error;
}

bool CAppletPublisher::WriteTextFile(const CString& path, const CString& text)
{
    return WriteFile(path, text, 0);
}

// Writes exactly GetLength() bytes, without a terminating zero.
bool CAppletPublisher::WriteFile(const CString& path, const CString& text, int /*flag*/)
{
    return WriteBinaryFile(path, reinterpret_cast<const std::uint8_t*>(text.GetString()),
                           static_cast<std::size_t>(text.GetLength()));
}

bool CAppletPublisher::WriteBinaryFile(const CString& path, const std::uint8_t* bytes, std::size_t length)
{
    // Cleared first, so that an old errno from an unrelated call is not taken for the cause of
    // this failure. If the write leaves none, LastError supplies EIO, and callers can rely on a
    // nonzero value.
    errno = 0;
    try {
        WriteFileAtomically(path.str(), std::string_view(reinterpret_cast<const char*>(bytes), length));
        return true;
    } catch (const FileError&) {
        errno = LastError();
        return false;
    }
}

// ---- Lookups ----

int CAppletPublisher::FindCopiedSource(const CString& path) const
{
    return FindNoCase(m_copiedSources, path);
}
int CAppletPublisher::FindTargetPath(const CString& path) const
{
    return FindNoCase(m_targetPaths, path);
}
int CAppletPublisher::FindPublishedName(const CString& name) const
{
    return FindNoCase(m_publishedNames, name);
}

// An empty name or the no-file text refers to no scene, so it gives -1 without a search.
int CAppletPublisher::FindSceneName(const CString& name) const
{
    return name.IsEmpty() || name == m_placeholder ? -1 : FindExact(m_sceneNames, name);
}

int CAppletPublisher::FindSceneImagePath(const CString& path) const
{
    return path.IsEmpty() || path == m_placeholder ? -1 : FindNoCase(m_sceneImagePaths, path);
}

int CAppletPublisher::FindAudioFile(const CString& path) const
{
    return path.IsEmpty() || path == m_placeholder ? -1 : FindNoCase(m_audioFiles, path);
}

int CAppletPublisher::FindPathName(const CString& name) const
{
    return name.IsEmpty() || name == m_placeholder ? -1 : FindExact(m_pathNames, name);
}

void CAppletPublisher::AddAudioFile(const CString& path)
{
    if (!path.IsEmpty() && path != m_placeholder && FindNoCase(m_audioFiles, path) < 0)
        m_audioFiles.push_back(path);
}

// The index is valid in m_publishedNames because savePicBytes appends to both lists together. The
// path must be spelled as it was when saved, apart from case, as it is not resolved first.
CString CAppletPublisher::GetPublishedName(const CString& path) const
{
    if (path.IsEmpty() || path == m_placeholder)
        return {};
    const int index = FindCopiedSource(path);
    return index >= 0 ? m_publishedNames[index] : CString();
}

// Matches SavePictureUnscaled, which records a default picture under its own path. The fallback
// given here must be the same path as the default given there.
CString CAppletPublisher::GetPublishedNameOr(const CString& path, const CString& fallbackPath) const
{
    return GetPublishedName(path == m_placeholder ? fallbackPath : path);
}

// The range test also covers a project without scenes, where the list stays empty.
CString CAppletPublisher::GetSceneThumbnailName(int sceneIndex) const
{
    if (sceneIndex < 0 || sceneIndex >= static_cast<int>(m_sceneThumbnails.size()))
        return {};
    return PathStripPath(m_sceneThumbnails[sceneIndex]);
}

// ---- Small services ----

int CAppletPublisher::CountFolderFiles(const CString& folder) const
{
    return CountFolderTreeFiles(folder);
}

// Puts the number before the extension: "photo.jpg" with 2 becomes "photo_2.jpg".
void CAppletPublisher::MakeNumberedName(CString& name, int n)
{
    const int component = std::max(name.ReverseFind('/'), name.ReverseFind('\\')) + 1;
    int dot = name.ReverseFind('.');
    // A dot before the last separator belongs to a folder, and no dot gives -1. In both cases the
    // number goes at the end, so "a.b/photo" becomes "a.b/photo_1".
    if (dot < component)
        dot = name.GetLength();
    CString numbered = name.Left(dot);
    numbered.AppendFormat("_%d", n);
    name = numbered + name.Mid(dot);
}

// Each value is held to 0 to 255 so that it fills exactly two digits: 300, -5 and 16 give
// "ff0010".
CString CAppletPublisher::FormatHexId(int a, int b, int c)
{
    const auto byte = [](int v) { return std::clamp(v, 0, 255); };
    CString text;
    text.Format("%02x%02x%02x", byte(a), byte(b), byte(c));
    return text;
}

// Length counts characters of the input, not of the result, and is cut to the text's real length.
// A line feed becomes a backslash and an "n", so the result can be longer than the length asked
// for.
CString CAppletPublisher::EscapeLineBreaks(const CString& text, int length)
{
    std::string out;
    const int count = std::clamp(length, 0, text.GetLength());
    for (int i = 0; i < count; ++i) {
        const char ch = text[i];
        if (ch == '\n')
            out += "\\n";
        else if (ch == '\r')
            out += "\\r";
        else
            out += ch;
    }
    return CString(std::move(out));
}

// Integer division drops the remainder: 125 gives 12.
int CAppletPublisher::FontSizeToPoints(int tenths)
{
    return tenths / 10;
}

bool CAppletPublisher::AskToGoOn(int beforeId, const CString& resolvedPath, int afterId, int captionId) const
{
    const CString text = LoadResString(beforeId) + MapCopiedPath(resolvedPath) + LoadResString(afterId);
    return TaskModalMessageBox(kQuestionBox, text, LoadResString(captionId)) == IDYES;
}

// For a missing or bad source the user decides whether to go on. Failed writes only inform and
// return false, so the step ends. The code selects the box and must be set before the call; an
// unlisted code shows a general message and lets the caller continue.
bool CAppletPublisher::ReportError(const CString& text)
{
    const auto joined = [&](int before, const CString& middle, int after) {
        return LoadResString(before) + middle + LoadResString(after);
    };
    switch (m_failureCode) {
    case DiskFull:
        TaskModalMessageBoxIds(kErrorBox, IDS_PUBLISH_DISK_FULL, IDS_PUBLISH_DISK_FULL_CAPTION);
        return false;
    case SourceMissing:
    case ScenePictureMissing:
        return AskToGoOn(IDS_PUBLISH_FILE_MISSING_BEFORE, Resolve(text), IDS_PUBLISH_FILE_MISSING_AFTER,
                         IDS_PUBLISH_FILE_MISSING_CAPTION);
    case BadPicture:
        return AskToGoOn(IDS_PUBLISH_BAD_PICTURE_BEFORE, Resolve(text), IDS_PUBLISH_BAD_PICTURE_AFTER,
                         IDS_PUBLISH_BAD_PICTURE_CAPTION);
    case FileInUse:
        TaskModalMessageBox(kErrorBox, joined(IDS_PUBLISH_FILE_IN_USE_BEFORE, text, IDS_PUBLISH_FILE_IN_USE_AFTER),
                            LoadResString(IDS_PUBLISH_FILE_IN_USE_CAPTION));
        return false;
    case CannotWrite:
        TaskModalMessageBox(kErrorBox, joined(IDS_PUBLISH_CANNOT_WRITE_BEFORE, text, IDS_PUBLISH_CANNOT_WRITE_AFTER),
                            LoadResString(IDS_PUBLISH_CANNOT_WRITE_CAPTION));
        return false;
    default: TaskModalMessageBox(kErrorBox, "Unknown error on savePicBytes.", "Error"); return true;
    }
}
