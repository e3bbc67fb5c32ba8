/*
 * Picks out addresses that start with "app:" and returns the rest with its case unchanged; "app:"
 * alone gives an empty command, not nothing.
 */
#include "editing/AppAddress.h"

#include <cctype>

std::optional<CString> CAppAddress::CommandOf(const CString& address)
{
    static constexpr char kScheme[] = "app:";
    const std::string_view text = address.view();
    constexpr size_t length = sizeof(kScheme) - 1;
    if (text.size() < length)
        return std::nullopt;
    for (size_t i = 0; i < length; ++i) {
        // std::tolower is undefined for negative values, hence the cast.
        if (std::tolower(static_cast<unsigned char>(text[i])) != kScheme[i])
            return std::nullopt;
    }
    return CString(text.substr(length));
}
