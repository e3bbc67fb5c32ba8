/*
 * Chooses a language library by a stored index or by the user's locale, installs it as the
 * resource module and offers the others in a menu. The table filled in the constructor links the
 * parts: its row order gives the numbers kept in the ini file and the command ids of the menu. The
 * language folder has to be set before loading, filling the menu or touching the ini file, because
 * their paths are built from it. Loading writes both ini keys, a menu command only "startup", so
 * differing values mean a choice that is not running yet.
 */
#include "services/LanguageManager.h"

#include "base/AtomicFileWriter.h"
#include "base/CLocale.h"
#include "base/FileError.h"
#include "base/RegularFile.h"
#include "base/ShellPath.h"
#include "res/ResourceLibrary.h"
#include "services/LanguageMenu.h"
#include "services/MessageBoxes.h"
#include "services/ServiceStringIds.h"
#include "services/UserLocale.h"

#include <glib.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace {

constexpr const char* kIniName = "language.ini";
constexpr const char* kSection = "startup";
constexpr const char* kLibraryExtension = ".lang";
constexpr const char* kEnglishLibrary = "English.lang";

struct KeyFileDeleter {
    void operator()(GKeyFile* file) const { g_key_file_free(file); }
};
using KeyFilePtr = std::unique_ptr<GKeyFile, KeyFileDeleter>;

struct GFreeDeleter {
    void operator()(gchar* text) const { g_free(text); }
};

// "language.ini" holds two numbers; anything larger is no such file.
constexpr std::uint64_t kMaxIniBytes = 64 * 1024;

// Reads "language.ini"; a missing or unreadable file gives an empty one, as
// does anything but a small regular file (a FIFO would hold the open).
KeyFilePtr LoadIni(const CString& path)
{
    KeyFilePtr file(g_key_file_new());
    try {
        const std::string text = ReadWholeFile(path.str(), kMaxIniBytes);
        // Comments are kept because WriteIniInt writes the loaded content back as the whole file.
        g_key_file_load_from_data(file.get(), text.data(), text.size(), G_KEY_FILE_KEEP_COMMENTS, nullptr);
    } catch (const FileError&) {
    }
    return file;
}

// Gives null both for a missing file and for a load that throws ResourceError, so
// LoadLanguageForLocale has a single case in which to go on to English.
std::unique_ptr<CResourceLibrary> TryLoad(const CString& path)
{
    if (!PathIsExistingFile(path))
        return nullptr;
    try {
        return CResourceLibrary::Load(path.str());
    } catch (const ResourceError&) {
        return nullptr;
    }
}

// Undoes the appending of the extension: "German.lang" in any folder gives "German", which
// FindLanguage can look up.
CString FileTitle(const CString& path)
{
    CString name = PathStripPath(path);
    int dot = name.ReverseFind('.');
    return dot < 0 ? name : name.Left(dot);
}

} // namespace

CLanguageManager::CLanguageManager()
{
    // The row order is stored data: "language.ini" keeps row numbers, so inserting, removing or
    // moving a row changes what a saved number means. Korean, for example, is row 3 and has the
    // command 2048 + 3 = 2051. New rows belong at the end.
    static const struct {
        const char* name;
        int primary;
        int sub;
    } kTable[] = {
        {"Afrikaans", 54, 0},
        {"Konkant", 87, 0},
        {"Albanian", 28, 0},
        {"Korean", 18, 0},
        {"Arabic", 1, 0},
        {"Latvian", 38, 0},
        {"Armenian", 43, 0},
        {"Lithuanian", 39, 0},
        {"Assamese", 77, 0},
        {"Macedonian", 47, 0},
        {"Azeri", 44, 0},
        {"Malay", 62, 0},
        {"Basque", 45, 0},
        {"Malayalam", 76, 0},
        {"Belarusian", 35, 0},
        {"Manipuri", 88, 0},
        {"Bengali", 69, 0},
        {"Marathi", 78, 0},
        {"Bulgarian", 2, 0},
        {"Nepali", 97, 0},
        {"Catalan", 3, 0},
        {"Neutral", 0, 0},
        {"Traditional Chinese", 4, 1},
        {"Simplified Chinese", 4, 2},
        {"Norwegian", 20, 0},
        {"Croatian", 26, 0},
        {"Orika", 72, 0},
        {"Czech", 5, 0},
        {"Polish", 21, 0},
        {"Danish", 6, 0},
        {"Portuguese", 22, 0},
        {"Dutch", 19, 0},
        {"Punjabi", 70, 0},
        {"English", 9, 0},
        {"Romanian", 24, 0},
        {"Estonian", 37, 0},
        {"Russian", 25, 0},
        {"Faeroese", 56, 0},
        {"Sanskrit", 79, 0},
        {"Farsi", 41, 0},
        {"Serbian", 26, 0},
        {"Finnish", 11, 0},
        {"Sindhi", 89, 0},
        {"French", 12, 0},
        {"Slovak", 27, 0},
        {"Georgian", 55, 0},
        {"Slovenian", 36, 0},
        {"German", 7, 0},
        {"Spanish", 10, 0},
        {"Greek", 8, 0},
        {"Swahili", 65, 0},
        {"Gujarati", 71, 0},
        {"Swedish", 29, 0},
        {"Hebrew", 13, 0},
        {"Tamil", 73, 0},
        {"Hindi", 57, 0},
        {"Tatar", 68, 0},
        {"Hungarian", 14, 0},
        {"Telugu", 74, 0},
        {"Icelandic", 15, 0},
        {"Thai", 30, 0},
        {"Indonesian", 33, 0},
        {"Turkish", 31, 0},
        {"Italian", 16, 0},
        {"Japanese", 17, 0},
        {"Urdu", 32, 0},
        {"Kannada", 75, 0},
        {"Uzbek", 67, 0},
        {"Kashmiri", 96, 0},
        {"Vietnamese", 42, 0},
        {"Kazak", 63, 0},
    };
    for (const auto& row : kTable) {
        m_table.push_back({row.primary, row.sub, row.name});
    }
}

CLanguageManager::~CLanguageManager()
{
    // The resource module is shared beyond this object, so a manager that never loaded a library
    // leaves the current module alone.
    if (m_loaded) {
        SetResourceModule(nullptr);
    }
}

CString CLanguageManager::GetIniPath() const
{
    return PathCombine(m_folder, kIniName);
}

int CLanguageManager::FindLanguage(const CString& name) const
{
    for (int i = 0; i < GetCount(); ++i) {
        if (m_table[static_cast<size_t>(i)].name.CompareNoCase(name) == 0)
            return i;
    }
    return -1;
}

CString CLanguageManager::FindDllForLcid(int primaryId, int subId) const
{
    for (const auto& entry : m_table) {
        // A sub-language of 0 in the row matches any. So (9, 2) finds English by its primary id,
        // (4, 2) passes over Traditional Chinese and takes Simplified Chinese, and (4, 3) matches
        // neither row and ends at the English default.
        if (entry.primaryId == primaryId && (entry.subId == 0 || entry.subId == subId)) {
            return entry.name + kLibraryExtension;
        }
    }
    return kEnglishLibrary;
}

// Reads the file anew on each call, so a value just written is seen at once. A missing file,
// section or key gives -1, which LoadLanguageForLocale takes as no choice made.
int CLanguageManager::ReadIniInt(const char* key) const
{
    KeyFilePtr file = LoadIni(GetIniPath());
    std::unique_ptr<gchar, GFreeDeleter> value(g_key_file_get_value(file.get(), kSection, key, nullptr));
    if (!value)
        return -1;
    return ParseIntClamped(value.get());
}

bool CLanguageManager::WriteIniInt(int value, const char* key) const
{
    CString path = GetIniPath();
    // The present content is loaded first so that changing one key keeps the other one.
    KeyFilePtr file = LoadIni(path);
    CString text;
    text.Format("%d", value);
    g_key_file_set_value(file.get(), kSection, key, text.GetString());
    gsize length = 0;
    std::unique_ptr<gchar, GFreeDeleter> data(g_key_file_to_data(file.get(), &length, nullptr));
    try {
        WriteFileAtomically(path.str(), std::string_view(data.get(), length));
        return true;
    } catch (const FileError&) {
        return false;
    }
}

bool CLanguageManager::LoadLanguage()
{
    return LoadLanguageForLocale(UserDefaultLanguageId());
}

bool CLanguageManager::LoadLanguageForLocale(CLanguageId userLocale)
{
    int index = ReadStartup();
    CString fileName;
    // Only -1 lets the locale decide. Any other number outside the table, such as 500, selects
    // English, which keeps the index into m_table in range.
    if (index == -1) {
        fileName = FindDllForLcid(userLocale.primaryId, userLocale.subId);
    } else if (index < 0 || index >= GetCount()) {
        fileName = kEnglishLibrary;
    } else {
        fileName = m_table[static_cast<size_t>(index)].name + kLibraryExtension;
    }

    CString path = PathCombine(m_folder, fileName);
    std::unique_ptr<CResourceLibrary> library = TryLoad(path);
    if (!library) {
        // The path changes together with the library, because the title recorded below is taken
        // from it. If German.lang cannot be loaded, the index of English is what gets written.
        path = PathCombine(m_folder, kEnglishLibrary);
        library = TryLoad(path);
    }
    if (!library) {
        ShowLanguageLibraryMissingMessage();
        return false;
    }
    SetResourceModule(std::move(library));
    m_loaded = true;
    int loaded = FindLanguage(FileTitle(path));
    // Both keys receive the index of the library really loaded, so OnLanguageCommand reports no
    // change until another language is picked.
    WriteStartup(loaded);
    WriteLastStartup(loaded);
    return true;
}

bool CLanguageManager::BuildLanguageMenu(CLanguageMenu& menu) const
{
    std::vector<CString> titles;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception, and the function returns false with the menu untouched.
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.str(), ec)) {
        if (entry.path().extension() == kLibraryExtension && !entry.is_directory(ec)) {
            titles.emplace_back(entry.path().stem().string());
        }
    }
    if (titles.empty())
        return false;
    // Each item goes in at the top, so the last one inserted comes first:
    // inserting in descending order lists the languages alphabetically.
    std::sort(titles.begin(), titles.end(), [](const CString& a, const CString& b) { return a.CompareNoCase(b) > 0; });
    for (const auto& title : titles) {
        int index = FindLanguage(title);
        // A library whose title is not in the table has no index and therefore no command id, so
        // it gets no item. It still counts as found, and the placeholder goes.
        if (index != -1) {
            menu.InsertItem(0, kFirstLanguageCommand + index, title);
        }
    }
    menu.RemoveItem(kPlaceholderCommand);
    return true;
}

bool CLanguageManager::CheckCurrentLanguage(CLanguageMenu& menu) const
{
    // Without a stored choice the id is 2048 - 1 = 2047, just below the range of the language
    // commands.
    return menu.CheckItem(kFirstLanguageCommand + ReadStartup());
}

bool CLanguageManager::OnLanguageCommand(int commandId) const
{
    int index = commandId - kFirstLanguageCommand;
    // Compared with the language running now, not with the last choice: going back to the running
    // language after picking another is recorded without a message.
    bool changed = index != ReadLastStartup();
    WriteStartup(index);
    if (changed) {
        ShowMessageBox(IDS_LANGUAGE_CHANGED_CAPTION, IDS_LANGUAGE_CHANGED_TEXT, mb::ICONINFORMATION);
    }
    return true;
}
