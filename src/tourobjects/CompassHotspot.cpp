/*
 * Draws a compass on a map and carries its settings between the object, the property rows and the
 * XML element. FillProperties builds the rows and keeps the editable ones by slot; ApplyProperties
 * reads the same slots back, so a new setting needs its slot in both, and a place in SaveMapXml
 * and the copy constructor. The size has no row of its own: it follows the loaded picture, which
 * is why the picture has to be reloaded after its path changes and before the size is read.
 */
#include "tourobjects/CompassHotspot.h"

#include "gdi/BackgroundModes.h"
#include "gdi/DC.h"
#include "props/PropertyCategoryItem.h"
#include "props/PropertyKinds.h"
#include "props/PropertyNames.h"
#include "props/PropertyPanelInterface.h"
#include "props/PropertyRowFactory.h"
#include "props/PropertyStringIds.h"
#include "props/PropertyValueItem.h"
#include "services/PathUtilities.h"
#include "services/PlaceholderText.h"
#include "tourobjects/TourObjectServices.h"
#include "tourobjects/TourProjectQueries.h"
#include "tourobjects/TourStringIds.h"
#include "tourobjects/TourXml.h"
#include "tourobjects/TruncatedInt.h"

#include <algorithm>

// The list does not name m_compassPicture; CSelectTool::PasteAt calls ReloadResources on the copy,
// which loads it from the image path.
CCompassHotspot::CCompassHotspot(const CCompassHotspot& other)
    : CMapHotspot(other),
      m_brightness(other.m_brightness),
      m_initialAngle(other.m_initialAngle),
      m_linkedScene(other.m_linkedScene),
      m_borderColor(other.m_borderColor)
{
}

void CCompassHotspot::AssignNumber()
{
    CMapHotspot::AssignNumber();
    // CPlaceTool calls this before ReloadResources, so the path is set by the time the picture is
    // loaded.
    SetImagePath(PlaceholderText(IDS_DEFAULT_IMAGE));
}

void CCompassHotspot::ReloadResources()
{
    m_compassPicture.LoadByName(GetImagePath(), IDG_COMPASS);
}

void CCompassHotspot::Draw(CDC& dc)
{
    dc.SetBkMode(TRANSPARENT);
    m_compassPicture.Draw(dc, GetBounds());
}

void CCompassHotspot::SetBoundsChecked(int x, int y, int width, int height)
{
    int pictureWidth = m_compassPicture.GetWidth();
    int pictureHeight = m_compassPicture.GetHeight();
    // The requested width and height are ignored, so a grip can shift the hotspot but not resize
    // it. Each side falls back by itself: a picture width of 64 with height 0 gives 64 by
    // kDefaultSize.
    SetBounds(x, y, pictureWidth > 0 ? pictureWidth : kDefaultSize, pictureHeight > 0 ? pictureHeight : kDefaultSize);
}

CMapHotspotElementType CCompassHotspot::SaveMapXml(const CString& projectPath) const
{
    CCompassHotspotType compass;
    AddPlacement(compass, GetX(), GetY(), GetWidth(), GetHeight());
    CColorType border = ColorElement(m_borderColor);
    compass.AddBorderColor(border);
    compass.AddBrightness(m_brightness);
    compass.AddCompassImage(CSchemaString(MakeRelativePath(projectPath, GetImagePath())));
    compass.AddLinkedPanorama(CSchemaString(MakeRelativePath(projectPath, m_linkedScene)));
    compass.AddInitialAngle(m_initialAngle);
    CMapHotspotElementType element;
    element.AddCompassHotspot(compass);
    return element;
}

std::unique_ptr<CDrawObject> CCompassHotspot::CreateAt(int x, int y) const
{
    return CreateOfKind<CCompassHotspot>(x, y, kDefaultSize);
}

std::unique_ptr<CDrawObject> CCompassHotspot::Duplicate(int x, int y) const
{
    return PasteCopy(*this, x, y);
}

void CCompassHotspot::ClampSettings()
{
    m_initialAngle = std::clamp(m_initialAngle, -kAngleLimit, kAngleLimit);
    m_brightness = std::clamp(m_brightness, -kBrightnessLimit, kBrightnessLimit);
}

void CCompassHotspot::FillProperties()
{
    CPropertyPanelInterface* panel = GetMapPropertyPanel();
    if (!panel) {
        return;
    }
    panel->Clear();
    CKeptRows& rows = Rows();
    // The slots refer to rows handed to the panel, so they are reset along with it; otherwise
    // ApplyProperties could read rows of an earlier fill.
    rows.Reset();

    auto placement = MakeCategoryRow(IDS_PROP_PLACEMENT, true, true, IDS_PROP_PLACEMENT_DESC);
    auto position = MakeCategoryRow(IDS_COMPASS_POSITION, false, true, IDS_COMPASS_POSITION_DESC);
    rows.Keep(kXRow, position->AddItem(MakeNumberRow(IDS_PROP_X, GetX(), IDS_PROP_X_DESC)));
    rows.Keep(kYRow, position->AddItem(MakeNumberRow(IDS_PROP_Y, GetY(), IDS_PROP_Y_DESC)));
    // The children go in first, as the move gives up the local pointer.
    placement->AddItem(std::move(position));
    panel->AddItem(std::move(placement));

    auto appearance = MakeCategoryRow(IDS_PROP_APPEARANCE, true, true, IDS_PROP_APPEARANCE_DESC);
    rows.Keep(kBorderRow, appearance->AddItem(
                              MakeColorRow(IDS_COMPASS_BORDER_COLOR, m_borderColor, IDS_COMPASS_BORDER_COLOR_DESC)));
    rows.Keep(kBrightnessRow,
              appearance->AddItem(MakeNumberRow(IDS_COMPASS_BRIGHTNESS, m_brightness, IDS_COMPASS_BRIGHTNESS_DESC)));
    rows.Keep(kImageFileRow, appearance->AddItem(MakeDialogRow(IDS_COMPASS_IMAGE, GetImagePath(), kDialogImageFile,
                                                               kClearToDefaultImage, IDS_COMPASS_IMAGE_DESC)));
    panel->AddItem(std::move(appearance));

    auto behaviour = MakeCategoryRow(IDS_PROP_BEHAVIOR, true, true, IDS_PROP_BEHAVIOR_DESC);
    auto panorama = MakeDialogRow(IDS_COMPASS_LINKED_PANORAMA, NameOrDefault(SceneNameOf(GetProject(), m_linkedScene)),
                                  kDialogSceneOrNone, kClearToUnset, IDS_COMPASS_LINKED_PANORAMA_DESC);
    // The row shows the scene's name, while the path travels beside it; ApplyProperties reads this
    // path back, not the shown text.
    panorama->GetValue()->SetImagePath(m_linkedScene);
    rows.Keep(kPanoramaRow, behaviour->AddItem(std::move(panorama)));
    rows.Keep(kAngleRow, behaviour->AddItem(
                             MakeNumberRow(IDS_COMPASS_INITIAL_ANGLE, m_initialAngle, IDS_COMPASS_INITIAL_ANGLE_DESC)));
    panel->AddItem(std::move(behaviour));
    panel->Refresh();
}

void CCompassHotspot::ApplyProperties()
{
    const CKeptRows& rows = Rows();
    auto number = [&](int slot, int current) {
        const CPropertyItem* row = rows.Get(slot);
        // A slot without a row leaves the setting as it was.
        return row ? ClampedInt(row->GetNumberValue()) : current;
    };
    SetX(number(kXRow, GetX()));
    SetY(number(kYRow, GetY()));
    if (const CPropertyItem* row = rows.Get(kBorderRow)) {
        m_borderColor = row->GetColorValue();
    }
    m_brightness = number(kBrightnessRow, m_brightness);
    if (const CPropertyItem* row = rows.Get(kPanoramaRow)) {
        m_linkedScene = DefaultToEmpty(row->GetValue()->GetImagePath());
    }
    m_initialAngle = number(kAngleRow, m_initialAngle);
    if (const CPropertyItem* row = rows.Get(kImageFileRow)) {
        SetImagePath(row->GetTextValue());
    }
    ReloadResources();
    // Without a loaded picture the previous size stays.
    if (m_compassPicture.IsLoaded()) {
        SetWidth(m_compassPicture.GetWidth());
        SetHeight(m_compassPicture.GetHeight());
    }
    // Comes after both settings are read, so a typed value beyond a limit is stored as that limit.
    ClampSettings();
}
