#pragma once

#include "base/CString.h"

#include <vector>

// What a save or read that succeeded could not do: skin images that could
// not be copied into the image folder, a skin preview that could not be
// written, a stored password that did not decrypt (it reads as empty), a
// map picture that was not found (its path is kept). The
// command that started the operation tells the user once
// (TellFileNotices); temporary copies of a project ignore them.
struct CFileNotices {
    CString copyFolder;                  // where the images were to go
    std::vector<CString> uncopiedImages; // each source once, in the order met
    CString unwrittenPreview;            // the preview's path; empty when written
    bool passwordUnreadable = false;
    CString missingMapPicture; // its path; empty when found or none is set

    bool IsEmpty() const
    {
        return uncopiedImages.empty() && unwrittenPreview.IsEmpty() && !passwordUnreadable &&
               missingMapPicture.IsEmpty();
    }
    void AddUncopiedImage(const CString& source);
    void Merge(const CFileNotices& other);
};

// One box with every notice, warning icon, OK; nothing when there is none.
void TellFileNotices(const CFileNotices& notices);
