#pragma once

#include "base/CString.h"

// Copies one file into `targetFolder` without overwriting a different file,
// and returns the path of the file in the folder:
// - the no-file placeholder comes back as it is, an empty source as empty;
// - a source that already is the target path is recorded and not copied;
// - a file of the same name with the same bytes is reused, not recorded;
// - any other entry of that name (a different file, a folder) makes the copy
//   take the next free numbered name: pic.jpg, pic1.jpg, pic2.jpg, ...
// A copy is recorded (RecordCopy) whether or not it succeeded: a failure is
// not reported here; the callers find the file missing later and name the
// author's file through MapCopiedPath. A failed copy leaves no partial file.
CString CopyFileOrFolder(const CString& source, const CString& targetFolder);
