#pragma once

#include "xml/SchemaType.h"

#include <string_view>

// A single-precision number, written with "%G" in the C locale (six
// significant digits, exponent form for large and small magnitudes).
class CSchemaFloat : public CSchemaType {
public:
    CSchemaFloat(float value = 0) : m_value(value) {}

    // Reads the leading number as strtod does in the C locale (none gives 0)
    // and narrows it to float, clamped to the float range.
    static CSchemaFloat FromText(std::string_view text);

    std::string ToString() const override;
    float Value() const { return m_value; }
    operator float() const { return m_value; }

private:
    float m_value;
};
