/*
 * Tests write entries straight into the public maps, and the lookups registered through the scope
 * member read those maps at the moment of the call, so entries may be added after construction.
 * Picture lookups by id and by name meet in one string key, and a miss gives null. Png supplies
 * encoded bytes for such an entry.
 */
#pragma once

// A resource source that the window tests fill with templates and
// pictures of their own, installed for the life of the object.
#include "ui/ResourceSource.h"

#include <wx/image.h>
#include <wx/mstream.h>

#include <map>
#include <string>

class CTestResources : public CResourceSource {
public:
    CTestResources() = default;

    std::map<int, CString> strings;
    std::map<int, CDialogTemplate> dialogs;
    std::map<int, CMenuTemplate> menus;
    std::map<int, CToolbarTemplate> toolbars;
    std::map<std::string, CPictureResource> pictures; // "<kind>:<id or name>"

    const CString* FindString(int id) const override { return Find(strings, id); }
    const CDialogTemplate* FindDialog(int id) const override { return Find(dialogs, id); }
    const CMenuTemplate* FindMenu(int id) const override { return Find(menus, id); }
    const CToolbarTemplate* FindToolbar(int id) const override { return Find(toolbars, id); }
    const CPictureResource* FindPicture(const std::string& kind, int id) const override
    {
        // The id becomes decimal text, so id 278 of kind "cursor" finds the entry stored under
        // "cursor:278".
        return FindPicture(kind, std::to_string(id));
    }
    const CPictureResource* FindPicture(const std::string& kind, const std::string& name) const override
    {
        return Find(pictures, kind + ":" + name);
    }

    // PNG bytes of a width x height picture of one colour.
    static std::string Png(int width, int height, unsigned char r, unsigned char g, unsigned char b)
    {
        // wxImage takes ownership of the handler and keeps it for the whole process, so it is
        // added on the first call only.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        wxImage image(width, height);
        image.SetRGB(wxRect(0, 0, width, height), r, g, b);
        wxMemoryOutputStream out;
        image.SaveFile(out, wxBITMAP_TYPE_PNG);
        std::string bytes(out.GetSize(), '\0');
        out.CopyTo(bytes.data(), bytes.size());
        return bytes;
    }

private:
    // The result points into the map: adding other entries leaves it good, erasing its entry ends
    // it.
    template <typename Map, typename Key>
    static const typename Map::mapped_type* Find(const Map& map, const Key& key)
    {
        auto found = map.find(key);
        return found == map.end() ? nullptr : &found->second;
    }

    // Declared last, so it registers once the maps exist and unregisters before they are
    // destroyed.
    CScopedResourceSource m_scope{*this};
};
