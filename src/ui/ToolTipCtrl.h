#pragma once

#include "base/CString.h"

#include <utility>
#include <vector>

class CWnd;

// Tips for the controls of a window: each control shows its text while
// the pointer rests on it, as long as the tips are active.
class CToolTipCtrl {
public:
    bool Create(CWnd* parent);
    void Activate(bool active);
    bool AddTool(CWnd* control, const CString& text);
    // The tip text is string `stringId` of the resource source.
    bool AddTool(CWnd* control, int stringId);

private:
    void Apply(CWnd* control, const CString& text) const;

    CWnd* m_parent = nullptr;
    bool m_active = true;
    std::vector<std::pair<CWnd*, CString>> m_tools;
};
