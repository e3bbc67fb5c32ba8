#pragma once

#include "base/CString.h"
#include "publish/AppletPublisher.h"
#include "publish/PublishJob.h"

#include <atomic>
#include <thread>
#include <vector>

class CLauncher;
class CPasswordCodec;
class CPublisher;

// The one publish job of the application. It chooses the output page and
// folder of a run, checks the page path and asks before it replaces a page or
// creates a folder (all on the user-interface thread), then hands the run to
// the publisher and starts the worker thread (PublishThreadProc).
//
// The worker is joined before anything it uses goes away: WaitForRun joins it
// once the final status has come (the progress dialog closes on that status,
// which the worker sends last), the next run and the destructor join it too.
// The document, the listener and the launcher must live until then.
//
// Temporary output folders (previews and FTP runs) are made by the
// controller itself; it removes only those, never a folder it did not make.
class CPublishController : public CPublishJob {
public:
    enum JobKind { NoJob = 0, PreviewJob = 10, LocalJob = 11, FtpJob = 12 };

    CPublishController();
    ~CPublishController() override;
    CPublishController(const CPublishController&) = delete;
    CPublishController& operator=(const CPublishController&) = delete;

    CString Preview() override;
    void Publish() override;
    void SetProjectPath(CString path) override { m_projectPath = std::move(path); }
    void SetProject(CProjectRootType* root) override;
    void SetModeValue(CWnd* owner) override;
    void Stop() override;
    void SetStatusListener(CPublishStatusListener* listener) override { m_listener = listener; }

    // Opens the output folder and page after a local publication; none opens
    // nothing. Not owned.
    void SetLauncher(CLauncher* launcher) { m_launcher = launcher; }
    // Unprotects the stored FTP password; without one the user's default
    // codec is used. Not owned.
    void SetPasswordCodec(CPasswordCodec* codec) { m_passwordCodec = codec; }

    // Waits until the worker of the last run has ended; it has then sent its
    // final status. Call it only after that status arrived (or when no box
    // can be waiting), never while the worker may wait for an answer.
    void WaitForRun();

    CAppletPublisher& GetPublisher() { return m_publisher; }
    int GetJobKind() const { return m_jobKind; }
    bool IsInterrupted() const { return m_interrupt; }
    const CString& GetPagePath() const { return m_pagePath; }
    const CString& GetOutputFolder() const { return m_outputFolder; }
    const std::vector<CString>& GetTempFolders() const { return m_tempFolders; }

    // The steps of a start, public for tests.
    void Start(const CString& pagePath, const CString& runTempFolder);
    CString NormalizeHtmlName(const CString& path) const;
    bool ValidateHtmlPath(const CString& path) const;
    bool PrepareOutput(const CString& pagePath, const CString& runTempFolder);

private:
    friend void PublishThreadProc(CPublishController& controller);

    void SendStatus(int percent, const CString& text);
    void EndWithoutRun();
    // A new temporary output folder, listed for removal; empty (after the
    // box and the final status) when none can be made.
    CString NewTempFolder();
    void UploadToFtp(bool& failed);

    CAppletPublisher m_publisher;
    int m_jobKind = NoJob;
    CWnd* m_modeValue = nullptr;
    std::vector<CString> m_tempFolders; // every folder MakeTempOutputPath made, in run order
    CProjectRootType* m_root = nullptr;
    CPublishStatusListener* m_listener = nullptr;
    CPublisher* m_activePublisher = nullptr;
    std::atomic<bool> m_interrupt{false};
    CString m_pagePath;
    CString m_outputFolder;
    CString m_projectPath;
    CString m_autorunPath;
    bool m_temporaryOutput = false;
    CString m_runTempFolder;      // the temporary folder of the current run; empty for a local one
    CString m_previousTempFolder; // that of the run before
    CLauncher* m_launcher = nullptr;
    CPasswordCodec* m_passwordCodec = nullptr;
    std::thread m_worker;
};

// The body of the worker thread of a run.
void PublishThreadProc(CPublishController& controller);
