#pragma once

#include "ui/Edit.h"

#include <functional>
#include <optional>

// The in-place edit box of the property grid. While it is read-only over a
// dialog row's text, Delete asks the grid to clear the row's value (unless
// the box already shows the unset-value or no-file text) and shows the text
// the grid answers; the grid answers none when it leaves the row alone.
class CClearableEdit : public CEdit {
public:
    using ClearValue = std::function<std::optional<CString>()>;

    void SetClearValue(ClearValue clear) { m_clear = std::move(clear); }

protected:
    void OnKeyUp(unsigned key, unsigned repeat, unsigned flags) override;

private:
    ClearValue m_clear;
};
