#pragma once

#include "props/PropValue.h"

// An integer: a number or a colour. Its text is empty (colour rows draw a
// swatch); a text sets it as atoi reads it.
class CPropIntValue : public CPropValue {
public:
    explicit CPropIntValue(int value) : m_value(value) {}

    void SetText(const CString& text) override;
    void SetInt(int value) override { m_value = value; }
    int GetInt() const override { return m_value; }

private:
    int m_value;
};
