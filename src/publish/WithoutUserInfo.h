#pragma once

#include "base/CString.h"

// A server or proxy address as it may be shown: without the user name and
// password that its authority can carry ("sftp://u:pw@host/x" gives
// "sftp://host/x", "u:pw@host:21" gives "host:21"). Everything else stays.
CString WithoutUserInfo(const CString& address);
