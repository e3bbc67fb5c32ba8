/*
 * Points a skin element at the window element of its skin without casts: BindToSkinWindow hands a
 * visitor to the element's Accept, the element calls the visit method for its own kind, and that
 * method stores the window's address in the element. Kinds that have no override here fall through
 * to the default visitor. ProjectOfSkin goes the other way, from a stored window pointer to the
 * project behind it.
 */
#include "skin/SkinWindowBinding.h"

#include "skin/AgentInfoElement.h"
#include "skin/ButtonSetElement.h"
#include "skin/ComboboxElement.h"
#include "skin/ImageSetElement.h"
#include "skin/LabelSetElement.h"
#include "skin/ListboxElement.h"
#include "skin/MapElement.h"
#include "skin/SceneDescriptionElement.h"
#include "skin/StatusbarElement.h"
#include "skin/TextLinkSetElement.h"
#include "skin/ThumbnailElement.h"
#include "skin/ViewerElement.h"
#include "skin/WindowElement.h"
#include "surface/DefaultVisitor.h"

namespace {

// Binds each skin element kind; scene hotspots and the window itself are
// no skin window's elements.
class CSkinWindowBinder : public CDefaultVisitor {
public:
    explicit CSkinWindowBinder(const CWindowElement& window) : m_window(window) {}

    bool VisitViewer(CViewerElement& element) override { return Bind(element); }
    bool VisitThumbnail(CThumbnailElement& element) override { return Bind(element); }
    bool VisitTextLinkSet(CTextLinkSetElement& element) override { return Bind(element); }
    bool VisitStatusbar(CStatusbarElement& element) override { return Bind(element); }
    bool VisitSceneDescription(CSceneDescriptionElement& element) override { return Bind(element); }
    bool VisitMap(CMapElement& element) override { return Bind(element); }
    bool VisitListbox(CListboxElement& element) override { return Bind(element); }
    bool VisitLabelSet(CLabelSetElement& element) override { return Bind(element); }
    bool VisitImageSet(CImageSetElement& element) override { return Bind(element); }
    bool VisitCombobox(CComboboxElement& element) override { return Bind(element); }
    bool VisitButtonSet(CButtonSetElement& element) override { return Bind(element); }
    bool VisitAgentInfo(CAgentInfoElement& element) override { return Bind(element); }

private:
    // SetSkinWindow comes from CTabledSkinElement, whose instances for different kinds are
    // unrelated types, so the call has to be made on the concrete element type.
    template <class Element>
    bool Bind(Element& element)
    {
        // The element keeps the bare address, so the window has to outlive it or be replaced
        // through SetSkinWindow first.
        element.SetSkinWindow(&m_window);
        return true;
    }

    const CWindowElement& m_window;
};

} // namespace

void BindToSkinWindow(CDrawObject& element, const CWindowElement& window)
{
    CSkinWindowBinder binder(window);
    element.Accept(binder);
}

const CTourProject* ProjectOfSkin(const CWindowElement* window)
{
    // An element holds null until it is bound, and GetSkinProject passes that null on to here.
    return window ? window->GetProject() : nullptr;
}
