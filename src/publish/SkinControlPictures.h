#pragma once

#include "base/CString.h"
#include "base/Rect.h"
#include "base/Size.h"
#include "xml/SkinControlVisitor.h"

#include <optional>
#include <vector>

// What the skin step takes from one skin control: the pictures to publish,
// in the order they are copied, and what the control fixes for the later
// steps (the viewer's rectangle, the size of the scenes' thumbnails).
class CSkinControlPictures final : public CSkinControlVisitor {
public:
    struct Picture {
        CString path;
        // The file of the viewer's resources folder that is published when
        // the path is the no-file text; empty for none.
        CString defaultName;
    };

    // The order in which an entry's kinds are tried: the kinds without
    // pictures last, so that an entry holding one of them and a kind with
    // pictures publishes the pictures.
    static constexpr CSkinControlOrder kOrder{
        ESkinControlKind::Window,      ESkinControlKind::Viewer,           ESkinControlKind::Map,
        ESkinControlKind::ImageSet,    ESkinControlKind::Combobox,         ESkinControlKind::ButtonSet,
        ESkinControlKind::Thumbnail,   ESkinControlKind::AgentInfo,        ESkinControlKind::Listbox,
        ESkinControlKind::TextLinkSet, ESkinControlKind::SceneDescription, ESkinControlKind::Statusbar,
        ESkinControlKind::LabelSet};

    // `root` is the project: the map control publishes the map's pictures.
    explicit CSkinControlPictures(const CProjectRootType& root) : m_root(root) {}

    const std::vector<Picture>& Pictures() const { return m_pictures; }
    // Left, top, right, bottom of a viewer control.
    const std::optional<CRect>& ViewerRect() const { return m_viewer; }
    // ElementWidth and ElementHeight of a thumbnail bar.
    const std::optional<CSize>& ThumbnailSize() const { return m_thumbnail; }

    void VisitWindow(CWindowControlType& window) override;
    void VisitViewer(CViewerControlType& viewer) override;
    void VisitMap(CMapControlType& map) override;
    void VisitImageSet(CImageControlType& image) override;
    void VisitListbox(CListboxControlType&) override {}
    void VisitCombobox(CComboboxControlType& combo) override;
    void VisitButtonSet(CButtonControlType& button) override;
    void VisitThumbnail(CThumbnailControlType& bar) override;
    void VisitAgentInfo(CAgentInfoControlType& agent) override;
    void VisitTextLinkSet(CTextLinkControlType&) override {}
    void VisitSceneDescription(CSceneDescriptionControlType&) override {}
    void VisitStatusbar(CStatusbarControlType&) override {}
    void VisitLabelSet(CLabelControlType&) override {}

private:
    void Add(const CString& path, const char* defaultName = "") { m_pictures.push_back({path, defaultName}); }

    const CProjectRootType& m_root;
    std::vector<Picture> m_pictures;
    std::optional<CRect> m_viewer;
    std::optional<CSize> m_thumbnail;
};
