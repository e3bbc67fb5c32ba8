/*
 * Holds the state that the hotspot kinds share and moves it between memory, the project file's
 * node and the property panel. SaveXml and LoadXml mirror each other field by field;
 * FillHotspotRows builds the panel rows and keeps them by slot, and ApplyHotspotRows reads those
 * kept rows back, so a fill has to come first. Each kind joins in through FillTypeProperties and
 * ApplyTypeProperties. The picture is loaded apart from its path, by the reload methods or by an
 * apply.
 */
#include "tourobjects/Hotspot.h"

#include "props/PropertyCategoryItem.h"
#include "props/PropertyKinds.h"
#include "props/PropertyNames.h"
#include "props/PropertyPanelInterface.h"
#include "props/PropertyRowFactory.h"
#include "props/PropertyStringIds.h"
#include "props/PropertyValueItem.h"
#include "res/ResourceLibrary.h"
#include "services/PathUtilities.h"
#include "tourobjects/TourStringIds.h"
#include "tourobjects/TourXml.h"

CHotspot::CHotspot(EHotspotKind kind) : m_kind(kind) {}

// The fields are named one by one, so one added to the class must be added here too, or copies get
// its default. The number is copied as well; PasteCopy then replaces it.
CHotspot::CHotspot(const CHotspot& other)
    : CDrawObject(other),
      m_kind(other.m_kind),
      m_number(other.m_number),
      m_color(other.m_color),
      m_visible(other.m_visible),
      m_hint(other.m_hint),
      m_hintColor(other.m_hintColor),
      m_image(other.m_image),
      m_moImage(other.m_moImage),
      m_mdImage(other.m_mdImage),
      m_project(other.m_project)
{
}

CHotspot::~CHotspot() = default;

void CHotspot::ReloadResources()
{
    m_picture.LoadFromFile(m_image);
}

void CHotspot::ReloadResourcesFrom(CPictureShare& share)
{
    m_picture.LoadFromFile(m_image, share);
}

void CHotspot::SetX(int x)
{
    // PasteCopy places its copy through this setter, so a paste at x = 0 or x = -5 lands at 1.
    CDrawObject::SetX(x > 0 ? x : 1);
}

void CHotspot::SetY(int y)
{
    CDrawObject::SetY(y > 0 ? y : 1);
}

void CHotspot::AssignNumber()
{
    m_number = NextHotspotNumber(m_kind);
}

CString CHotspot::GetName() const
{
    // Built anew on each call, so it follows the current number; before AssignNumber the name ends
    // in 0. A scene and a map hotspot can share a name, since their kinds count separately but use
    // the same string.
    CString name = LoadResString(HotspotNameStringId(m_kind));
    name.AppendFormat("%d", m_number);
    return name;
}

void CHotspot::SaveXml(CHotspotType& node, const CString& projectPath) const
{
    // The number is not written, so a hotspot that is read needs a new one.
    AddPlacement(node, GetX(), GetY(), GetWidth(), GetHeight());
    CColorType color = ColorElement(m_color);
    node.AddColor(color);
    node.AddHint(CSchemaString(m_hint));
    CColorType hintColor = ColorElement(m_hintColor);
    node.AddHintColor(hintColor);
    node.AddImage(CSchemaString(MakeRelativePath(projectPath, m_image)));
    node.AddMOImage(CSchemaString(MakeRelativePath(projectPath, m_moImage)));
    node.AddMDImage(CSchemaString(MakeRelativePath(projectPath, m_mdImage)));
    node.AddVisible(CSchemaBoolean(m_visible));
}

void CHotspot::LoadXml(const CHotspotType& node, const CString& projectPath)
{
    CSizeType size = node.GetSize();
    int height = size.GetHeight();
    int width = size.GetWidth();
    CLocationType position = node.GetPosition();
    int y = position.GetY();
    int x = position.GetX();
    // The fields are set as the node is read: if a later child such as Hint is missing, the
    // exception leaves the box, colour and image paths already replaced.
    SetBounds(x, y, width, height);
    m_color = ColorOf(node.GetColor());
    m_image = MakeAbsolutePath(projectPath, node.GetImage());
    m_moImage = MakeAbsolutePath(projectPath, node.GetMOImage());
    m_mdImage = MakeAbsolutePath(projectPath, node.GetMDImage());
    m_hint = node.GetHint();
    m_hintColor = ColorOf(node.GetHintColor());
    m_visible = node.GetVisible();
}

CMapHotspotElementType CHotspot::SaveMapXml(const CString& projectPath) const
{
    return CMapHotspotElementType();
}

CSceneHotspotElementType CHotspot::SaveSceneXml(const CString& projectPath) const
{
    return CSceneHotspotElementType();
}

void CHotspot::FillHotspotRows(CPropertyPanelInterface* panel, bool withColor)
{
    if (!panel) {
        return;
    }
    // The kept rows refer to items of the previous fill, so they are reset together with the
    // panel.
    panel->Clear();
    m_rows.Reset();
    panel->AddItem(m_placement.Build(*this, IDS_HOTSPOT_POSITION_DESC, IDS_HOTSPOT_SIZE_DESC));

    auto appearance = MakeCategoryRow(IDS_PROP_APPEARANCE, true, true, IDS_PROP_APPEARANCE_DESC);
    if (withColor) {
        m_rows.Keep(kColorRow, appearance->AddItem(MakeColorRow(IDS_HOTSPOT_COLOR, m_color, IDS_HOTSPOT_COLOR_DESC)));
    }
    // Shows the unset text for an empty path; ApplyHotspotRows turns that text back into an empty
    // path with DefaultToEmpty.
    auto imageRow = [&](int slot, int captionId, const CString& path, int descriptionId) {
        m_rows.Keep(slot, appearance->AddItem(MakeDialogRow(captionId, NameOrDefault(path), kDialogImageFile,
                                                            kClearToUnset, descriptionId)));
    };
    imageRow(kImageRow, IDS_HOTSPOT_IMAGE, m_image, IDS_HOTSPOT_IMAGE_DESC);
    imageRow(kMOImageRow, IDS_HOTSPOT_MO_IMAGE, m_moImage, IDS_HOTSPOT_MO_IMAGE_DESC);
    imageRow(kMDImageRow, IDS_HOTSPOT_MD_IMAGE, m_mdImage, IDS_HOTSPOT_MD_IMAGE_DESC);
    m_rows.Keep(kHintRow, appearance->AddItem(MakeTextRow(IDS_HOTSPOT_HINT, m_hint, IDS_HOTSPOT_HINT_DESC)));
    m_rows.Keep(kHintColorRow,
                appearance->AddItem(MakeColorRow(IDS_HOTSPOT_HINT_COLOR, m_hintColor, IDS_HOTSPOT_HINT_COLOR_DESC)));
    // The category changes owner only after its rows are kept; the rows themselves stay where they
    // are, so the kept pointers remain usable.
    panel->AddItem(std::move(appearance));

    auto behaviour = MakeCategoryRow(IDS_PROP_BEHAVIOR, true, true, IDS_PROP_BEHAVIOR_DESC);
    FillTypeProperties(*behaviour);
    panel->AddItem(std::move(behaviour));
    panel->Refresh();
}

void CHotspot::ApplyHotspotRows(CPropertyPanelInterface* panel, bool withColor)
{
    // The typed position and size go in first, so that the size of a newly chosen picture, set
    // further down, wins over them.
    m_placement.Apply(*this);
    if (const CPropertyItem* row = m_rows.Get(kHintRow)) {
        m_hint = row->GetTextValue();
    }
    if (const CPropertyItem* row = m_rows.Get(kHintColorRow)) {
        m_hintColor = row->GetColorValue();
    }
    if (const CPropertyItem* row = m_rows.Get(kImageRow)) {
        // The old path tells a new picture from an unchanged one. Choosing a 64 x 48 picture makes
        // the box 64 x 48; if 100 x 80 is typed afterwards, the next apply finds the same path and
        // keeps it. Without the comparison each apply would undo a typed size.
        const CString oldImage = m_image;
        m_image = DefaultToEmpty(row->GetTextValue());
        m_picture.LoadFromFile(m_image);
        if (m_picture.IsLoaded() && m_image != oldImage) {
            SetWidth(m_picture.GetWidth());
            SetHeight(m_picture.GetHeight());
            m_placement.ShowSize(GetWidth(), GetHeight());
            if (panel) {
                panel->InvalidateGrid();
            }
        }
    }
    if (const CPropertyItem* row = m_rows.Get(kMOImageRow)) {
        m_moImage = DefaultToEmpty(row->GetTextValue());
    }
    if (const CPropertyItem* row = m_rows.Get(kMDImageRow)) {
        m_mdImage = DefaultToEmpty(row->GetTextValue());
    }
    if (const CPropertyItem* row = m_rows.Get(kColorRow); row && withColor) {
        m_color = row->GetColorValue();
    }
    // Runs last, so the kind finds the common fields already updated.
    ApplyTypeProperties();
}

void CHotspot::AddVisibleRow(CPropertyCategoryItem& behaviour)
{
    const CString yes = LoadResString(IDS_CHOICE_YES);
    const CString no = LoadResString(IDS_CHOICE_NO);
    m_rows.Keep(kVisibleRow, behaviour.AddItem(MakeChoiceRow(IDS_HOTSPOT_VISIBLE, m_visible ? yes : no, {yes, no},
                                                             IDS_HOTSPOT_VISIBLE_DESC)));
}

void CHotspot::ApplyVisibleRow()
{
    if (const CPropertyItem* row = m_rows.Get(kVisibleRow)) {
        // The choice is compared by its text, so this must load the same string that AddVisibleRow
        // offered. Any other text hides the hotspot.
        m_visible = row->GetTextValue() == LoadResString(IDS_CHOICE_YES);
    }
}
