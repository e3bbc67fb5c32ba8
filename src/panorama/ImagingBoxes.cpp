#include "panorama/ImagingBoxes.h"

#include "res/ResourceLibrary.h"
#include "services/MessageBoxes.h"

namespace {

// String ids of the picture failure boxes.
constexpr int kUndecodableText = 62816;
constexpr int kUndecodableTitle = 62817;
constexpr int kMissingText = 62818;
constexpr int kMissingTitle = 62819;
constexpr int kUndecodableTail = 62843;
constexpr int kMissingTail = 62844;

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
    ShowPictureError(kMissingText, path, kMissingTail, kMissingTitle);
}

void ShowImagingUndecodablePicture(const CString& path)
{
    ShowPictureError(kUndecodableText, path, kUndecodableTail, kUndecodableTitle);
}
