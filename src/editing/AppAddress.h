#pragma once

#include "base/CString.h"

#include <optional>

// The addresses by which a previewed page speaks to the program: "app:"
// (in any case) followed by a command.
class CAppAddress {
public:
    // The command behind "app:", or nothing for any other address.
    static std::optional<CString> CommandOf(const CString& address);
};
