/*
 * One scan of the drawing serves both public functions: the question only tests whether the scan
 * found anything, while the removal works through the list of matches.
 */
#include "tourobjects/SceneFrames.h"

#include "surface/Drawing.h"
#include "tourobjects/PathFrame.h"

#include <vector>

namespace {

std::vector<const CPathFrame*> AuthorFramesShowing(const CDrawing& keyframes, const CString& imagePath)
{
    std::vector<const CPathFrame*> found;
    for (int i = 0; i < keyframes.GetCount(); ++i) {
        const auto* frame = dynamic_cast<const CPathFrame*>(keyframes.GetAt(i));
        if (frame && frame->GetY() != 0 && frame->GetFileName() == imagePath) {
            found.push_back(frame);
        }
    }
    return found;
}

} // namespace

bool IsSceneUsed(const CDrawing& keyframes, const CString& imagePath)
{
    return !AuthorFramesShowing(keyframes, imagePath).empty();
}

int RemoveSceneFrames(CDrawing& keyframes, const CString& imagePath)
{
    // The matches are collected before the first removal, because an index scan that removed as it
    // went could skip the frame that moves into the freed place.
    const std::vector<const CPathFrame*> found = AuthorFramesShowing(keyframes, imagePath);
    for (const CPathFrame* frame : found) {
        keyframes.Remove(frame);
    }
    // Only the list's size may be read here, as its pointers refer to deleted frames.
    return static_cast<int>(found.size());
}
