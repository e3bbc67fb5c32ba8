#include "imaging/ImagingBoxes.h"

#include "platform/res/ResourceLibrary.h"
#include "shell/core/MessageBoxes.h"

void ShowImagingOutOfMemory()
{
    ShowTaskModalOutOfMemoryMessage();
}

void ShowImagingPictureError(int textId, const CString& path, int tailId, int titleId)
{
    TaskModalMessageBox(mb::OK | mb::ICONERROR, LoadResString(textId) + path + LoadResString(tailId),
                        LoadResString(titleId));
}
