#pragma once

#include "publish/PublishStatusListener.h"
#include "publish/UploadProgressSink.h"

#include <atomic>

// The upload sink of a publish run: each uploading text becomes a status of
// 98 percent for the run's listener, and the run's interrupt flag answers
// whether to stop. Neither the flag nor the listener is owned; both must
// outlive the sink. Without them (the default) it reports nothing and never
// interrupts.
class CPublishUploadSink : public CUploadProgressSink {
public:
    static constexpr int UploadPercent = 98;

    CPublishUploadSink() = default;
    CPublishUploadSink(const std::atomic<bool>* interruptFlag, CPublishStatusListener* listener);

    bool IsInterrupted() const override;
    void OnProgress(int kind, const CString& text) override;

private:
    const std::atomic<bool>* m_interruptFlag = nullptr;
    CPublishStatusListener* m_listener = nullptr;
};
