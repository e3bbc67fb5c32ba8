#pragma once

#include "base/CString.h"

// The program's private temporary folder: a new folder of mode 0700 in the
// user's temporary folder ($TMPDIR, else /tmp), made on first use, made again
// if something removed it, and removed with its content when the process
// ends normally. Throws FileError when it cannot be made.
CString GetPrivateTempFolder();

// A new empty file of mode 0600 with a unique name of the prefix "QM" in the
// private temporary folder ("QMa1B2c3.tmp"); its full path. Throws FileError
// when no file can be made.
CString GetTempFileNameQM();

// The same in `folder` ("folder/QMa1B2c3.tmp"); throws FileError when no
// file can be made there.
CString GetTempFileNameIn(const CString& folder);
