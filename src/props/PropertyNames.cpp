#include "props/PropertyNames.h"

#include "res/StringIds.h"
#include "services/PlaceholderText.h"

CString NameOrDefault(const CString& text)
{
    return text.IsEmpty() ? PlaceholderText(IDS_UNSET_VALUE) : text;
}

CString DefaultToEmpty(const CString& text)
{
    return text == PlaceholderText(IDS_UNSET_VALUE) ? CString() : text;
}

CString ReferenceDisplayName(const CString& linkText, int linkKind, const CString& secondText,
                             const std::function<CString(const CString&)>& sceneName)
{
    constexpr int kLinkToFile = 2;
    if (linkKind == kLinkToFile) {
        return NameOrDefault(secondText);
    }
    return NameOrDefault(sceneName ? sceneName(linkText) : CString());
}
