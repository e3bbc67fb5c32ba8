#pragma once

#include "props/PropValue.h"

// A number (a position or a size), shown and typed in decimal.
class CPropLongValue : public CPropValue {
public:
    explicit CPropLongValue(long value) : m_value(value) {}

    long GetNumber() const override { return m_value; }
    // As atol reads the text: digits after blanks and a sign; none gives 0.
    void SetText(const CString& text) override;
    CString GetText() const override;

private:
    long m_value;
};
