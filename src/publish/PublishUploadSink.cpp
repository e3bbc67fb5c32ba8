/*
 * Passes upload texts on to the status listener and reads the interrupt flag afresh on each call,
 * so a cancel during an upload is seen.
 */
#include "publish/PublishUploadSink.h"

CPublishUploadSink::CPublishUploadSink(const std::atomic<bool>* interruptFlag, CPublishStatusListener* listener)
    : m_interruptFlag(interruptFlag),
      m_listener(listener)
{
}

bool CPublishUploadSink::IsInterrupted() const
{
    return m_interruptFlag && m_interruptFlag->load();
}

void CPublishUploadSink::OnProgress(int /*kind*/, const CString& text)
{
    if (m_listener)
        m_listener->OnStatus(UploadPercent, text);
}
