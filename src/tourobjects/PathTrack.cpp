#include "tourobjects/PathTrack.h"

#include "base/CLocale.h"
#include "gdi/BackgroundModes.h"
#include "gdi/DC.h"
#include "gdi/ExtTextOutFlags.h"
#include "gdi/PenStyles.h"
#include "gdi/SystemColors.h"
#include "gdi/TextAlignFlags.h"
#include "props/FontSpec.h"
#include "props/PropertyKinds.h"
#include "props/PropertyNames.h"
#include "props/PropertyPanelInterface.h"
#include "props/PropertyRowFactory.h"
#include "props/PropertyValueItem.h"
#include "res/ResourceLibrary.h"
#include "surface/Drawing.h"
#include "tourobjects/PathGrid.h"
#include "tourobjects/PathRows.h"
#include "tourobjects/TourObjectServices.h"
#include "tourobjects/TourPathEditor.h"
#include "tourobjects/TourStringIds.h"

#include <algorithm>

CPathTrack::CPathTrack() : m_captionFont(CFontSpec().CreateFont(false))
{
    m_icon.LoadFromResource(IDG_DEFAULT_PATH, CDisplayPicture::kBuiltInKind);
    m_selectedIcon.LoadFromResource(IDG_DEFAULT_PATH_SELECTED, CDisplayPicture::kBuiltInKind);
    m_specialIcon.LoadFromResource(IDG_AUTOMATIC_PATH, CDisplayPicture::kBuiltInKind);
    m_selectedSpecialIcon.LoadFromResource(IDG_AUTOMATIC_PATH_SELECTED, CDisplayPicture::kBuiltInKind);
}

CPathTrack::~CPathTrack() = default;

void CPathTrack::AssignNumber()
{
    const CString prefix = LoadResString(IDS_TOUR_PATH_NAME);
    long long largest = 0;
    const CTourPathEditor* editor = GetTourPathEditor();
    const CDrawing* paths = editor ? editor->GetPathDrawing() : nullptr;
    for (int i = 0; paths && i < paths->GetCount(); ++i) {
        const CDrawObject* other = paths->GetAt(i);
        const CString name = other->GetName();
        if (other == this || name.Left(prefix.GetLength()) != prefix) {
            continue;
        }
        largest = std::max<long long>(largest, ParseIntClamped(name.Mid(prefix.GetLength()).view()));
    }
    m_pathName = prefix;
    m_pathName.AppendFormat("%lld", largest + 1);
}

void CPathTrack::Draw(CDC& dc)
{
    const CTourPathEditor* editor = GetTourPathEditor();
    const bool selected = editor && editor->GetSelectedPathObject() == this;
    FillInside(dc, selected ? RGB(0, 0, 0) : GetSysColor(COLOR_BTNFACE));

    CPen grey(PS_SOLID, 0, kBottomLineColor);
    CPen oldPen = dc.SelectObject(grey);
    dc.MoveTo(GetX() + 1, GetY() + GetHeight() - 1);
    dc.LineTo(GetX() + GetWidth(), GetY() + GetHeight() - 1);
    dc.SelectObject(oldPen);

    const int textWidth = DrawName(dc, selected ? RGB(255, 255, 255) : RGB(0, 0, 0));
    const CDisplayPicture& icon = selected ? m_selectedIcon : m_icon;
    if (m_defaultPath) {
        DrawIcon(dc, icon, GetX() + GetWidth() - 2 - icon.GetWidth());
    }
    if (m_pathName == LoadResString(IDS_SPECIAL_PATH)) {
        DrawIcon(dc, selected ? m_selectedSpecialIcon : m_specialIcon, GetX() + 2 + textWidth + 5);
    }
}

int CPathTrack::DrawName(CDC& dc, COLORREF color) const
{
    CFont oldFont = dc.SelectObject(m_captionFont);
    COLORREF oldColor = dc.SetTextColor(color);
    int oldMode = dc.SetBkMode(TRANSPARENT);
    unsigned oldAlign = dc.SetTextAlign(TA_LEFT | TA_TOP);
    const CSize size = dc.GetTextExtent(m_pathName);
    const CRect clip(GetX(), GetY(), GetX() + GetWidth() - m_icon.GetWidth(), GetY() + GetHeight());
    dc.ExtTextOut(GetX() + 2, GetY() + (GetHeight() - size.cy) / 2, ETO_CLIPPED, &clip, m_pathName);
    dc.SetTextAlign(oldAlign);
    dc.SetBkMode(oldMode);
    dc.SetTextColor(oldColor);
    dc.SelectObject(oldFont);
    return size.cx;
}

void CPathTrack::DrawIcon(CDC& dc, const CDisplayPicture& icon, int left) const
{
    if (!icon.IsLoaded()) {
        return;
    }
    const int top = GetY() + (GetHeight() - icon.GetHeight()) / 2;
    icon.Draw(dc, CRect(left, top, left + icon.GetWidth(), top + icon.GetHeight()));
}

void CPathTrack::FillProperties()
{
    CTourPathEditor* editor = GetTourPathEditor();
    CPropertyPanelInterface* panel = editor ? editor->GetTrackPropertyPanel() : nullptr;
    if (!panel) {
        return;
    }
    panel->Clear();
    m_rows.Reset();
    auto name = MakeTextRow(IDS_TRACK_NAME, m_pathName, IDS_TRACK_NAME_DESC);
    if (GetY() == 0) {
        name->SetReadOnly();
    }
    m_rows.Keep(kNameRow, name.get());
    panel->AddItem(std::move(name));

    const std::vector<CDrawObject*> frames = EditorFramesOfRow(GetY());
    const long length = frames.empty() ? 0 : frames.back()->GetX() / GetPathGridStep() + 1;
    auto lengthRow = MakeNumberRow(IDS_TRACK_LENGTH, length, IDS_TRACK_LENGTH_DESC);
    lengthRow->SetReadOnly();
    panel->AddItem(std::move(lengthRow));

    auto sound =
        MakeDialogRow(IDS_TRACK_SOUND, NameOrDefault(m_sound), kDialogSoundFile, kClearToUnset, IDS_TRACK_SOUND_DESC);
    m_rows.Keep(kSoundRow, sound.get());
    panel->AddItem(std::move(sound));

    const CString yes = LoadResString(IDS_CHOICE_YES);
    const CString no = LoadResString(IDS_CHOICE_NO);
    auto flag = [&](int slot, int captionId, bool value, int descriptionId) {
        auto row = MakeChoiceRow(captionId, value ? yes : no, {yes, no}, descriptionId);
        m_rows.Keep(slot, row.get());
        panel->AddItem(std::move(row));
    };
    flag(kAutoPlayRow, IDS_TRACK_AUTO_PLAY, m_autoPlay, IDS_TRACK_AUTO_PLAY_DESC);
    flag(kLoopRow, IDS_TRACK_LOOP, m_loop, IDS_TRACK_LOOP_DESC);
    panel->Refresh();
}

void CPathTrack::ApplyProperties()
{
    if (const CPropertyItem* row = m_rows.Get(kSoundRow)) {
        m_sound = DefaultToEmpty(row->GetTextValue());
    }
    const CString yes = LoadResString(IDS_CHOICE_YES);
    if (const CPropertyItem* row = m_rows.Get(kAutoPlayRow)) {
        m_autoPlay = row->GetTextValue() == yes;
    }
    if (const CPropertyItem* row = m_rows.Get(kLoopRow)) {
        m_loop = row->GetTextValue() == yes;
    }
    CPropertyItem* nameRow = m_rows.Get(kNameRow);
    const CString name = nameRow ? nameRow->GetTextValue() : CString();
    if (name.IsEmpty() || name == m_pathName) {
        return;
    }
    CTourPathEditor* editor = GetTourPathEditor();
    if (name == LoadResString(IDS_SPECIAL_PATH) || IsPathNameTaken(name)) {
        nameRow->GetValue()->SetText(m_pathName);
        if (CPropertyPanelInterface* panel = editor ? editor->GetTrackPropertyPanel() : nullptr) {
            panel->InvalidateGrid();
        }
        return;
    }
    m_pathName = name;
    if (editor) {
        editor->OnPathRenamed();
    }
}

bool CPathTrack::IsPathNameTaken(const CString& name) const
{
    const CTourPathEditor* editor = GetTourPathEditor();
    const CDrawing* paths = editor ? editor->GetPathDrawing() : nullptr;
    for (int i = 0; paths && i < paths->GetCount(); ++i) {
        if (paths->GetAt(i)->GetName() == name) {
            return true;
        }
    }
    return false;
}
