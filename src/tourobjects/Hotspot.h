#pragma once

#include "base/CString.h"
#include "base/Color.h"
#include "pictures/DisplayPicture.h"
#include "props/KeptRows.h"
#include "props/PlacementRows.h"
#include "surface/DrawObject.h"
#include "tourobjects/HotspotNumbering.h"
#include "xml/SchemaClasses.h"

#include <memory>

class CPropertyCategoryItem;
class CPropertyPanelInterface;
class CTourProject;

// The base of the nine hotspot kinds, on a scene or on the tour map: the box,
// a fill colour, a picture with normal, mouse-over and mouse-down images, a
// hint with its colour and a visibility flag; the common part of the
// project file's hotspot element; the kind's numbering and name. A hotspot
// never sits on the canvas's first row or column of pixels.
class CHotspot : public CDrawObject {
public:
    static constexpr COLORREF kDefaultColor = 0x0000FF;     // red
    static constexpr COLORREF kDefaultHintColor = 0xE1FFFF; // pale yellow
    // The size a new hotspot of the place tool takes.
    static constexpr int kNewSize = 22;

    ~CHotspot() override;

    // The picture loads the normal image; an empty or unreadable path leaves
    // none, and the hotspot then draws its own shape.
    void ReloadResources() override;
    // The same, with the picture taken from `share`, so that hotspots read
    // together decode each picture file once and share its pixels.
    virtual void ReloadResourcesFrom(CPictureShare& share);
    // Values below 1 become 1.
    void SetX(int x) override;
    void SetY(int y) override;
    // The kind's counter goes up by one and the hotspot takes the new value.
    void AssignNumber() override;
    // The kind's name followed by the number ("Sound Hotspot 3").
    CString GetName() const override;

    // Appends Position (X, Y), Size (Height, Width), Color, Hint, HintColor,
    // Image, MOImage, MDImage (relative to the project file's folder) and
    // Visible to the node.
    using CDrawObject::SaveXml;
    void SaveXml(CHotspotType& node, const CString& projectPath) const;
    // Reads that part back: the box through SetBounds, the image paths made
    // absolute against the project file's folder. Loads no picture. A
    // missing child throws the binding's exception.
    void LoadXml(const CHotspotType& node, const CString& projectPath);
    // The element of the map's or of a scene's hotspot list; the base gives
    // one without a child, each kind fills its own.
    virtual CMapHotspotElementType SaveMapXml(const CString& projectPath) const;
    virtual CSceneHotspotElementType SaveSceneXml(const CString& projectPath) const;
    // The text the viewer shows over the hotspot.
    virtual CString GetHintText() const = 0;

    EHotspotKind GetKind() const { return m_kind; }
    // 0 until AssignNumber or a paste gives one.
    int GetNumber() const { return m_number; }
    COLORREF GetColor() const { return m_color; }
    void SetColor(COLORREF color) { m_color = color; }
    bool IsVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    const CString& GetHint() const { return m_hint; }
    void SetHint(const CString& hint) { m_hint = hint; }
    COLORREF GetHintColor() const { return m_hintColor; }
    void SetHintColor(COLORREF color) { m_hintColor = color; }
    // Absolute paths while in memory; empty when there is none.
    const CString& GetImagePath() const { return m_image; }
    void SetImagePath(const CString& path) { m_image = path; }
    const CString& GetMOImagePath() const { return m_moImage; }
    void SetMOImagePath(const CString& path) { m_moImage = path; }
    const CString& GetMDImagePath() const { return m_mdImage; }
    void SetMDImagePath(const CString& path) { m_mdImage = path; }
    const CDisplayPicture& GetPicture() const { return m_picture; }
    // The project whose scenes and tour paths the rows and the hint name;
    // null (the default) names none. Copies and the hotspots a place tool
    // makes from this one keep it.
    const CTourProject* GetProject() const { return m_project; }
    void SetProject(const CTourProject* project) { m_project = project; }

protected:
    // Slots of the rows kept for reading them back; kinds keep theirs from
    // kKindSlot on.
    enum RowSlot { kHintRow, kHintColorRow, kImageRow, kMOImageRow, kMDImageRow, kColorRow, kVisibleRow, kKindSlot };

    explicit CHotspot(EHotspotKind kind);
    // Copies every field but the picture (a paste reloads it) and the rows.
    CHotspot(const CHotspot& other);

    // A new hotspot of the kind at (x, y) with the given size, through
    // SetBoundsChecked, of this hotspot's project.
    template <class Kind>
    std::unique_ptr<CDrawObject> CreateOfKind(int x, int y, int size) const
    {
        auto created = std::make_unique<Kind>();
        created->SetProject(m_project);
        created->SetBoundsChecked(x, y, size, size);
        return created;
    }
    // A copy of the hotspot with all its properties at (x, y), taking its
    // kind's next number as a new hotspot of the kind would.
    template <class Kind>
    static std::unique_ptr<CDrawObject> PasteCopy(const Kind& source, int x, int y)
    {
        auto copy = std::make_unique<Kind>(source);
        copy->SetX(x);
        copy->SetY(y);
        copy->m_number = NextHotspotNumber(copy->m_kind);
        return copy;
    }

    // The common rows into the panel, in order: the placement head, the
    // appearance category (with the Color row when `withColor`), then the
    // behaviour category that FillTypeProperties fills; then Refresh. Nothing
    // without a panel.
    void FillHotspotRows(CPropertyPanelInterface* panel, bool withColor);
    // Reads them back: position and size, hint and its colour, the images
    // (a new picture that loads resizes the hotspot and shows its size in
    // the rows), the colour when `withColor`, then ApplyTypeProperties. Rows
    // that are gone change nothing.
    void ApplyHotspotRows(CPropertyPanelInterface* panel, bool withColor);
    // The kind's rows into the behaviour category, and reading them back.
    virtual void FillTypeProperties(CPropertyCategoryItem& behaviour) {}
    virtual void ApplyTypeProperties() {}

    // The Visible choice of scene hotspots, and reading it back.
    void AddVisibleRow(CPropertyCategoryItem& behaviour);
    void ApplyVisibleRow();

    CKeptRows& Rows() { return m_rows; }

private:
    EHotspotKind m_kind;
    int m_number = 0;
    COLORREF m_color = kDefaultColor;
    CDisplayPicture m_picture;
    bool m_visible = true;
    CString m_hint;
    COLORREF m_hintColor = kDefaultHintColor;
    CString m_image;
    CString m_moImage;
    CString m_mdImage;
    const CTourProject* m_project = nullptr;
    CPlacementRows m_placement;
    CKeptRows m_rows;
};
