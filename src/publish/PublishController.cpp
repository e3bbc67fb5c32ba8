#include "publish/PublishController.h"

#include "base/ShellPath.h"
#include "publish/PublishFolders.h"
#include "publish/PublishStatusListener.h"
#include "publish/PublishStringIds.h"
#include "publish/PublishTexts.h"
#include "services/FolderTree.h"
#include "services/MessageBoxes.h"
#include "services/PathUtilities.h"
#include "xml/SchemaClasses.h"

#include <system_error>

namespace {

constexpr unsigned kErrorBox = mb::OK | mb::ICONERROR;
constexpr unsigned kQuestionBox = mb::YESNO | mb::ICONQUESTION;
// Longer page paths are refused as not valid.
constexpr int kMaxPagePath = 4095;

bool EndsWithSeparator(const CString& path)
{
    const CString last = path.Right(1);
    return last == "/" || last == "\\";
}

} // namespace

CPublishController::CPublishController() = default;

CPublishController::~CPublishController()
{
    WaitForRun();
    for (const CString& folder : m_tempFolders)
        DeleteFolderTree(folder);
}

void CPublishController::WaitForRun()
{
    if (m_worker.joinable())
        m_worker.join();
}

void CPublishController::SetProject(CProjectRootType* root)
{
    m_root = root;
    m_activePublisher = nullptr;
    if (root && static_cast<int>(root->GetPublishOption().GetActiveFormat()) == 0)
        m_activePublisher = &m_publisher;
}

void CPublishController::SetModeValue(CWnd* owner)
{
    m_modeValue = owner;
    SetMessageBoxOwner(owner);
}

void CPublishController::Stop()
{
    if (m_activePublisher)
        m_activePublisher->SetCancel(true);
    m_interrupt = true;
}

void CPublishController::SendStatus(int percent, const CString& text)
{
    if (m_listener)
        m_listener->OnStatus(percent, text);
}

void CPublishController::EndWithoutRun()
{
    SendStatus(publishpercent::Failed, publishtext::Interrupted);
}

CString CPublishController::NewTempFolder()
{
    const CString folder = MakeTempOutputPath();
    if (folder.IsEmpty()) {
        TaskModalMessageBoxIds(kErrorBox, IDS_PUBLISH_BAD_OUTPUT, IDS_PUBLISH_BAD_OUTPUT_CAPTION);
        EndWithoutRun();
        return {};
    }
    m_tempFolders.push_back(folder);
    return folder;
}

CString CPublishController::Preview()
{
    WaitForRun();
    const CString folder = NewTempFolder();
    if (folder.IsEmpty())
        return {};
    const CString viewerPage = PathCombine(folder, "Quillglass_preview.html");
    m_jobKind = PreviewJob;
    Start(PathCombine(folder, "preview.html"), folder);
    return viewerPage;
}

void CPublishController::Publish()
{
    WaitForRun();
    if (!m_root) {
        EndWithoutRun();
        return;
    }
    try {
        CPublishOptionType options = m_root->GetPublishOption();
        switch (static_cast<int>(options.GetActiveOutput())) {
        case 0:
            m_jobKind = LocalJob;
            Start(options.GetLocal().GetOutputPath(), CString());
            return;
        case 2: {
            // Only the file name of the setting counts: the page always lies
            // in the folder made for this run. "." or ".." would name that
            // folder or its parent, which the run would then fill, upload
            // empty and remove.
            const CString name = GetFileNamePart(CString(options.GetFtp().GetFileName()));
            if (name.IsEmpty() || name == "." || name == "..") {
                TaskModalMessageBoxIds(kErrorBox, IDS_PUBLISH_BAD_OUTPUT, IDS_PUBLISH_BAD_OUTPUT_CAPTION);
                EndWithoutRun();
                return;
            }
            const CString folder = NewTempFolder();
            if (folder.IsEmpty())
                return;
            m_jobKind = FtpJob;
            Start(PathCombine(folder, name), folder);
            return;
        }
        default:
            TaskModalMessageBoxIds(kErrorBox, IDS_PUBLISH_UNKNOWN_TARGET, IDS_PUBLISH_UNKNOWN_TARGET_CAPTION);
            EndWithoutRun();
            return;
        }
    } catch (const std::exception& error) {
        CAppletPublisher::ShowExceptionBox(error);
        EndWithoutRun();
    }
}

void CPublishController::Start(const CString& pagePath, const CString& runTempFolder)
{
    WaitForRun();
    m_interrupt = false;
    if (m_activePublisher)
        m_activePublisher->SetCancel(false);
    try {
        const CString page = NormalizeHtmlName(pagePath);
        // The page of a run in a folder of its own lies in that folder.
        const bool escapes = !runTempFolder.IsEmpty() && PathRemoveFileSpec(page) != PathCombine(runTempFolder, "");
        if (escapes || !ValidateHtmlPath(page)) {
            TaskModalMessageBoxIds(kErrorBox, IDS_PUBLISH_BAD_OUTPUT, IDS_PUBLISH_BAD_OUTPUT_CAPTION);
            EndWithoutRun();
            return;
        }
        if (!PrepareOutput(page, runTempFolder)) {
            EndWithoutRun();
            return;
        }
        if (!m_activePublisher) {
            TaskModalMessageBoxIds(kErrorBox, IDS_PUBLISH_UNKNOWN_FORMAT, IDS_PUBLISH_UNKNOWN_FORMAT_CAPTION);
            EndWithoutRun();
            return;
        }
        m_activePublisher->SetProject(m_root);
        m_activePublisher->SetProjectPath(m_projectPath);
        m_activePublisher->SetStatusListener(m_listener);
        m_activePublisher->SetOutputHtmlPath(m_pagePath);
        m_activePublisher->SetEncrypt(m_root->GetPublishOption().GetEncrypt());
        m_activePublisher->SetPreview(m_jobKind == PreviewJob);
        m_activePublisher->SetModeValue(m_modeValue);
    } catch (const std::exception& error) {
        CAppletPublisher::ShowExceptionBox(error);
        EndWithoutRun();
        return;
    }
    try {
        m_worker = std::thread(PublishThreadProc, std::ref(*this));
    } catch (const std::system_error&) {
        EndWithoutRun();
    }
}

CString CPublishController::NormalizeHtmlName(const CString& path) const
{
    if (path.IsEmpty())
        return path;
    CString page = path;
    const bool isPage = m_root && static_cast<int>(m_root->GetPublishOption().GetActiveFormat()) == 0;
    if (!EndsWithSeparator(page) && isPage) {
        if (page.GetLength() <= 4 || (page.Right(4) != ".htm" && page.Right(5) != ".html"))
            page += ".html";
    }
    return MakeAbsolutePath(m_projectPath, page);
}

bool CPublishController::ValidateHtmlPath(const CString& path) const
{
    if (path.IsEmpty() || path.GetLength() > kMaxPagePath)
        return false;
    if (PathStripToRoot(path).IsEmpty())
        return false;
    if (PathIsDirectory(path))
        return false;
    return !EndsWithSeparator(path);
}

bool CPublishController::PrepareOutput(const CString& pagePath, const CString& runTempFolder)
{
    if (!m_previousTempFolder.IsEmpty() && m_previousTempFolder != runTempFolder)
        DeleteFolderTree(m_previousTempFolder);
    m_previousTempFolder = runTempFolder;
    m_runTempFolder = runTempFolder;
    m_temporaryOutput = !runTempFolder.IsEmpty();
    m_pagePath = pagePath;
    m_outputFolder = PathRemoveFileSpec(pagePath);
    m_autorunPath = PathCombine(m_outputFolder, "autorun.inf");

    if (PathIsExistingFile(pagePath) &&
        TaskModalMessageBoxIds(kQuestionBox, IDS_PUBLISH_REPLACE_PAGE, IDS_PUBLISH_REPLACE_PAGE_CAPTION) == IDNO)
        return false;
    if (!PathIsDirectory(m_outputFolder)) {
        if (m_jobKind != PreviewJob && m_jobKind != FtpJob &&
            TaskModalMessageBoxIds(kQuestionBox, IDS_PUBLISH_CREATE_FOLDER, IDS_PUBLISH_CREATE_FOLDER_CAPTION) == IDNO)
            return false;
        if (!CreatePath(pagePath) || !PathIsDirectory(m_outputFolder)) {
            TaskModalMessageBoxIds(kErrorBox, IDS_PUBLISH_BAD_OUTPUT, IDS_PUBLISH_BAD_OUTPUT_CAPTION);
            return false;
        }
    }
    return true;
}
