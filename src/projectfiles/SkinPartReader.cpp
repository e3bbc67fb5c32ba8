#include "projectfiles/SkinPartReader.h"

#include "projectfiles/ProjectFileServices.h"
#include "projectfiles/SkinPathResolvers.h"
#include "skin/AgentInfoElement.h"
#include "skin/ButtonSetElement.h"
#include "skin/ComboboxElement.h"
#include "skin/ImageSetElement.h"
#include "skin/LabelSetElement.h"
#include "skin/ListboxElement.h"
#include "skin/MapElement.h"
#include "skin/SceneDescriptionElement.h"
#include "skin/SkinWindowBinding.h"
#include "skin/StatusbarElement.h"
#include "skin/TextLinkSetElement.h"
#include "skin/ThumbnailElement.h"
#include "skin/ViewerElement.h"
#include "skin/WindowElement.h"
#include "surface/Drawing.h"
#include "xml/SkinControlVisitor.h"
#include "xml/XmlException.h"

namespace {

// The element made for one entry, and the single-instance flag of its kind
// (null for kinds a skin may hold many of).
struct CMadeElement {
    std::unique_ptr<CDrawObject> element;
    bool* flag = nullptr;
};

// A new element of the kind with its new-object defaults, then the values
// read, which replace them.
template <class Element, class Control>
void Make(CMadeElement& made, const Control& control, const CSkinPathResolver& resolve, bool* flag = nullptr)
{
    auto element = std::make_unique<Element>();
    element->AssignNumber();
    element->LoadXml(control, resolve);
    made = {std::move(element), flag};
}

// A button takes its kind from ButtonAction first, which numbers it.
void MakeButton(CMadeElement& made, const CButtonControlType& control, const CSkinPathResolver& resolve)
{
    auto button = std::make_unique<CButtonSetElement>();
    button->SetKind(control.GetButtonAction());
    button->AssignNumber();
    button->LoadXml(control, resolve);
    made = {std::move(button), nullptr};
}

// Makes the element of each kind an entry holds; the one made last is kept.
class CEntryReader final : public CSkinControlVisitor {
public:
    // Tried in this order, so that of an entry holding several kinds the
    // last of them here is kept.
    static constexpr CSkinControlOrder kOrder{ESkinControlKind::AgentInfo,
                                              ESkinControlKind::ButtonSet,
                                              ESkinControlKind::ImageSet,
                                              ESkinControlKind::Combobox,
                                              ESkinControlKind::Listbox,
                                              ESkinControlKind::Map,
                                              ESkinControlKind::SceneDescription,
                                              ESkinControlKind::Statusbar,
                                              ESkinControlKind::TextLinkSet,
                                              ESkinControlKind::Thumbnail,
                                              ESkinControlKind::Viewer,
                                              ESkinControlKind::LabelSet,
                                              ESkinControlKind::Window};

    CEntryReader(const CSkinPathResolver& resolve, CSkinElementFlags& flags) : m_resolve(resolve), m_flags(flags) {}

    CMadeElement& Made() { return m_made; }

    // The window is read from the skin's first entry only.
    void VisitWindow(CWindowControlType&) override {}
    void VisitViewer(CViewerControlType& control) override
    {
        Make<CViewerElement>(m_made, control, m_resolve, &m_flags.viewer);
    }
    void VisitMap(CMapControlType& control) override { Make<CMapElement>(m_made, control, m_resolve, &m_flags.map); }
    void VisitImageSet(CImageControlType& control) override { Make<CImageSetElement>(m_made, control, m_resolve); }
    void VisitListbox(CListboxControlType& control) override
    {
        Make<CListboxElement>(m_made, control, m_resolve, &m_flags.listbox);
    }
    void VisitCombobox(CComboboxControlType& control) override
    {
        Make<CComboboxElement>(m_made, control, m_resolve, &m_flags.combobox);
    }
    void VisitButtonSet(CButtonControlType& control) override { MakeButton(m_made, control, m_resolve); }
    void VisitThumbnail(CThumbnailControlType& control) override
    {
        Make<CThumbnailElement>(m_made, control, m_resolve, &m_flags.thumbnail);
    }
    void VisitAgentInfo(CAgentInfoControlType& control) override
    {
        Make<CAgentInfoElement>(m_made, control, m_resolve, &m_flags.agentInfo);
    }
    void VisitTextLinkSet(CTextLinkControlType& control) override
    {
        Make<CTextLinkSetElement>(m_made, control, m_resolve);
    }
    void VisitSceneDescription(CSceneDescriptionControlType& control) override
    {
        Make<CSceneDescriptionElement>(m_made, control, m_resolve, &m_flags.sceneDescription);
    }
    void VisitStatusbar(CStatusbarControlType& control) override
    {
        Make<CStatusbarElement>(m_made, control, m_resolve, &m_flags.statusbar);
    }
    void VisitLabelSet(CLabelControlType& control) override { Make<CLabelSetElement>(m_made, control, m_resolve); }

private:
    const CSkinPathResolver& m_resolve;
    CSkinElementFlags& m_flags;
    CMadeElement m_made;
};

CMadeElement ReadEntry(const CSkinElementType& entry, const CSkinPathResolver& resolve, CSkinElementFlags& flags)
{
    CEntryReader reader(resolve, flags);
    VisitEachSkinControl(entry, reader, CEntryReader::kOrder);
    return std::move(reader.Made());
}

} // namespace

CStagedSkin ReadSkinPart(const CSkinType& skin, const CSkinPathResolver& check, const CSkinPathResolver& resolve)
{
    const CChildRange<CSkinElementType> entries = skin.EachSkinElement();
    auto entry = entries.begin();
    if (entry == entries.end()) {
        throw CXmlException("Not found"); // as the indexed lookup of the window entry
    }
    CStagedSkin staged{(*entry).GetWindow(), {}, {}};
    // Every child the window needs is read once into a window of no page,
    // so that a missing one fails before anything changes.
    CWindowElement().LoadXml(staged.window, check);

    for (++entry; entry != entries.end(); ++entry) {
        CMadeElement made = ReadEntry(*entry, resolve, staged.flags);
        if (!made.element)
            continue;
        // Only the element kept counts: the flags describe the skin as made.
        if (made.flag)
            *made.flag = true;
        made.element->ReloadResources();
        staged.elements.push_back(std::move(made.element));
    }
    return staged;
}

CStagedSkin LoadProjectSkin(const CSkinType& skin, const CString& projectPath)
{
    const CSkinPathResolver resolve = AbsolutePathResolver(projectPath);
    return ReadSkinPart(skin, resolve, resolve);
}

void ReplaceSkin(CStagedSkin& staged, CWindowElement& window, CDrawing& skinDrawing, const CSkinPathResolver& resolve,
                 CProjectFileServices& services)
{
    services.ClearSkinSelection();
    window.LoadXml(staged.window, resolve);
    window.ReloadResources();
    skinDrawing.RemoveAll();
    for (auto& element : staged.elements) {
        BindToSkinWindow(*element, window);
        skinDrawing.Add(std::move(element));
    }
    staged.elements.clear();
    services.SetSkinElementFlags(staged.flags);
}
