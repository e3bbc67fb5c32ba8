#pragma once

#include "base/CString.h"

#include <vector>

// The skins the new-project wizard offers: entry 0 is the blank skin (the
// empty-project template alone), then every skin file "*.sk" of the skin
// folder by its title, sorted by name so that the list is the same on every
// run whatever order the folder is read in.
class CWizardSkinList {
public:
    static constexpr int kBlankSkin = 0;

    CWizardSkinList(const CString& skinFolder, const CString& blankName);

    int GetCount() const { return static_cast<int>(m_entries.size()); }
    // The text of entry `index`; empty for no entry.
    CString GetEntry(int index) const;
    bool IsBlank(int index) const { return index == kBlankSkin; }
    // The skin file of the entry; empty for the blank skin and for no entry.
    CString GetSkinPath(int index) const;
    // The snapshot shown for the entry ("_PREVIEW.SKP" in the skin's image
    // folder); empty for the blank skin and for no entry.
    CString GetPreviewPath(int index) const;

private:
    struct CEntry {
        CString title;
        CString path;
    };
    const CEntry* Find(int index) const;

    std::vector<CEntry> m_entries;
};
