/*
 * Runs one publish job on the worker thread and ends it with a status. The publisher writes its
 * output first; then a local run may write an autorun file and open the result, while an FTP run
 * uploads its temporary folder. The interrupt flag is read again before each of these steps, so a
 * cancel takes effect between them. Upload errors and exceptions meet in one local flag, which
 * picks the final status once the clean-up is done.
 */
#include "base/Launcher.h"
#include "base/ShellPath.h"
#include "publish/AutorunFile.h"
#include "publish/FtpUploader.h"
#include "publish/PublishController.h"
#include "publish/PublishStatusListener.h"
#include "publish/PublishStringIds.h"
#include "publish/PublishTexts.h"
#include "publish/PublishUploadSink.h"
#include "res/ResourceLibrary.h"
#include "services/FolderTree.h"
#include "services/MessageBoxes.h"
#include "services/PasswordCodec.h"
#include "xml/SchemaClasses.h"

#include <memory>
#include <new>

namespace {

constexpr unsigned kErrorBox = mb::OK | mb::ICONERROR;

// The box of a failed connection or upload, with the uploader's reason
// under the text (the uploader never puts a user name or password in it).
void ShowUploadFailure(int textId, int captionId, const CString& reason)
{
    CString text = LoadResString(textId);
    if (!reason.IsEmpty())
        text += "\n\n" + reason;
    TaskModalMessageBox(kErrorBox, text, LoadResString(captionId));
}

} // namespace

// Sets `failed` when connecting or uploading fails and never clears it, so the caller must start
// it at false. Exceptions pass through to the handlers of PublishThreadProc.
void CPublishController::UploadToFtp(bool& failed)
{
    CFtpOptionType ftp = m_root->GetPublishOption().GetFtp();
    {
        // The sink before the uploader, so that the uploader, which points
        // to it, goes first.
        CPublishUploadSink sink(&m_interrupt, m_listener);
        CFtpUploader uploader;
        uploader.SetProgressSink(&sink);
        if (ftp.GetUseProxy())
            uploader.SetProxy(CString(ftp.GetProxyHost()) + ":" + CString(ftp.GetProxyPort()));
        uploader.SetUserName(ftp.GetUserID());
        // Declared outside the `if` so that a codec made here outlives the block and `codec` stays
        // valid.
        std::unique_ptr<CPasswordCodec> ownCodec;
        CPasswordCodec* codec = m_passwordCodec;
        if (!codec) {
            ownCodec = std::make_unique<CPasswordCodec>();
            codec = ownCodec.get();
        }
        // A password that cannot be unprotected becomes an empty one, and the connection is still
        // tried.
        uploader.SetPassword(codec->Unprotect(ftp.GetPassword()).value_or(CString()));
        CString server = ftp.GetHost();
        const CString port = ftp.GetPort();
        // Host "host" with port "2121" gives "host:2121"; without a port the bare host is used.
        if (!port.IsEmpty())
            server += ":" + port;
        CString directory = ftp.GetDirectory();
        if (directory.IsEmpty())
            directory = "/";
        // The upload is tried only after a successful connection, so at most one failure box
        // appears here.
        if (!uploader.Connect(server)) {
            ShowUploadFailure(IDS_PUBLISH_CONNECT_FAILED, IDS_PUBLISH_CONNECT_FAILED_CAPTION, uploader.GetErrorText());
            failed = true;
        } else if (!uploader.UploadFolder(m_runTempFolder, directory)) {
            ShowUploadFailure(IDS_PUBLISH_UPLOAD_FAILED, IDS_PUBLISH_UPLOAD_FAILED_CAPTION, uploader.GetErrorText());
            failed = true;
        }
    }
}

void PublishThreadProc(CPublishController& controller)
{
    CPublishController& c = controller;
    bool failed = false;
    try {
        if (!c.m_activePublisher->Publish()) {
            SetMessageBoxOwner(nullptr); // the publisher has reported the failure and sent -1
            return;
        }
        CPublishOptionType options = c.m_root->GetPublishOption();
        // A preview takes none of the steps below and goes straight to the clean-up and the final
        // status.
        if (!c.m_interrupt && c.m_jobKind != CPublishController::PreviewJob) {
            // 0 is the local branch and 2 the FTP branch; for other values nothing more is done
            // and the run still ends as finished unless interrupted.
            switch (static_cast<int>(options.GetActiveOutput())) {
            case 0:
                if (!c.m_interrupt && options.GetAutorun())
                    WriteAutorunFile(c.m_autorunPath, c.m_pagePath);
                if (!c.m_interrupt && options.GetOpenDir()) {
                    // The status goes out even when no launcher is set; only the opening itself is
                    // skipped.
                    c.SendStatus(publishpercent::AfterRun, publishtext::OpeningLocalDirectory);
                    if (c.m_launcher)
                        c.m_launcher->OpenFolder(c.m_outputFolder);
                }
                if (!c.m_interrupt && options.GetOpenDir()) {
                    c.SendStatus(publishpercent::OpenPage, publishtext::OpeningHtmlFile);
                    if (c.m_launcher)
                        c.m_launcher->OpenDocument(c.m_pagePath);
                }
                break;
            case 2:
                if (!c.m_interrupt) {
                    c.SendStatus(publishpercent::AfterRun, publishtext::ConnectingToFtp);
                    c.UploadToFtp(failed);
                }
                break;
            default: break;
            }
        }
    } catch (const std::bad_alloc&) {
        // bad_alloc derives from std::exception, so its handler has to come first.
        ShowTaskModalOutOfMemoryMessage();
        failed = true;
    } catch (const std::exception& error) {
        CAppletPublisher::ShowExceptionBox(error);
        failed = true;
    }
    // An FTP run leaves nothing behind: only the folder this run made is
    // removed, whether or not the upload ran.
    if (c.m_jobKind == CPublishController::FtpJob && !c.m_runTempFolder.IsEmpty())
        DeleteFolderTree(c.m_runTempFolder);
    // Done before the final status because the progress dialog closes on that status; keep the
    // status the last thing the worker does.
    SetMessageBoxOwner(nullptr);
    // The flag is read once more, so a cancel that arrives after the last step still ends the run
    // with -1.
    if (c.m_interrupt || failed)
        c.SendStatus(publishpercent::Failed, publishtext::Interrupted);
    else
        c.SendStatus(publishpercent::Finished, publishtext::Finished);
}
