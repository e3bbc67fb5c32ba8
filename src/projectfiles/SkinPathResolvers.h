#pragma once

#include "base/CString.h"
#include "skin/SkinField.h"

struct CFileNotices;

// How the skin readers turn the paths that a skin stores into the paths its
// elements keep.

// Every path made absolute against the file being read.
CSkinPathResolver AbsolutePathResolver(const CString& filePath);

// Links made absolute; pictures made absolute and then copied into
// `copyFolder`, the element keeping the copy's path. A picture that could
// not be copied is noted. Without a copy folder (a project that has no file
// yet) pictures are only made absolute.
CSkinPathResolver CopyingPathResolver(const CString& filePath, const CString& copyFolder, CFileNotices& notices);
