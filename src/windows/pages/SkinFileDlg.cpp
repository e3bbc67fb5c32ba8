/*
 * Turns the path the base dialog yields into the snapshot's path.
 */
#include "windows/pages/SkinFileDlg.h"

#include "editing/SkinPreviewPath.h"

CString CSkinFileDlg::GetPreviewPath() const
{
    return SkinPreviewPath(CPreviewFileDlg::GetPreviewPath());
}
