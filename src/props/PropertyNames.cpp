/*
 * Swaps an empty reference for the unset-value text on display, and that text for an empty one on
 * the way back.
 */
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

CString ReferenceDisplayName(const CString& linkText, EActionKind linkKind, const CString& secondText,
                             const std::function<CString(const CString&)>& sceneName)
{
    if (linkKind == EActionKind::WebAddress) {
        return NameOrDefault(secondText);
    }
    // A missing sceneName counts as an empty name, since calling an empty std::function would
    // throw.
    return NameOrDefault(sceneName ? sceneName(linkText) : CString());
}
