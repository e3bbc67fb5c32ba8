#include "editing/WizardSkinList.h"

#include "projectfiles/SkinCopyFolder.h"
#include "projectfiles/SkinFile.h"
#include "services/PathUtilities.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

bool IsSkinFileName(const CString& name)
{
    const int length = name.GetLength();
    return length > 3 && name.Right(3).CompareNoCase(".sk") == 0;
}

} // namespace

CWizardSkinList::CWizardSkinList(const CString& skinFolder, const CString& blankName)
{
    std::vector<CEntry> skins;
    std::error_code ec;
    for (const auto& item : std::filesystem::directory_iterator(skinFolder.str(), ec)) {
        const CString name(item.path().filename().string());
        if (IsSkinFileName(name) && item.is_regular_file(ec))
            skins.push_back({GetFileTitlePart(name), JoinPath(skinFolder, name)});
    }
    std::sort(skins.begin(), skins.end(), [](const CEntry& a, const CEntry& b) {
        const int order = a.title.CompareNoCase(b.title);
        return order != 0 ? order < 0 : a.title < b.title;
    });
    m_entries.push_back({blankName, CString()});
    m_entries.insert(m_entries.end(), skins.begin(), skins.end());
}

const CWizardSkinList::CEntry* CWizardSkinList::Find(int index) const
{
    return index >= 0 && index < GetCount() ? &m_entries[static_cast<size_t>(index)] : nullptr;
}

CString CWizardSkinList::GetEntry(int index) const
{
    const CEntry* entry = Find(index);
    return entry ? entry->title : CString();
}

CString CWizardSkinList::GetSkinPath(int index) const
{
    const CEntry* entry = Find(index);
    return entry ? entry->path : CString();
}

CString CWizardSkinList::GetPreviewPath(int index) const
{
    const CString skin = GetSkinPath(index);
    return skin.IsEmpty() ? CString() : JoinPath(SkinCopyFolder(skin), kSkinPreviewName);
}
