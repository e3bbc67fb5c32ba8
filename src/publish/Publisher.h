#pragma once

#include "base/CString.h"

class CProjectRootType;
class CPublishStatusListener;
class CWnd;

// A writer of web tours: the publish controller hands it one run's inputs
// and runs Publish on the worker thread.
class CPublisher {
public:
    virtual void SetProject(CProjectRootType* root) = 0;
    virtual void SetProjectPath(CString path) = 0;
    virtual void SetStatusListener(CPublishStatusListener* listener) = 0;
    virtual void SetOutputHtmlPath(CString path) = 0;
    virtual void SetEncrypt(bool encrypt) = 0;
    virtual void SetPreview(bool preview) = 0;
    virtual void SetModeValue(CWnd* owner) = 0;
    // True when every step ran, or the cancel flag stopped the run between
    // steps; false when a step failed (reported, and -1 sent).
    virtual bool Publish() = 0;
    // The one operation that another thread may call during a run.
    virtual void SetCancel(bool cancel) = 0;
    virtual ~CPublisher() = default;
};
