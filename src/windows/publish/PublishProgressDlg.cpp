/*
 * Runs the window's side of one publication or preview: opening the dialog starts the job, and the
 * statuses that come back fill the bar and in the end close it. Each status goes from OnStatus to
 * ApplyStatus, where the state object decides whether it is ignored, shown or the last one. The
 * timer only moves the animation on and has no say in when the run ends.
 */
#include "windows/publish/PublishProgressDlg.h"

#include "publish/PublishJob.h"
#include "ui/ProgressCtrl.h"
#include "ui/ResourceSource.h"
#include "ui/UiThread.h"
#include "windows/common/PlaceOverControl.h"
#include "windows/publish/PublishIds.h"

CPublishProgressDlg::CPublishProgressDlg() : CDialog(IDD_PUBLISH_PROGRESS), m_animation(this)
{
    Commands().On(IDC_PROGRESS_CANCEL, [this] { OnCancel(); });
}

bool CPublishProgressDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (auto* bar = GetControl<CProgressCtrl>(IDC_PROGRESS_BAR)) {
        bar->SetRange(0, 100);
        bar->SetStep(1);
    }
    if (m_animation.Create(this) && PlaceOverControl(m_animation, *this, IDC_PROGRESS_ANIMATION))
        m_animation.SetPictureFromResource(CPublishProgressState::kAnimationFrames[0]);
    m_frame = 0;
    SetTimer(CPublishProgressState::kAnimationTimer, CPublishProgressState::kAnimationPeriod);
    if (m_preview)
        SetWindowText(LoadUiString(IDS_PREVIEW_TITLE));
    // Without a job no final status would ever come, and Cancel could not close the dialog either,
    // so it ends here.
    if (!m_job) {
        EndDialog(IDCANCEL);
        return true;
    }
    // A job that cannot start reports -1 from inside Start, which ends the
    // dialog before it shows.
    m_pagePath = m_state.Start(*m_job, *this, this, m_preview);
    return true;
}

void CPublishProgressDlg::OnStatus(int percent, CString text)
{
    // Capturing by reference works because the worker waits for this call: its percent and text
    // stay alive until the lambda has run.
    CallOnUiThread([&] {
        ApplyStatus(percent, text);
        return true;
    });
}

void CPublishProgressDlg::ApplyStatus(int percent, const CString& text)
{
    const CPublishProgressState::EAction action = m_state.OnStatus(percent);
    // The state takes in the status before the window is tested, so it learns of the result even
    // when nothing can be shown.
    if (action == CPublishProgressState::EAction::Ignore || !HasWindow())
        return;
    // -1 is no percentage; the bar and the texts keep their last values while the dialog closes.
    if (percent != -1) {
        SetDlgItemText(IDC_PROGRESS_PERCENT, CPublishProgressState::PercentText(percent));
        SetDlgItemText(IDC_PROGRESS_TEXT, text);
        if (auto* bar = GetControl<CProgressCtrl>(IDC_PROGRESS_BAR))
            bar->SetPos(percent);
    }
    if (action == CPublishProgressState::EAction::Finish) {
        KillTimer(CPublishProgressState::kAnimationTimer);
        EndDialog(m_state.Succeeded() ? IDOK : IDCANCEL);
    }
}

void CPublishProgressDlg::OnCancel()
{
    if (m_job)
        m_state.RequestStop(*m_job);
}

void CPublishProgressDlg::OnTimer(int id)
{
    if (id != CPublishProgressState::kAnimationTimer)
        return;
    m_frame = CPublishProgressState::NextFrame(m_frame);
    // Painting is held back while the frame is swapped; the Invalidate below then asks for the
    // repaint.
    SetRedraw(false);
    m_animation.SetPictureFromResource(CPublishProgressState::kAnimationFrames.at(m_frame));
    SetRedraw(true);
    m_animation.Invalidate();
}
