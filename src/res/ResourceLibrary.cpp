/*
 * Answers lookups in a loaded language library and holds the one library that lookups without a
 * library use. Load and FromFiles wrap an archive or a map of files in a function that hands out
 * contents by name, and CResourceLibraryReader builds the library through it. The Find and Get
 * methods search the same maps; the quiet form passes its result through Counted, the strict form
 * through Required, which throws.
 */
#include "res/ResourceLibrary.h"

#include "res/ResourceLibraryReader.h"
#include "res/ZipArchiveReader.h"

#include <atomic>

namespace {

// The pointer stays valid as long as the library lives, since map elements do not move and a
// loaded library is not changed.
template <typename Map, typename Key>
const typename Map::mapped_type* FindIn(const Map& map, const Key& key)
{
    auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

// Returns the stored element itself, not a copy, or throws with a text such as "string 7 is
// missing from the language library English".
template <typename T>
const T& Required(const T* found, const std::string& what, const CString& library)
{
    if (!found)
        throw ResourceError(what + " is missing from the language library " + library.str());
    return *found;
}

} // namespace

// Ids and names share one key space: kind "Bitmap" with id 130 gives "bitmap:130", and so does the
// name "130".
std::string ResourceKey(const std::string& kind, int id)
{
    return CString(kind).MakeLower().str() + ":" + std::to_string(id);
}

// "Bitmap" and "sortcu" give "bitmap:SORTCU". The reader stores under the keys built here, so
// storing and finding stay in step.
std::string ResourceKey(const std::string& kind, const std::string& name)
{
    return CString(kind).MakeLower().str() + ":" + CString(name).MakeUpper().str();
}

std::unique_ptr<CResourceLibrary> CResourceLibrary::Load(const std::string& path)
{
    CZipArchiveReader archive(path);
    // Capturing the archive by reference holds because Read is finished before the archive goes
    // out of scope.
    auto source = [&archive](const std::string& name, size_t maxSize) { return archive.ReadEntry(name, maxSize); };
    return CResourceLibraryReader(source, path).Read();
}

std::unique_ptr<CResourceLibrary> CResourceLibrary::FromFiles(const std::map<std::string, std::string>& files,
                                                              const std::string& origin)
{
    // The size limit goes unused here; the reader still charges what it receives against
    // kMaxLibraryBytes.
    auto source = [&files](const std::string& name, size_t) -> std::optional<std::string> {
        auto found = files.find(name);
        if (found == files.end())
            return std::nullopt;
        return found->second;
    };
    return CResourceLibraryReader(source, origin).Read();
}

// Passes the pointer through and counts a null one. The counter is mutable and atomic, so const
// lookups on several threads can raise it.
template <typename T>
const T* CResourceLibrary::Counted(const T* found) const
{
    if (!found)
        ++m_quietMisses;
    return found;
}

// Does not count misses, so GetPicture can throw without also recording a quiet miss.
const CPictureResource* CResourceLibrary::LookUpPicture(const std::string& key) const
{
    return FindIn(m_pictures, key);
}

const CString* CResourceLibrary::FindString(int id) const
{
    return Counted(FindIn(m_strings, id));
}
const CDialogTemplate* CResourceLibrary::FindDialog(int id) const
{
    return Counted(FindIn(m_dialogs, id));
}
const CMenuTemplate* CResourceLibrary::FindMenu(int id) const
{
    return Counted(FindIn(m_menus, id));
}
const CToolbarTemplate* CResourceLibrary::FindToolbar(int id) const
{
    return Counted(FindIn(m_toolbars, id));
}

const CPictureResource* CResourceLibrary::FindPicture(const std::string& kind, int id) const
{
    return Counted(LookUpPicture(ResourceKey(kind, id)));
}

const CPictureResource* CResourceLibrary::FindPicture(const std::string& kind, const std::string& name) const
{
    return Counted(LookUpPicture(ResourceKey(kind, name)));
}

const std::string* CResourceLibrary::FindData(const std::string& type, int id) const
{
    // FindPicture has already counted a miss, so it is not counted again here.
    const CPictureResource* found = FindPicture(type, id);
    return found ? &found->bytes : nullptr;
}

const CString& CResourceLibrary::GetString(int id) const
{
    return Required(FindIn(m_strings, id), "string " + std::to_string(id), m_name);
}

const CDialogTemplate& CResourceLibrary::GetDialog(int id) const
{
    return Required(FindIn(m_dialogs, id), "dialog " + std::to_string(id), m_name);
}

const CMenuTemplate& CResourceLibrary::GetMenu(int id) const
{
    return Required(FindIn(m_menus, id), "menu " + std::to_string(id), m_name);
}

const CToolbarTemplate& CResourceLibrary::GetToolbar(int id) const
{
    return Required(FindIn(m_toolbars, id), "toolbar " + std::to_string(id), m_name);
}

const CPictureResource& CResourceLibrary::GetPicture(const std::string& kind, int id) const
{
    return Required(LookUpPicture(ResourceKey(kind, id)), kind + " " + std::to_string(id), m_name);
}

const CPictureResource& CResourceLibrary::GetPicture(const std::string& kind, const std::string& name) const
{
    return Required(LookUpPicture(ResourceKey(kind, name)), kind + " " + name, m_name);
}

const std::string& CResourceLibrary::GetData(const std::string& type, int id) const
{
    return GetPicture(type, id).bytes;
}

namespace {

// The owner of the module and the pointer that readers on any thread load.
std::unique_ptr<CResourceLibrary>& ModuleOwner()
{
    static std::unique_ptr<CResourceLibrary> owner;
    return owner;
}

std::atomic<const CResourceLibrary*> g_module{nullptr};

} // namespace

void SetResourceModule(std::unique_ptr<CResourceLibrary> library)
{
    // The new pointer is published before the assignment destroys the previous library; in the
    // other order g_module would for a moment point at a destroyed one.
    g_module.store(library.get());
    ModuleOwner() = std::move(library);
}

const CResourceLibrary* GetResourceModule()
{
    return g_module.load();
}

CString LoadResString(int id)
{
    // The pointer is loaded once, so the null test and the lookup concern the same library.
    const CResourceLibrary* module = GetResourceModule();
    const CString* text = module ? module->FindString(id) : nullptr;
    return text ? *text : CString();
}
