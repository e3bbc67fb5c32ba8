#include "tourobjects/PathFrame.h"

#include "gdi/DC.h"
#include "gdi/PenStyles.h"
#include "gdi/RasterOps.h"
#include "props/PropertyPanelInterface.h"
#include "props/PropertyRowFactory.h"
#include "props/PropertyValueItem.h"
#include "res/ResourceLibrary.h"
#include "surface/Drawing.h"
#include "tourobjects/PathGrid.h"
#include "tourobjects/PathRows.h"
#include "tourobjects/PathThumbnailProvider.h"
#include "tourobjects/TourObjectServices.h"
#include "tourobjects/TourPathEditor.h"
#include "tourobjects/TourProjectQueries.h"
#include "tourobjects/TourStringIds.h"
#include "tourobjects/TruncatedInt.h"

#include <limits>

CPathFrame::CPathFrame(int x, int y, int width, int height)
{
    CDesignElement::SetX(x);
    CDesignElement::SetY(y);
    CDesignElement::SetWidth(width);
    CDesignElement::SetHeight(height);
}

CPathFrame::~CPathFrame() = default;

CString CPathFrame::GetName() const
{
    int position = 0;
    const std::vector<CDrawObject*> row = EditorFramesOfRow(GetY());
    for (int i = 0; i < static_cast<int>(row.size()); ++i) {
        if (row[i]->GetX() == GetX()) {
            position = i + 1;
            break;
        }
    }
    CString name = LoadResString(IDS_KEYFRAME_NAME);
    name.AppendFormat("%d", position);
    return name;
}

void CPathFrame::OnMoved()
{
    SetX(PathGridSnap(GetX()));
}

void CPathFrame::MoveBy(int dx, int dy)
{
    // The lock is tested first: a locked frame stays where it is.
    if (IsLocked() || GetY() == 0) {
        return;
    }
    SetX(GetX() + dx > 0 ? GetX() + dx : 0);
}

void CPathFrame::SetBoundsChecked(int x, int y, int width, int height)
{
    if (!IsLocked()) {
        SetX(x);
    }
}

std::unique_ptr<CDrawObject> CPathFrame::Duplicate(int x, int y) const
{
    auto copy = std::make_unique<CPathFrame>(PathGridFloor(x), PathRowFloor(y), GetWidth(), GetHeight());
    copy->m_pan = m_pan;
    copy->m_tilt = m_tilt;
    copy->m_fov = m_fov;
    copy->m_direction = m_direction;
    copy->m_fileName = m_fileName;
    copy->m_project = m_project;
    return copy;
}

void CPathFrame::SetPan(float degrees)
{
    m_pan = TruncatedInt(degrees);
}

void CPathFrame::SetTilt(float degrees)
{
    m_tilt = TruncatedInt(degrees);
}

void CPathFrame::SetFov(float degrees)
{
    m_fov = TruncatedInt(degrees);
}

int CPathFrame::GetTime() const
{
    return PathXToTime(GetX());
}

const CPathFrame* CPathFrame::NextInRow() const
{
    const CPathFrame* next = nullptr;
    for (const CDrawObject* object : EditorFramesOfRow(GetY())) {
        if (object->GetX() > GetX() && (!next || object->GetX() < next->GetX())) {
            // Besides the time cursor, the frame drawing holds keyframes only.
            if (const auto* frame = dynamic_cast<const CPathFrame*>(object)) {
                next = frame;
            }
        }
    }
    return next;
}

void CPathFrame::Draw(CDC& dc)
{
    if (const CPathFrame* next = NextInRow()) {
        DrawGap(dc, *next);
    }
    DrawOutline(dc);
    DrawThumbnail(dc);
}

void CPathFrame::DrawGap(CDC& dc, const CPathFrame& next) const
{
    const int x = GetX();
    const int y = GetY();
    const int nextX = next.GetX();
    CBrush fill(next.m_fileName == m_fileName ? kSameSceneGapColor : kSceneChangeGapColor);
    dc.FillRect(CRect(x + GetWidth() + 1, y + 1, nextX - 1, y + GetHeight()), fill);

    const int arrowY = y + GetHeight() / 3 * 2;
    CPen black(PS_SOLID, 0, 0);
    CPen oldPen = dc.SelectObject(black);
    dc.MoveTo(x + GetWidth() + 1, arrowY);
    dc.LineTo(nextX - 2, arrowY);
    dc.MoveTo(nextX - 6, arrowY - 3);
    dc.LineTo(nextX - 3, arrowY);
    dc.MoveTo(nextX - 6, arrowY + 3);
    dc.LineTo(nextX - 3, arrowY);
    dc.SelectObject(oldPen);
}

void CPathFrame::DrawOutline(CDC& dc) const
{
    const CTourPathEditor* editor = GetTourPathEditor();
    const bool selected = editor && editor->IsFrameSelected(this);
    CPen pen(PS_SOLID, 0, selected ? kSelectedOutlineColor : 0);
    CPen oldPen = dc.SelectObject(pen);
    dc.Rectangle(GetX() + 3, GetY() + 3, GetX() + GetWidth() - 2, GetY() + GetHeight() - 2);
    dc.SelectObject(oldPen);
}

void CPathFrame::DrawThumbnail(CDC& dc)
{
    CTourPathEditor* editor = GetTourPathEditor();
    if (!GetPathEditorFlag() || !editor) {
        return;
    }
    if (GetX() < editor->GetVisibleLeft() || GetX() > editor->GetVisibleRight()) {
        return;
    }

    const int width = GetWidth() - 7;
    const int height = GetHeight() - 7;
    if (width <= 0 || height <= 0) {
        return;
    }
    if (!m_thumbnailValid || m_thumbnailPan != m_pan || m_thumbnailTilt != m_tilt || m_thumbnailFov != m_fov) {
        CPathThumbnailProvider* provider = editor->GetThumbnailProvider();
        m_thumbnail = provider ? provider->MakeThumbnail(*this, width, height) : CBitmap();
        m_thumbnailPan = m_pan;
        m_thumbnailTilt = m_tilt;
        m_thumbnailFov = m_fov;
        m_thumbnailValid = true;
    }
    if (!m_thumbnail.IsCreated()) {
        return;
    }
    CDC source(m_thumbnail);
    dc.BitBlt(GetX() + 4, GetY() + 4, width, height, &source, 0, 0, SRCCOPY);
}

namespace {

// The name of the track in row y; empty when none is there.
CString PathNameOfRow(const CTourPathEditor& editor, int y)
{
    const CDrawing* paths = editor.GetPathDrawing();
    for (int i = 0; paths && i < paths->GetCount(); ++i) {
        if (paths->GetAt(i)->GetY() == y) {
            return paths->GetAt(i)->GetName();
        }
    }
    return {};
}

std::unique_ptr<CPropertyValueItem> ReadOnly(std::unique_ptr<CPropertyValueItem> row, bool readOnly = true)
{
    if (readOnly) {
        row->SetReadOnly();
    }
    return row;
}

} // namespace

void CPathFrame::FillProperties()
{
    CTourPathEditor* editor = GetTourPathEditor();
    CPropertyPanelInterface* panel = editor ? editor->GetFramePropertyPanel() : nullptr;
    if (!panel) {
        return;
    }
    panel->Clear();
    m_rows.Reset();
    const bool fixed = GetY() == 0;
    const bool flat = SceneKindOf(m_project, m_fileName) == EProjectionKind::Flat;
    panel->AddItem(ReadOnly(MakeTextRow(IDS_FRAME_PATH, PathNameOfRow(*editor, GetY()), IDS_FRAME_PATH_DESC)));
    panel->AddItem(ReadOnly(MakeTextRow(IDS_FRAME_NAME, GetName(), IDS_FRAME_NAME_DESC)));
    panel->AddItem(ReadOnly(MakeTextRow(IDS_FRAME_SCENE, SceneNameOf(m_project, m_fileName), IDS_FRAME_SCENE_DESC)));
    auto add = [&](int slot, std::unique_ptr<CPropertyValueItem> row, bool readOnly) {
        m_rows.Keep(slot, row.get());
        panel->AddItem(ReadOnly(std::move(row), readOnly));
    };
    add(kTimeRow, MakeNumberRow(IDS_FRAME_TIME, GetTime(), IDS_FRAME_TIME_DESC), fixed);
    add(kPanRow, MakeNumberRow(flat ? IDS_FRAME_FLAT_PAN : IDS_FRAME_PAN, m_pan, IDS_FRAME_PAN_DESC), fixed);
    add(kTiltRow, MakeNumberRow(flat ? IDS_FRAME_FLAT_TILT : IDS_FRAME_TILT, m_tilt, IDS_FRAME_TILT_DESC), fixed);
    add(kFovRow, MakeNumberRow(flat ? IDS_FRAME_FLAT_FOV : IDS_FRAME_FOV, m_fov, IDS_FRAME_FOV_DESC), fixed);
    const CString clockwise = LoadResString(IDS_DIRECTION_CLOCKWISE);
    const CString counterclockwise = LoadResString(IDS_DIRECTION_COUNTERCLOCKWISE);
    add(kDirectionRow,
        MakeChoiceRow(IDS_FRAME_DIRECTION, m_direction ? clockwise : counterclockwise, {clockwise, counterclockwise},
                      0),
        fixed || flat);
    panel->Refresh();
}

void CPathFrame::ApplyProperties()
{
    auto number = [&](int slot, int current) {
        const CPropertyItem* row = m_rows.Get(slot);
        return row ? ClampedInt(row->GetNumberValue()) : current;
    };
    m_pan = number(kPanRow, m_pan);
    m_tilt = number(kTiltRow, m_tilt);
    m_fov = number(kFovRow, m_fov);
    if (const CPropertyItem* row = m_rows.Get(kDirectionRow)) {
        m_direction = row->GetTextValue() == LoadResString(IDS_DIRECTION_CLOCKWISE);
    }
    const int time = number(kTimeRow, 0);
    if (time <= 0 || time > PathXToTime(std::numeric_limits<int>::max())) {
        return;
    }
    const int x = PathTimeToX(time);
    for (const CDrawObject* other : EditorFramesOfRow(GetY())) {
        if (other != this && other->GetX() == x) {
            return;
        }
    }
    SetX(x);
    if (CTourPathEditor* editor = GetTourPathEditor()) {
        editor->EnsureTimelineWidth(x);
    }
}
