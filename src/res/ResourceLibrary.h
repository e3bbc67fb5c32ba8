#pragma once

#include "base/CString.h"
#include "base/MeterCharge.h"
#include "res/ResourceTypes.h"

#include <atomic>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

// A resource that a caller cannot do without is missing, or a library cannot
// be read. The message names the kind and the id ("string 62808", "dialog
// 130", "bitmap SORTCU"), or the file and the reason.
class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One language library loaded into memory: a ZIP archive (<Name>.lang) whose
// "resources.xml" lists strings, menus, toolbars, dialog templates and
// pictures by id (the format is described in runtime/language/README.md).
// Lookups come in two forms: Get* throws ResourceError for callers that
// cannot go on without the resource; Find* returns nullptr for callers that
// leave a text, control, bitmap or file empty, and each Find* that finds
// nothing is counted. A loaded library is never changed (but for that
// counter), so lookups are safe from any thread.
class CResourceLibrary {
public:
    // What a library may read in all: its XML files and every file its
    // resources name, a file named twice counted twice (it is inflated only
    // once). The bytes it holds are counted by the buffer meter.
    static constexpr size_t kMaxLibraryBytes = size_t{32} << 20;

    // Reads the archive at `path`. Throws ResourceError naming the file and
    // the reason when it cannot be opened, is not a regular file, holds
    // more than kMaxLibraryBytes or its content is not valid.
    static std::unique_ptr<CResourceLibrary> Load(const std::string& path);

    // Reads a library from files held in memory (archive entry name to
    // content), as Load does from an archive; `origin` names the library in
    // error messages and gives the name when "resources.xml" has none.
    static std::unique_ptr<CResourceLibrary> FromFiles(const std::map<std::string, std::string>& files,
                                                       const std::string& origin);

    const CString* FindString(int id) const;
    const CDialogTemplate* FindDialog(int id) const;
    const CMenuTemplate* FindMenu(int id) const;
    const CToolbarTemplate* FindToolbar(int id) const;
    // Kinds: "bitmap", "icon", "cursor", "gif", and raw data types such as
    // "XML"; kinds and names compare without regard to case.
    const CPictureResource* FindPicture(const std::string& kind, int id) const;
    const CPictureResource* FindPicture(const std::string& kind, const std::string& name) const;
    // The bytes of a data resource ("XML" 388) or of a picture of that kind.
    const std::string* FindData(const std::string& type, int id) const;

    const CString& GetString(int id) const;
    const CDialogTemplate& GetDialog(int id) const;
    const CMenuTemplate& GetMenu(int id) const;
    const CToolbarTemplate& GetToolbar(int id) const;
    const CPictureResource& GetPicture(const std::string& kind, int id) const;
    const CPictureResource& GetPicture(const std::string& kind, const std::string& name) const;
    const std::string& GetData(const std::string& type, int id) const;

    // The library's language name ("English").
    const CString& Name() const { return m_name; }
    // Every string, by id; for completeness checks.
    const std::map<int, CString>& Strings() const { return m_strings; }
    // How many quiet lookups (Find*, and so LoadResString) found nothing
    // since the library was read: a run that asks for a resource the library
    // lacks leaves a trace here though nothing failed.
    long QuietMissCount() const { return m_quietMisses.load(); }

private:
    template <typename T>
    const T* Counted(const T* found) const;
    const CPictureResource* LookUpPicture(const std::string& key) const;

    mutable std::atomic<long> m_quietMisses{0};
    CString m_name;
    std::map<int, CString> m_strings;
    std::map<int, CDialogTemplate> m_dialogs;
    std::map<int, CMenuTemplate> m_menus;
    std::map<int, CToolbarTemplate> m_toolbars;
    std::map<std::string, CPictureResource> m_pictures; // key "<kind>:<id or NAME>", kind in lower case
    CMeterCharge m_charge;                              // the bytes of the pictures and data

    friend class CResourceLibraryReader;
};

// The key under which a picture or data resource is stored: the kind in lower
// case, ':', and the decimal id or the name in upper case.
std::string ResourceKey(const std::string& kind, int id);
std::string ResourceKey(const std::string& kind, const std::string& name);

// The resource module: the one library that lookups without a library go to.
// Set once at start-up on the user-interface thread before any window exists
// (tests set their own); read from any thread afterwards. Setting it again
// destroys the previous library, so no other thread may be using it then.
void SetResourceModule(std::unique_ptr<CResourceLibrary> library);
const CResourceLibrary* GetResourceModule();

// Lookups in the resource module. LoadResString gives "" for a missing id or
// no module, as a missing string leaves a text empty.
CString LoadResString(int id);
