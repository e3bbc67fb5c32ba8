/*
 * Builds the viewer's picture error messages from resource strings; both file errors go through
 * ShowPictureError and differ only in their string ids.
 */
#include "panorama/ImagingBoxes.h"

#include "panorama/ViewerResourceIds.h"
#include "res/ResourceLibrary.h"
#include "services/MessageBoxes.h"

namespace {

// The path stands between the two strings with nothing added, so any space or quote around it must
// come from the strings.
void ShowPictureError(int textId, const CString& path, int tailId, int titleId)
{
    TaskModalMessageBox(mb::OK | mb::ICONERROR, LoadResString(textId) + path + LoadResString(tailId),
                        LoadResString(titleId));
}

} // namespace

void ShowImagingOutOfMemory()
{
    ShowTaskModalOutOfMemoryMessage();
}

void ShowImagingMissingPicture(const CString& path)
{
    ShowPictureError(IDS_PICTURE_MISSING_TEXT, path, IDS_PICTURE_MISSING_TAIL, IDS_PICTURE_MISSING_TITLE);
}

void ShowImagingUndecodablePicture(const CString& path)
{
    ShowPictureError(IDS_PICTURE_UNDECODABLE_TEXT, path, IDS_PICTURE_UNDECODABLE_TAIL, IDS_PICTURE_UNDECODABLE_TITLE);
}
