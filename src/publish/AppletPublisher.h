#pragma once

#include "base/CString.h"
#include "publish/PictureScrambler.h"
#include "publish/Publisher.h"
#include "xml/ProjectionKind.h"

#include <atomic>
#include <cstdint>
#include <exception>
#include <vector>

class CProjectRootType;
class CPublishStatusListener;
class CWnd;

// The publisher of web tours for the Java-applet viewer. One object serves
// every run of the application; Publish runs on the publish worker thread.
// Its steps write, into the folder of the launcher page: the applet archive,
// the Scene, Sound and Resource folders, the skin archive (skin pictures,
// thumbnails and the viewer configuration file) and the two HTML pages.
class CAppletPublisher : public CPublisher {
public:
    // Why the last step failed.
    enum FailureCode {
        NoFailure = 0,
        ViewerFileMissing = 1, // a file of the viewer is missing from the resources folder
        FolderIsFile = 2,      // an output sub-folder path is a file (failure text: the path)
        DiskFull = 3,
        SourceMissing = 4,   // failure text: the resolved source
        BadPicture = 5,      // a picture cannot be read or encoded (failure text: the resolved source)
        CannotWrite = 6,     // a file of the output cannot be written (failure text: its path)
        SkinStepFailed = 11, // the skin step failed after SourceMissing
        ScenePictureMissing = 12,
        FileInUse = 32, // failure text: the target
    };

    CAppletPublisher();
    ~CAppletPublisher() override;

    void SetProject(CProjectRootType* root) override { m_root = root; }
    void SetProjectPath(CString path) override;
    void SetStatusListener(CPublishStatusListener* listener) override { m_listener = listener; }
    void SetOutputHtmlPath(CString path) override { m_pagePath = std::move(path); }
    void SetEncrypt(bool encrypt) override { m_encrypt = encrypt; }
    void SetPreview(bool preview) override { m_preview = preview; }
    void SetModeValue(CWnd* owner) override { m_modeValue = owner; }
    bool Publish() override;
    void SetCancel(bool cancel) override { m_cancel = cancel; }

    // Where the viewer's files lie; "resources" beside the program unless set.
    void SetResourcesFolder(CString folder) { m_resourcesFolder = std::move(folder); }
    const CString& GetResourcesFolder() const { return m_resourcesFolder; }

    // ---- The steps, in run order ----
    void Reset();
    bool PrepareOutputPaths(const CString& pagePath);
    bool CheckResources();
    bool CopyResources();
    bool CopySkinFiles();
    bool CopySceneFiles();
    bool CopySoundFiles();
    bool WriteConfigFile();
    bool CompressSkinFiles();
    bool WriteHtmlFiles();

    // ---- Picture and file output ----
    // Copies a file into `folder` under a unique name, converting a ".bmp"
    // picture to JPEG (at `quality` when it is 1 to 100, else 95) and, with
    // `scramble`, writing the scrambled form; records its published name
    // `prefix` + name. True, doing nothing, for an empty source, the no-file
    // text or a source published before in this run.
    bool savePicBytes(const CString& source, const CString& folder, const CString& prefix);
    bool savePicBytes(const CString& source, const CString& folder, const CString& prefix, int quality, bool scramble);
    // savePicBytes of the source, or of `defaultPath` when the source is the
    // no-file text.
    bool SavePictureUnscaled(const CString& source, const CString& folder, const CString& prefix,
                             const CString& defaultPath);
    bool SavePictureAuto(const CString& source, const CString& folder, const CString& prefix,
                         const CString& defaultPath, int quality, bool scramble);
    // The thumbnail of scene `sceneIndex` (its picture `scenePath`) in the
    // scene folder, listed for the archive; a picture that two scenes share
    // has one thumbnail.
    bool MakeThumbnail(const CString& scenePath, const CString& sceneFolder, int sceneIndex);
    bool WriteThumbnail(const CString& scenePath, const CString& sceneFolder, CString& thumbnailPath);
    bool CopyFileTo(const CString& source, const CString& target);
    bool WriteTextFile(const CString& path, const CString& text);
    bool WriteFile(const CString& path, const CString& text, int flag);
    bool WriteBinaryFile(const CString& path, const std::uint8_t* bytes, std::size_t length);

    // ---- Lists and lookups (index, or -1) ----
    int FindCopiedSource(const CString& path) const;
    int FindTargetPath(const CString& path) const;
    int FindPublishedName(const CString& name) const;
    int FindSceneName(const CString& name) const;
    int FindSceneImagePath(const CString& path) const;
    int FindAudioFile(const CString& path) const;
    int FindPathName(const CString& name) const;
    void AddAudioFile(const CString& path);
    // The name under which the source was published ("Skin/wait.gif"); empty
    // for an empty path, the no-file text, or a file never published.
    CString GetPublishedName(const CString& path) const;
    CString GetPublishedNameOr(const CString& path, const CString& fallbackPath) const;
    // The file name of scene `sceneIndex`'s thumbnail; empty when it has none.
    CString GetSceneThumbnailName(int sceneIndex) const;

    // ---- Small services ----
    int CountFolderFiles(const CString& folder) const;
    static void MakeNumberedName(CString& name, int n);
    static CString FormatHexId(int a, int b, int c);
    static CString EscapeLineBreaks(const CString& text, int length);
    static int FontSizeToPoints(int tenths);
    // Shows the box of the current failure code; true when the caller may
    // skip the file and go on.
    bool ReportError(const CString& text);

    // ---- What the steps leave ----
    int GetFailureCode() const { return m_failureCode; }
    const CString& GetFailureText() const { return m_failureText; }
    const CString& GetOutputFolder() const { return m_outputFolder; }
    const CString& GetArchivePath() const { return m_archivePath; }
    const CString& GetConfigPath() const { return m_configPath; }
    const CString& GetConfigName() const { return m_configName; }
    const CString& GetViewerPagePath() const { return m_viewerPagePath; }
    const CString& GetViewerPageName() const { return m_viewerPageName; }
    const CString& GetArchiveName() const { return m_archiveName; }
    const CString& GetBaseName() const { return m_baseName; }
    const CString& GetPagePath() const { return m_pagePath; }
    const CString& GetSceneFolder() const { return m_sceneFolder; }
    const CString& GetSkinFolder() const { return m_skinFolder; }
    const CString& GetSoundFolder() const { return m_soundFolder; }
    const CString& GetResourceFolder() const { return m_resourceFolder; }
    const CString& GetProjectPath() const { return m_projectPath; }
    const CString& GetPlaceholder() const { return m_placeholder; }
    int GetArchiveItemCount() const { return m_archiveItemCount; }
    int GetThumbnailWidth() const { return m_thumbnailWidth; }
    int GetThumbnailHeight() const { return m_thumbnailHeight; }
    bool IsPreview() const { return m_preview; }
    bool IsCancelled() const { return m_cancel; }
    CProjectRootType* GetProject() const { return m_root; }
    const std::vector<CString>& GetThumbnails() const { return m_thumbnails; }
    const std::vector<CString>& GetPublishedNames() const { return m_publishedNames; }

    // Filled by the configuration writer.
    std::vector<CString>& SceneNames() { return m_sceneNames; }
    std::vector<CString>& SceneImagePaths() { return m_sceneImagePaths; }
    std::vector<EProjectionKind>& SceneTypes() { return m_sceneTypes; }
    std::vector<CString>& AudioFiles() { return m_audioFiles; }
    std::vector<CString>& PathNames() { return m_pathNames; }
    // Viewer rectangle: left, top, right, bottom; -1 each without a viewer.
    int ViewerLeft() const { return m_viewerLeft; }
    int ViewerTop() const { return m_viewerTop; }
    int ViewerRight() const { return m_viewerRight; }
    int ViewerBottom() const { return m_viewerBottom; }

    void SendStatus(int percent, const CString& text);
    // A resource file of the viewer: the resources folder joined with `name`.
    CString ResourceFile(const CString& name) const;
    // The path as the document gives it, resolved against the project file.
    CString Resolve(const CString& path) const;
    // The yes/no question about the author's file behind `resolvedPath`
    // (before text + file + after text); true for Yes.
    bool AskToGoOn(int beforeId, const CString& resolvedPath, int afterId, int captionId) const;
    // Shows the box of an exception that a step did not expect.
    static void ShowExceptionBox(const std::exception& error);

private:
    // Sets the failure code that a failed write of `path` gives, from errno.
    void FailWrite(int error, const CString& path, const CString& source = CString());
    bool SkinPicture(const CString& path, const CString& defaultName = CString());
    bool EnsureFolder(const CString& folder);
    // The path in `folder` for the file `name` that no picture or thumbnail
    // of this run has taken: the name itself, else "_1", "_2"... before its
    // extension; `name` becomes the name used.
    CString MakeUniqueTarget(const CString& folder, CString& name) const;
    void ShowFailure();
    bool RunStep(bool (CAppletPublisher::*step)(), bool skinStep);

    CProjectRootType* m_root = nullptr;
    CPublishStatusListener* m_listener = nullptr;
    CWnd* m_modeValue = nullptr;
    CString m_pagePath;
    CString m_outputFolder;
    CString m_sceneFolder;
    CString m_skinFolder;
    CString m_soundFolder;
    CString m_resourceFolder;
    CString m_projectPath;
    CString m_projectFolder;
    CString m_pageFileName;
    CString m_baseName;
    CString m_archiveName;
    CString m_archivePath;
    CString m_viewerPagePath;
    CString m_viewerPageName;
    CString m_configPath;
    CString m_configName;
    CString m_placeholder;
    int m_thumbnailWidth = -1;
    int m_thumbnailHeight = -1;
    int m_failureCode = NoFailure;
    CString m_failureText;
    std::atomic<bool> m_cancel{false};
    bool m_encrypt = false;
    bool m_preview = false;
    int m_archiveItemCount = 0;
    int m_viewerLeft = -1;
    int m_viewerTop = -1;
    int m_viewerRight = -1;
    int m_viewerBottom = -1;
    CString m_programFolder;
    CString m_resourcesFolder;
    std::vector<CString> m_copiedSources;
    std::vector<CString> m_targetPaths;
    std::vector<CString> m_publishedNames;
    std::vector<CString> m_sceneNames;
    std::vector<CString> m_sceneImagePaths;
    std::vector<EProjectionKind> m_sceneTypes;
    std::vector<CString> m_audioFiles;
    std::vector<CString> m_pathNames;
    std::vector<CString> m_thumbnails;       // every thumbnail file written, each once
    std::vector<CString> m_sceneThumbnails;  // by scene index; empty where a scene has none
    std::vector<CString> m_thumbnailSources; // parallel to m_thumbnails: the scene picture
    CPictureScrambler m_scrambler;
};
