#include "imaging/ImagingBoxes.h"

#include <mutex>

namespace {

std::mutex& SinkMutex()
{
    static std::mutex mutex;
    return mutex;
}

ImagingBoxSink& Sink()
{
    static ImagingBoxSink sink;
    return sink;
}

// The texts of the language library's strings; empty until the resource
// module can be reached from here.
CString ResourceText(int id)
{
    return CString();
}

void Show(const CImagingBox& box)
{
    std::lock_guard lock(SinkMutex());
    if (Sink()) {
        Sink()(box);
    }
}

}  // namespace

void ShowImagingOutOfMemory()
{
    Show({"EM300: Out of Memory!", "Out of Memory"});
}

void ShowImagingPictureError(int textId, const CString& path, int tailId, int titleId)
{
    Show({ResourceText(textId) + path + ResourceText(tailId), ResourceText(titleId)});
}

void SetImagingBoxSink(ImagingBoxSink sink)
{
    std::lock_guard lock(SinkMutex());
    Sink() = std::move(sink);
}
