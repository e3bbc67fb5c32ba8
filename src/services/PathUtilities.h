#pragma once

#include "base/CString.h"

// Splitting, joining and resolving the paths that projects and skins store.
// '/' is the separator; '\' is read as one too, so that paths written by the
// Windows program split and resolve. Nothing here touches the file system or
// the process's current folder.

// The text after the last separator; the whole path without one; empty when
// the path ends with a separator.
CString GetFileNamePart(const CString& path);

// The file name without its extension (the text before its last dot).
CString GetFileTitlePart(const CString& path);

// The text before the last separator; the whole path without one. The root
// stays a folder: the folder of "/tour.vtp" is "/".
CString GetFolderPart(const CString& path);

// `folder` + "/" + `name`, without doubling a separator that `folder` ends with.
CString JoinPath(const CString& folder, const CString& name);

// The path with `extension` (".sk", with its dot) appended, unless it already
// ends with it compared in upper case.
CString EnsureExtension(const CString& path, const CString& extension);

// The path relative to the folder of `baseFile` ("./img/a.jpg", "../x.jpg");
// the path unchanged when it has no relative form (one absolute, the other
// not).
CString MakeRelativePath(const CString& baseFile, const CString& path);

// The inverse for reading: the path resolved against the folder of
// `baseFile` ("." and ".." folded, '\' read as '/'), whether or not the file
// exists. The no-file placeholder, an empty path and any path with an empty
// base come back unchanged.
CString MakeAbsolutePath(const CString& baseFile, const CString& path);

// The text that the skin writer stores for a media file: empty for a path
// ending in the unset-value text, the no-file text for one ending in it,
// else "./" + folderName + "/" + the file name (empty without a file name).
CString GetDisplayFileName(const CString& folderName, const CString& path);
