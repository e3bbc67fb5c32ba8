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

CMadeElement ReadEntry(const CSkinElementType& entry, const CSkinPathResolver& resolve, CSkinElementFlags& flags)
{
    CMadeElement made;
    if (entry.GetAgentInfoCount() == 1)
        Make<CAgentInfoElement>(made, entry.GetAgentInfo(), resolve, &flags.agentInfo);
    if (entry.GetButtonSetCount() == 1)
        MakeButton(made, entry.GetButtonSet(), resolve);
    if (entry.GetImageSetCount() == 1)
        Make<CImageSetElement>(made, entry.GetImageSet(), resolve);
    if (entry.GetComboboxCount() == 1)
        Make<CComboboxElement>(made, entry.GetCombobox(), resolve, &flags.combobox);
    if (entry.GetListboxCount() == 1)
        Make<CListboxElement>(made, entry.GetListbox(), resolve, &flags.listbox);
    if (entry.GetMapCount() == 1)
        Make<CMapElement>(made, entry.GetMap(), resolve, &flags.map);
    if (entry.GetSceneDescriptionCount() == 1)
        Make<CSceneDescriptionElement>(made, entry.GetSceneDescription(), resolve, &flags.sceneDescription);
    if (entry.GetStatusbarCount() == 1)
        Make<CStatusbarElement>(made, entry.GetStatusbar(), resolve, &flags.statusbar);
    if (entry.GetTextLinkSetCount() == 1)
        Make<CTextLinkSetElement>(made, entry.GetTextLinkSet(), resolve);
    if (entry.GetThumbnailCount() == 1)
        Make<CThumbnailElement>(made, entry.GetThumbnail(), resolve, &flags.thumbnail);
    if (entry.GetViewerCount() == 1)
        Make<CViewerElement>(made, entry.GetViewer(), resolve, &flags.viewer);
    if (entry.GetLabelSetCount() == 1)
        Make<CLabelSetElement>(made, entry.GetLabelSet(), resolve);
    return made;
}

} // namespace

CStagedSkin ReadSkinPart(const CSkinType& skin, const CSkinPathResolver& check, const CSkinPathResolver& resolve)
{
    CStagedSkin staged{skin.GetSkinElementAt(0).GetWindow(), {}, {}};
    // Every child the window needs is read once into a window of no page,
    // so that a missing one fails before anything changes.
    CWindowElement().LoadXml(staged.window, check);

    for (int i = 1; i < skin.GetSkinElementCount(); ++i) {
        CMadeElement made = ReadEntry(skin.GetSkinElementAt(i), resolve, staged.flags);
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
