#pragma once

#include "base/CString.h"

#include <optional>

// What update handlers ask of one command's user-interface items (a menu
// item, a tool-bar button). The caller applies the recorded state to the
// item after the route has run.
class CCmdUI {
public:
    explicit CCmdUI(int id) : m_nID(id) {}

    void Enable(bool enable = true) { m_enabled = enable; }
    void SetCheck(int check = 1) { m_checked = check != 0; }
    void SetText(const CString& text) { m_text = text; }

    int GetID() const { return m_nID; }
    const std::optional<bool>& Enabled() const { return m_enabled; }
    const std::optional<bool>& Checked() const { return m_checked; }
    const std::optional<CString>& Text() const { return m_text; }

    const int m_nID;

private:
    std::optional<bool> m_enabled;
    std::optional<bool> m_checked;
    std::optional<CString> m_text;
};
