#pragma once

#include "base/CString.h"
#include "services/LanguageEntry.h"

#include <vector>

class CLanguageMenu;

// Picks the language library at start-up, makes it the resource module, fills
// the language menu with the libraries found and records the user's choice in
// "language.ini" for the next start. Libraries are "<Name>.lang" files in the
// language folder; the table index of a language is its number in
// "language.ini" and in the language commands (2048 + index).
class CLanguageManager {
public:
    static constexpr int kFirstLanguageCommand = 2048;
    static constexpr int kLastLanguageCommand = 3048;
    static constexpr int kPlaceholderCommand = 32892;

    CLanguageManager();
    virtual ~CLanguageManager();
    CLanguageManager(const CLanguageManager&) = delete;
    CLanguageManager& operator=(const CLanguageManager&) = delete;

    void SetLanguageFolder(const CString& folder) { m_folder = folder; }
    const CString& GetLanguageFolder() const { return m_folder; }
    CString GetIniPath() const;

    int GetCount() const { return static_cast<int>(m_table.size()); }
    const CLanguageEntry& GetEntry(int index) const { return m_table.at(static_cast<size_t>(index)); }

    // The index of the entry of that name, ignoring ASCII case; -1 for none.
    int FindLanguage(const CString& name) const;
    // The library file name of the first entry of that language; English for none.
    CString FindDllForLcid(int primaryId, int subId) const;

    int ReadIniInt(const char* key) const;
    int ReadStartup() const { return ReadIniInt("startup"); }
    int ReadLastStartup() const { return ReadIniInt("laststartup"); }
    // Writes the value into "language.ini" atomically; false when it cannot.
    bool WriteIniInt(int value, const char* key) const;
    bool WriteStartup(int index) const { return WriteIniInt(index, "startup"); }
    bool WriteLastStartup(int index) const { return WriteIniInt(index, "laststartup"); }

    // Loads the chosen library (the user's locale when none is chosen),
    // falling back to English, and makes it the resource module. Without any
    // library it shows the EM060 box and returns false.
    bool LoadLanguage();
    bool LoadLanguageForLocale(CLanguageId userLocale);
    bool IsLoaded() const { return m_loaded; }

    // One item per library found whose title is a known language, in
    // alphabetical order, and the placeholder item removed. False when the
    // folder holds no library at all (the menu is left unchanged).
    bool BuildLanguageMenu(CLanguageMenu& menu) const;
    // Checks the item of the language chosen for the next start.
    bool CheckCurrentLanguage(CLanguageMenu& menu) const;
    // Records the chosen language for the next start; tells the user once
    // when it differs from the running one.
    bool OnLanguageCommand(int commandId) const;

private:
    std::vector<CLanguageEntry> m_table;
    CString m_folder;
    bool m_loaded = false;
};
