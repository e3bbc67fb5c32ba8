/*
 * Turns one control of a dialog template into a live wxWidgets window plus the CWnd wrapper
 * through which it is used. CreateTemplateControl packs parent, id and rectangle into a Placement
 * and chooses by kind how to build the control; style words become wx flags, and the new window is
 * attached to a wrapper of the matching class. Disabled and hidden are applied last, the same way
 * for each kind. The caller receives the wrapper, while the window itself is a child of the parent
 * passed in. Style words that the chosen path does not ask about have no effect.
 */
#include "ui/TemplateControls.h"

#include "ui/BitmapButton.h"
#include "ui/ComboBox.h"
#include "ui/Edit.h"
#include "ui/ListBox.h"
#include "ui/ListCtrl.h"
#include "ui/ProgressCtrl.h"
#include "ui/ScrollBar.h"
#include "ui/SliderCtrl.h"
#include "ui/Static.h"
#include "ui/TabCtrl.h"
#include "ui/TreeCtrl.h"
#include "ui/WxId.h"
#include "ui/WxText.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/gauge.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/slider.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/valtext.h>

#include <cstdlib>

namespace {

// What each maker needs besides the template entry; the id has already been converted by ToWxId.
struct Placement {
    wxWindow* parent;
    int id;
    wxPoint pos;
    wxSize size;
};

wxArrayString Items(const CControlTemplate& c)
{
    wxArrayString items;
    for (const auto& item : c.items)
        items.Add(ToWx(item));
    return items;
}

long Border(const CControlTemplate& c)
{
    // Zero leaves the choice of border to the control. The braces give both branches the type
    // long.
    return c.HasStyle("border") ? long{wxBORDER_SIMPLE} : 0L;
}

// Placeholders have no border unless asked.
long PlaceholderBorder(const CControlTemplate& c)
{
    return c.HasStyle("border") ? long{wxBORDER_SIMPLE} : long{wxBORDER_NONE};
}

// A bitmap named by a picture control's text: a number is an id, anything
// else a name.
CUiBitmap NamedBitmap(const CString& text)
{
    // Tested first because strtol on an empty text also stops at the terminator and would yield id
    // 0.
    if (text.IsEmpty())
        return {};
    char* end = nullptr;
    const long id = std::strtol(text.GetString(), &end, 10);
    // Only a text that is a number to its end is an id: "128" loads id 128, "12a" loads the name
    // "12a".
    if (end && *end == '\0')
        return CUiBitmap::Load(static_cast<int>(id));
    return CUiBitmap::Load(text.str());
}

// The wrapper class must suit the window: its methods cast the window back to a wx type, so a
// CSliderCtrl attached to anything but a wxSlider would ignore its setters.
template <typename Wrapper>
std::unique_ptr<CWnd> Wrap(wxWindow* window)
{
    auto wrapper = std::make_unique<Wrapper>();
    wrapper->Attach(window);
    return wrapper;
}

std::unique_ptr<CWnd> MakeButton(const Placement& p, const CControlTemplate& c)
{
    auto* button = new wxButton(p.parent, p.id, ToWx(c.text), p.pos, p.size, Border(c));
    // Makes the button answer Enter in its dialog.
    if (c.HasStyle("default"))
        button->SetDefault();
    return Wrap<CButton>(button);
}

// A bitmap button whose picture fills its template rectangle: GTK's theme
// pads buttons by several pixels on each side, which cuts a 16-pixel picture
// in a 22-pixel button down to a sliver.
class CTightBitmapButton : public wxBitmapButton {
public:
    // Starts without a picture; MakeBitmapButton loads the set once the wrapper is attached.
    CTightBitmapButton(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style)
        : wxBitmapButton(parent, id, wxBitmapBundle(), pos, size, style)
    {
#ifdef __WXGTK3__
        // This call belongs to the GTK port, hence the guard.
        GTKApplyCssStyle("* { padding: 0; min-width: 0; min-height: 0; }");
#endif
        // Keeps a layout from making the button smaller than its template size.
        SetMinSize(size);
    }
};

std::unique_ptr<CWnd> MakeBitmapButton(const Placement& p, const CControlTemplate& c)
{
    auto* button = new CTightBitmapButton(p.parent, p.id, p.pos, p.size, wxBU_AUTODRAW | Border(c));
    button->SetLabel(ToWx(c.text)); // the base name of its bitmaps, for AutoLoad
    // Not built with Wrap, because LoadBitmapSet is called through the concrete type.
    auto wrapper = std::make_unique<CBitmapButton>();
    wrapper->Attach(button);
    if (!c.text.IsEmpty())
        wrapper->LoadBitmapSet(c.text.str());
    return wrapper;
}

std::unique_ptr<CWnd> MakeStatic(const Placement& p, const CControlTemplate& c)
{
    // Without wxST_NO_AUTORESIZE a later text change could resize the control away from its
    // template rectangle.
    long style = wxST_NO_AUTORESIZE | Border(c);
    if (c.HasStyle("center"))
        style |= wxALIGN_CENTRE_HORIZONTAL;
    else if (c.HasStyle("right"))
        style |= wxALIGN_RIGHT;
    return Wrap<CStatic>(new wxStaticText(p.parent, p.id, ToWx(c.text), p.pos, p.size, style));
}

std::unique_ptr<CWnd> MakePicture(const Placement& p, const CControlTemplate& c)
{
    CUiBitmap bitmap = NamedBitmap(c.text);
    // CStatic::SetBitmap works only on the wxStaticBitmap made here, not on the plain window
    // below.
    if (!bitmap.IsEmpty())
        return Wrap<CStatic>(new wxStaticBitmap(p.parent, p.id, bitmap.GetWx(), p.pos, p.size, Border(c)));
    // A frame or a placeholder whose rectangle the owner reads.
    return Wrap<CStatic>(new wxWindow(p.parent, p.id, p.pos, p.size, PlaceholderBorder(c)));
}

std::unique_ptr<CWnd> MakeEdit(const Placement& p, const CControlTemplate& c)
{
    long style = Border(c);
    if (c.HasStyle("multiline")) {
        style |= wxTE_MULTILINE;
        // In a multi-line control wxHSCROLL replaces word wrap with horizontal scrolling.
        if (c.HasStyle("hscroll") || c.HasStyle("autohscroll"))
            style |= wxHSCROLL;
    }
    if (c.HasStyle("readonly"))
        style |= wxTE_READONLY;
    if (c.HasStyle("password"))
        style |= wxTE_PASSWORD;
    if (c.HasStyle("center"))
        style |= wxTE_CENTRE;
    else if (c.HasStyle("right"))
        style |= wxTE_RIGHT;
    auto* edit = new wxTextCtrl(p.parent, p.id, ToWx(c.text), p.pos, p.size, style);
    if (c.HasStyle("number")) {
        // The control stores a clone, so the local validator may go out of scope.
        wxTextValidator digits(wxFILTER_DIGITS);
        edit->SetValidator(digits);
    }
    return Wrap<CEdit>(edit);
}

std::unique_ptr<CWnd> MakeListBox(const Placement& p, const CControlTemplate& c)
{
    long style = Border(c);
    // Sorted items may stand at other indexes than in the template.
    if (c.HasStyle("sort"))
        style |= wxLB_SORT;
    style |= c.HasStyle("multiselect") ? wxLB_EXTENDED : wxLB_SINGLE;
    return Wrap<CListBox>(new wxListBox(p.parent, p.id, p.pos, p.size, Items(c), style));
}

std::unique_ptr<CWnd> MakeComboBox(const Placement& p, const CControlTemplate& c)
{
    long style = c.HasStyle("sort") ? wxCB_SORT : 0;
    // The template height is not used: an entry 80 wide and 100 high becomes 80 wide and as high
    // as the control's best size.
    auto* choice = new wxChoice(p.parent, p.id, p.pos, wxSize(p.size.x, -1), Items(c), style);
    choice->SetSize(p.pos.x, p.pos.y, p.size.x, choice->GetBestSize().y);
    return Wrap<CComboBox>(choice);
}

std::unique_ptr<CWnd> MakeListView(const Placement& p, const CControlTemplate& c)
{
    long style = wxLC_REPORT | Border(c);
    // wxListCtrl allows multiple selection by default, so the single case is the one that needs a
    // flag.
    if (!c.HasStyle("multiselect"))
        style |= wxLC_SINGLE_SEL;
    if (c.HasStyle("noheader"))
        style |= wxLC_NO_HEADER;
    return Wrap<CListCtrl>(new wxListCtrl(p.parent, p.id, p.pos, p.size, style));
}

std::unique_ptr<CWnd> MakeTrackBar(const Placement& p, const CControlTemplate& c)
{
    const long style = c.HasStyle("vertical") ? wxSL_VERTICAL : wxSL_HORIZONTAL;
    // Starts at value 0 in a range of 0 to 100, until the owner calls SetRange.
    return Wrap<CSliderCtrl>(new wxSlider(p.parent, p.id, 0, 0, 100, p.pos, p.size, style));
}

std::unique_ptr<CWnd> MakeScrollBar(const Placement& p, const CControlTemplate& c)
{
    const long style = c.HasStyle("vertical") ? wxSB_VERTICAL : wxSB_HORIZONTAL;
    return Wrap<CScrollBar>(new wxScrollBar(p.parent, p.id, p.pos, p.size, style));
}

std::unique_ptr<CWnd> MakeProgress(const Placement& p, const CControlTemplate& c)
{
    const long style = c.HasStyle("vertical") ? wxGA_VERTICAL : wxGA_HORIZONTAL;
    // The gauge range of 100 matches CProgressCtrl's initial 0 to 100, so both agree before
    // SetRange is called.
    return Wrap<CProgressCtrl>(new wxGauge(p.parent, p.id, 100, p.pos, p.size, style | wxGA_SMOOTH));
}

std::unique_ptr<CWnd> MakeTree(const Placement& p, const CControlTemplate& c)
{
    // With the root hidden, its children appear as the top-level items.
    const long style = wxTR_HIDE_ROOT | wxTR_SINGLE | wxTR_NO_LINES | wxTR_HAS_BUTTONS | Border(c);
    return Wrap<CTreeCtrl>(new wxTreeCtrl(p.parent, p.id, p.pos, p.size, style));
}

} // namespace

std::unique_ptr<CWnd> CreateTemplateControl(wxWindow* parent, const CControlTemplate& c)
{
    const Placement p{parent, ToWxId(c.id), wxPoint(c.rect.left, c.rect.top), wxSize(c.rect.Width(), c.rect.Height())};
    std::unique_ptr<CWnd> control;
    // Each case must set control, because the code after the switch reads the window through it.
    switch (c.kind) {
    case EControlKind::PushButton: control = MakeButton(p, c); break;
    case EControlKind::BitmapButton: control = MakeBitmapButton(p, c); break;
    case EControlKind::Static: control = MakeStatic(p, c); break;
    case EControlKind::Picture: control = MakePicture(p, c); break;
    case EControlKind::GroupBox:
        control = Wrap<CStatic>(new wxStaticBox(p.parent, p.id, ToWx(c.text), p.pos, p.size));
        break;
    case EControlKind::Edit: control = MakeEdit(p, c); break;
    case EControlKind::ListBox: control = MakeListBox(p, c); break;
    case EControlKind::ComboBox: control = MakeComboBox(p, c); break;
    case EControlKind::ListView: control = MakeListView(p, c); break;
    case EControlKind::TrackBar: control = MakeTrackBar(p, c); break;
    case EControlKind::ScrollBar: control = MakeScrollBar(p, c); break;
    case EControlKind::CheckBox:
        control = Wrap<CButton>(new wxCheckBox(p.parent, p.id, ToWx(c.text), p.pos, p.size, Border(c)));
        break;
    // A radio button with "group" starts a new group, and those created after it join until the
    // next such one, so creation order matters.
    case EControlKind::RadioButton:
        control = Wrap<CButton>(
            new wxRadioButton(p.parent, p.id, ToWx(c.text), p.pos, p.size, c.HasStyle("group") ? wxRB_GROUP : 0));
        break;
    case EControlKind::Tab: control = Wrap<CTabCtrl>(new wxNotebook(p.parent, p.id, p.pos, p.size)); break;
    case EControlKind::Progress: control = MakeProgress(p, c); break;
    case EControlKind::Tree: control = MakeTree(p, c); break;
    // Gets a bare window and the base wrapper, with no control-specific methods.
    case EControlKind::Custom:
        control = Wrap<CWnd>(new wxWindow(p.parent, p.id, p.pos, p.size, PlaceholderBorder(c)));
        break;
    }
    wxWindow* window = control->GetWx();
    if (c.HasStyle("disabled"))
        window->Disable();
    if (c.HasStyle("hidden"))
        window->Hide();
    return control;
}
