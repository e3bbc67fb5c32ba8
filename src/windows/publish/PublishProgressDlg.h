#pragma once

#include "editing/PublishProgressState.h"
#include "publish/PublishStatusListener.h"
#include "ui/Dialog.h"
#include "windows/common/PicturePreviewPane.h"

class CPublishJob;

// The modal dialog that runs a publication or a preview (template 212). On
// opening it hands itself to the job as status listener and owner of the
// run's boxes and starts the job; it shows each status (percentage, step
// text, bar) and a small animation, and ends only on the run's final
// status, 100 or -1. Cancel, Escape and a close request only ask the job to
// stop: the worker goes on reporting to this dialog until that status.
//
// The caller joins the worker (CPublishController::WaitForRun) after
// DoModal returns and before it frees anything the run uses.
class CPublishProgressDlg : public CDialog, public CPublishStatusListener {
public:
    CPublishProgressDlg();

    // Not owned; set before DoModal.
    void SetJob(CPublishJob* job) { m_job = job; }
    void SetPreviewMode(bool preview) { m_preview = preview; }

    // After DoModal: whether the run ended with 100, and the page a preview
    // shows.
    bool Succeeded() const { return m_state.Succeeded(); }
    const CString& GetPagePath() const { return m_pagePath; }

    bool OnInitDialog() override;
    // From the worker thread: applied whole on the user-interface thread,
    // which the worker waits for.
    void OnStatus(int percent, CString text) override;
    // Enter does nothing; Cancel (1018), Escape and closing only stop.
    void OnOK() override {}
    void OnCancel() override;

protected:
    void OnTimer(int id) override;

private:
    void ApplyStatus(int percent, const CString& text);

    CPublishJob* m_job = nullptr;
    bool m_preview = false;
    CString m_pagePath;
    CPublishProgressState m_state;
    CPicturePreviewPane m_animation;
    int m_frame = 0;
};
