#include "editing/DrawingFit.h"

#include "surface/Drawing.h"

CDrawingFit::CDrawingFit() = default;

CDrawingFit::~CDrawingFit() = default;

void CDrawingFit::Shrink(CDrawing* drawing, float scale)
{
    if (!drawing || (IsShrunk(drawing) && scale == m_scale)) {
        return;
    }
    RestoreAny();
    if (!(scale < 1.0f) || !(scale > 0.0f)) {
        return;
    }
    for (CDrawingIterator it = drawing->CreateIterator(); !it.IsDone(); it.Next()) {
        CDrawObject& object = *it.CurrentItem();
        CShrunkObject shrunk;
        shrunk.before = std::make_unique<CGeometryTracker>(object);
        CDrawing::ScaleObject(object, scale);
        shrunk.after = std::make_unique<CGeometryTracker>(object);
        m_objects.push_back(std::move(shrunk));
    }
    m_drawing = drawing;
    m_scale = scale;
}

void CDrawingFit::Restore(const CDrawing* drawing)
{
    if (IsShrunk(drawing)) {
        RestoreAny();
    }
}

void CDrawingFit::RestoreAny()
{
    if (!m_drawing) {
        return;
    }
    for (CDrawingIterator it = m_drawing->CreateIterator(); !it.IsDone(); it.Next()) {
        CDrawObject* object = it.CurrentItem();
        const CShrunkObject* shrunk = nullptr;
        for (const CShrunkObject& candidate : m_objects) {
            if (candidate.before->GetTracked() == object) {
                shrunk = &candidate;
                break;
            }
        }
        if (shrunk && !shrunk->after->Differs()) {
            shrunk->before->Restore();
        } else {
            CDrawing::ScaleObject(*object, 1.0f / m_scale);
        }
    }
    m_objects.clear();
    m_drawing = nullptr;
    m_scale = 1.0f;
}
