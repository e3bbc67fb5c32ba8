#pragma once

#include "props/PropValue.h"

// A text: typed in place, or shown beside a dialog button (a path, a font's
// row, a link's reference).
class CPropTextValue : public CPropValue {
public:
    explicit CPropTextValue(const CString& text, int dialogKind = 0) : m_text(text) { SetDialogKind(dialogKind); }

    void SetText(const CString& text) override { m_text = text; }
    CString GetText() const override { return m_text; }

private:
    CString m_text;
};
