/*
 * Finds native widgets by walking GTK's widget tree and works out where they are on the screen.
 * The GTK functions are looked up by name in the running process, collected in one table and
 * reached through Api(). The public functions share a path: pick a starting widget, search the
 * mapped widgets below it, and convert the match with ScreenRect. Widget pointers are borrowed
 * from GTK and are not kept between calls.
 */
#include "tests/e2e/GtkGeometry.h"

#include <wx/toolbar.h>

#include <dlfcn.h>

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

// The few GTK, GDK and GLib types and functions used here, as the C
// library declares them.
struct GList {
    void* data;
    GList* next;
    GList* prev;
};
// GTK fills this through a pointer, so the four ints must keep this order and size.
struct GtkAllocation {
    int x;
    int y;
    int width;
    int height;
};
using GType = std::size_t;

template <class Function>
Function Symbol(const char* name)
{
    // Searches the libraries already loaded into the process. The caller's Function type is taken
    // on trust, so it has to agree with the C declaration.
    void* found = dlsym(RTLD_DEFAULT, name);
    if (!found)
        throw std::runtime_error(std::string("the GTK library has no ") + name);
    return reinterpret_cast<Function>(found);
}

// Each member is looked up as the object is built; one missing name throws, so a finished table
// has no null entries.
struct Gtk {
    GList* (*listToplevels)() = Symbol<GList* (*)()>("gtk_window_list_toplevels");
    GList* (*children)(void*) = Symbol<GList* (*)(void*)>("gtk_container_get_children");
    void (*freeList)(GList*) = Symbol<void (*)(GList*)>("g_list_free");
    int (*isA)(void*, GType) = Symbol<int (*)(void*, GType)>("g_type_check_instance_is_a");
    GType (*containerType)() = Symbol<GType (*)()>("gtk_container_get_type");
    GType (*menuItemType)() = Symbol<GType (*)()>("gtk_menu_item_get_type");
    GType (*toolbarType)() = Symbol<GType (*)()>("gtk_toolbar_get_type");
    GType (*fileChooserType)() = Symbol<GType (*)()>("gtk_file_chooser_get_type");
    int (*mapped)(void*) = Symbol<int (*)(void*)>("gtk_widget_get_mapped");
    void (*allocation)(void*, GtkAllocation*) = Symbol<void (*)(void*, GtkAllocation*)>("gtk_widget_get_allocation");
    void* (*toplevel)(void*) = Symbol<void* (*)(void*)>("gtk_widget_get_toplevel");
    int (*translate)(void*, void*, int, int, int*,
                     int*) = Symbol<int (*)(void*, void*, int, int, int*, int*)>("gtk_widget_translate_coordinates");
    void* (*window)(void*) = Symbol<void* (*)(void*)>("gtk_widget_get_window");
    int (*origin)(void*, int*, int*) = Symbol<int (*)(void*, int*, int*)>("gdk_window_get_origin");
    const char* (*menuLabel)(void*) = Symbol<const char* (*)(void*)>("gtk_menu_item_get_label");
};

const Gtk& Api()
{
    // Built on first use. If a lookup throws, the table stays unbuilt and the next call tries
    // again.
    static const Gtk gtk;
    return gtk;
}

std::vector<void*> Items(GList* list)
{
    std::vector<void*> items;
    for (GList* link = list; link; link = link->next)
        items.push_back(link->data);
    // Frees the list's links but not the widgets, which still belong to GTK.
    Api().freeList(list);
    return items;
}

std::vector<void*> Children(void* widget)
{
    // Asking a widget that is no container for its children is an error in GTK, so the type is
    // checked first.
    return Api().isA(widget, Api().containerType()) ? Items(Api().children(widget)) : std::vector<void*>{};
}

std::optional<wxRect> ScreenRect(void* widget)
{
    const Gtk& gtk = Api();
    if (!gtk.mapped(widget))
        return std::nullopt;
    void* top = gtk.toplevel(widget);
    int x = 0;
    int y = 0;
    int originX = 0;
    int originY = 0;
    if (!gtk.translate(widget, top, 0, 0, &x, &y) || !gtk.window(top))
        return std::nullopt;
    // The widget's corner within its top-level window is added to that window's origin on the
    // screen: (8, 30) in a window at (100, 50) gives (108, 80). From the allocation only the size
    // is used, as its position is not a screen position.
    gtk.origin(gtk.window(top), &originX, &originY);
    GtkAllocation size{};
    gtk.allocation(widget, &size);
    return wxRect(originX + x, originY + y, size.width, size.height);
}

std::string WithoutMnemonics(const char* label)
{
    std::string text;
    for (const char* c = label; c && *c; ++c) {
        // "_File" becomes "File". Every mark is dropped, so a label asked for must not contain
        // one; a null label gives an empty text.
        if (*c != '_' && *c != '&')
            text += *c;
    }
    return text;
}

// Depth first through the shown widgets below `widget`.
void* FindShown(void* widget, const std::function<bool(void*)>& match)
{
    // A widget that is not mapped ends the search of its whole branch, so items of closed menus
    // are not found.
    if (!Api().mapped(widget))
        return nullptr;
    if (match(widget))
        return widget;
    for (void* child : Children(widget)) {
        if (void* found = FindShown(child, match))
            return found;
    }
    return nullptr;
}

} // namespace

namespace e2e {

std::optional<wxRect> ShownMenuItem(const std::string& label)
{
    const Gtk& gtk = Api();
    const auto isItem = [&](void* widget) {
        return gtk.isA(widget, gtk.menuItemType()) && WithoutMnemonics(gtk.menuLabel(widget)) == label;
    };
    // An open menu has a top-level window of its own, so the search covers all of them and not
    // just the main window.
    for (void* top : Items(gtk.listToplevels())) {
        if (void* item = FindShown(top, isItem))
            return ScreenRect(item);
    }
    return std::nullopt;
}

std::optional<wxRect> ToolRect(wxToolBar& bar, int index)
{
    const Gtk& gtk = Api();
    // The search starts at the handle itself, so it works whether that is the GTK tool bar or a
    // container around it.
    void* toolbar = FindShown(bar.GetHandle(), [&](void* widget) { return gtk.isA(widget, gtk.toolbarType()) != 0; });
    if (!toolbar)
        return std::nullopt;
    const std::vector<void*> tools = Children(toolbar);
    if (index < 0 || index >= static_cast<int>(tools.size()))
        return std::nullopt;
    return ScreenRect(tools[index]);
}

bool FileChooserShowing()
{
    const Gtk& gtk = Api();
    for (void* top : Items(gtk.listToplevels())) {
        // The file chooser is an interface in GTK, and the type check accepts a dialog that
        // implements it.
        if (gtk.mapped(top) && gtk.isA(top, gtk.fileChooserType()))
            return true;
    }
    return false;
}

} // namespace e2e
