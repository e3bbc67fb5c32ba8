#pragma once

#include "base/CString.h"
#include "base/Point.h"
#include "base/Rect.h"
#include "base/Size.h"

#include <set>
#include <string>
#include <vector>

// What a language library holds, as plain values. A library answers lookups
// by numeric id; named resources ("SORTCU") are looked up by name.

enum class EControlKind {
    PushButton,
    BitmapButton, // four states: up, down, focused, disabled
    Static,       // static text
    Picture,      // a static picture or frame; also a placeholder rectangle
    GroupBox,
    Edit,
    ListBox,
    ComboBox, // drop-down list
    ListView, // report list with icons
    TrackBar,
    ScrollBar,
    CheckBox,
    RadioButton,
    Tab,
    Progress,
    Tree,
    Custom, // a placeholder whose window the owner creates
};

// One control of a dialog template. Rectangles are pixels on the template's
// own layout. Styles are lower-case names such as "multiline", "readonly",
// "password", "number", "vscroll", "hscroll", "sort", "multiselect",
// "noselect", "border", "group", "default", "disabled", "hidden", "vertical",
// "autohscroll", "ownerdraw", "center", "right", "notify".
struct CControlTemplate {
    int id = 0;
    EControlKind kind = EControlKind::Static;
    CRect rect;
    CString text;
    std::set<std::string> styles;
    std::vector<CString> items; // initial list or combo items
    bool HasStyle(const char* name) const { return styles.count(name) != 0; }
};

struct CDialogTemplate {
    int id = 0;
    CString caption;
    CSize size;                   // client size in pixels
    std::set<std::string> styles; // "child", "popup", "caption", "sysmenu", "vscroll", "hscroll"
    std::vector<CControlTemplate> controls;
    const CControlTemplate* FindControl(int controlId) const
    {
        for (const auto& c : controls) {
            if (c.id == controlId)
                return &c;
        }
        return nullptr;
    }
};

struct CMenuItemTemplate {
    int commandId = 0; // 0 for a separator or a sub-menu
    CString text;      // "&" marks the mnemonic; "\t" separates the accelerator text
    bool separator = false;
    bool checked = false;
    bool grayed = false;
    std::vector<CMenuItemTemplate> subItems; // non-empty for a sub-menu
    bool IsSubMenu() const { return !subItems.empty(); }
};

struct CMenuTemplate {
    int id = 0;
    std::vector<CMenuItemTemplate> items; // the menu bar's entries (or a popup's items)
};

struct CToolbarButtonTemplate {
    int commandId = 0; // 0 marks a separator
    CString text;      // button text; empty for none
};

struct CToolbarTemplate {
    int id = 0;
    CSize buttonSize; // size of one button picture in the bitmaps
    std::vector<CToolbarButtonTemplate> buttons;
    std::vector<int> bitmapIds; // the image strips (normal, hot, disabled), as the owner uses them
};

// A picture resource: the encoded bytes of its file (PNG, GIF, BMP or JPEG;
// decoding is the codecs' work).
struct CPictureResource {
    std::string bytes;
    CPoint hotSpot; // cursors only
};
