#pragma once

#include "base/CString.h"

class CProjectRootType;
class CPublishStatusListener;
class CWnd;

// A publish run as the shell and the progress dialog see it. The calling
// order for one run, all on the user-interface thread: SetProject and
// SetProjectPath, then SetStatusListener and SetModeValue, then Preview or
// Publish, which return as soon as the worker runs; Stop when the user
// cancels. Every run ends with exactly one final status, 100 or -1.
class CPublishJob {
public:
    // Starts a preview; returns the path of the viewer page it will show.
    virtual CString Preview() = 0;
    virtual void Publish() = 0;
    virtual void SetProjectPath(CString path) = 0;
    // Not owned; it must live until the run has ended (WaitForRun).
    virtual void SetProject(CProjectRootType* root) = 0;
    // The window that owns the task-modal boxes of the run.
    virtual void SetModeValue(CWnd* owner) = 0;
    // Asks the run to stop at its next check; returns at once.
    virtual void Stop() = 0;
    // Not owned; it must live until the run has ended.
    virtual void SetStatusListener(CPublishStatusListener* listener) = 0;
    virtual ~CPublishJob() = default;
};
