#pragma once

#include "base/CString.h"

// The process-wide record of the copies made while a preview or publish run
// is prepared, so that the publisher can name the author's own file instead
// of its copy. The user-interface thread and the publish worker both use it;
// a mutex guards it.

// Recording on; records are kept from now on.
void BeginCopyRecording();

// Recording off; every record is dropped.
void EndCopyRecording();

bool IsCopyRecording();

// Appends (source, target) while recording; does nothing otherwise.
void RecordCopy(const CString& source, const CString& target);

// The source of the oldest record whose target equals `path` exactly; the
// path itself when there is none.
CString MapCopiedPath(const CString& path);
