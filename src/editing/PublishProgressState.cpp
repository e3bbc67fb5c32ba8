/*
 * Tracks one publishing run through four flags. Start resets them and launches the job, OnStatus
 * turns each reported percentage into an action for the dialog, and RequestStop passes a stop to
 * the job without ending the run.
 */
#include "editing/PublishProgressState.h"

#include "publish/PublishJob.h"

CString CPublishProgressState::Start(CPublishJob& job, CPublishStatusListener& listener, CWnd* owner, bool preview)
{
    // Running before the job starts, so that a final status sent from
    // inside Preview or Publish ends the run.
    m_running = true;
    m_ended = false;
    m_stopRequested = false;
    m_succeeded = false;
    // The listener and owner are set before the job starts, since statuses may arrive during the
    // call below.
    job.SetStatusListener(&listener);
    job.SetModeValue(owner);
    if (preview)
        return job.Preview();
    job.Publish();
    return {};
}

CPublishProgressState::EAction CPublishProgressState::OnStatus(int percent)
{
    if (m_ended)
        return EAction::Ignore;
    if (percent != -1 && percent != 100)
        return EAction::Show;
    m_succeeded = percent == 100;
    m_running = false;
    m_ended = true;
    return EAction::Finish;
}

void CPublishProgressState::RequestStop(CPublishJob& job)
{
    // Drops even when the run is over, but a 100 that still arrives after the request sets it
    // again.
    m_succeeded = false;
    if (!m_running || m_stopRequested)
        return;
    m_stopRequested = true;
    job.Stop();
}

CString CPublishProgressState::PercentText(int percent)
{
    CString text;
    text.Format("%d%%", percent);
    return text;
}

int CPublishProgressState::NextFrame(int index)
{
    const int next = index + 1;
    // With nine frames, index 7 gives 8 and index 8 gives 0.
    return next >= static_cast<int>(kAnimationFrames.size()) ? 0 : next;
}
