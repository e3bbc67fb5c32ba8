/*
 * Gathers what a save or read had to leave out and tells it in one message. Notices from several
 * steps can be merged before TellFileNotices joins those present into paragraphs.
 */
#include "projectfiles/FileNotices.h"

#include "projectfiles/ProjectStringIds.h"
#include "res/ResourceLibrary.h"
#include "services/MessageBoxes.h"

#include <algorithm>

void CFileNotices::AddUncopiedImage(const CString& source)
{
    // A linear search keeps the images in the order they were added.
    if (std::find(uncopiedImages.begin(), uncopiedImages.end(), source) == uncopiedImages.end()) {
        uncopiedImages.push_back(source);
    }
}

// For the single paths the first one set wins, so the order of merging matters. Image lists are
// united: a, b merged with b, c gives a, b, c.
void CFileNotices::Merge(const CFileNotices& other)
{
    if (copyFolder.IsEmpty())
        copyFolder = other.copyFolder;
    for (const CString& image : other.uncopiedImages)
        AddUncopiedImage(image);
    if (unwrittenPreview.IsEmpty())
        unwrittenPreview = other.unwrittenPreview;
    passwordUnreadable = passwordUnreadable || other.passwordUnreadable;
    if (missingMapPicture.IsEmpty())
        missingMapPicture = other.missingMapPicture;
}

void TellFileNotices(const CFileNotices& notices)
{
    if (notices.IsEmpty())
        return;
    CString text;
    // The blank line goes in only before a later paragraph, so the text never opens with one.
    auto paragraph = [&text](const CString& part) {
        if (!text.IsEmpty())
            text += "\n\n";
        text += part;
    };
    if (!notices.uncopiedImages.empty()) {
        CString part = LoadResString(IDS_IMAGES_NOT_COPIED) + "\n" + notices.copyFolder;
        for (const CString& image : notices.uncopiedImages)
            part += "\n    " + image;
        paragraph(part);
    }
    if (!notices.unwrittenPreview.IsEmpty()) {
        paragraph(LoadResString(IDS_PREVIEW_NOT_WRITTEN) + "\n" + notices.unwrittenPreview);
    }
    if (notices.passwordUnreadable)
        paragraph(LoadResString(IDS_PASSWORD_UNREADABLE));
    if (!notices.missingMapPicture.IsEmpty())
        paragraph(LoadResString(IDS_MAP_PICTURE_MISSING) + "\n" + notices.missingMapPicture);
    TaskModalMessageBox(mb::OK | mb::ICONWARNING, text, LoadResString(IDS_FILE_NOTICE_CAPTION));
}
