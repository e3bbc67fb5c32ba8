#pragma once

#include "base/CString.h"

// Receives the status of a publish run: 0 to 100 for progress, 96 and 98 for
// the steps after the publisher, -1 for failure or interruption. Called on
// the publish worker thread, except for a -1 sent before any worker exists.
class CPublishStatusListener {
public:
    virtual void OnStatus(int percent, CString text) = 0;
    virtual ~CPublishStatusListener() = default;
};
