#pragma once

#include "base/CString.h"

// Where an upload reports its progress and asks whether to stop.
class CUploadProgressSink {
public:
    virtual void SetState(int state) { m_state = state; }
    // Asked after each uploaded file; true stops the upload there.
    virtual bool IsInterrupted() const { return false; }
    // `kind` is 1 for a file; `text` is the uploading text of that file.
    virtual void OnProgress(int kind, const CString& text) = 0;
    virtual ~CUploadProgressSink() = default;

    int GetState() const { return m_state; }

private:
    int m_state = 0;
};
