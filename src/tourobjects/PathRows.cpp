#include "tourobjects/PathRows.h"

#include "surface/DrawObject.h"
#include "surface/Drawing.h"
#include "tourobjects/TourObjectServices.h"
#include "tourobjects/TourPathEditor.h"

#include <algorithm>

std::vector<CDrawObject*> FramesOfRow(const CDrawing& frames, const CDrawObject* timeCursor, int y)
{
    std::vector<CDrawObject*> row;
    for (int i = 0; i < frames.GetCount(); ++i) {
        CDrawObject* object = frames.GetAt(i);
        if (object != timeCursor && object->GetY() == y) {
            row.push_back(object);
        }
    }
    std::stable_sort(row.begin(), row.end(),
                     [](const CDrawObject* a, const CDrawObject* b) { return a->GetX() < b->GetX(); });
    return row;
}

std::vector<CDrawObject*> EditorFramesOfRow(int y)
{
    CTourPathEditor* editor = GetTourPathEditor();
    const CDrawing* frames = editor ? editor->GetFrameDrawing() : nullptr;
    if (!frames) {
        return {};
    }
    return FramesOfRow(*frames, editor->GetTimeCursor(), y);
}
