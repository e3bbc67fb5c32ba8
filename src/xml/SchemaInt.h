#pragma once

#include "xml/SchemaType.h"

#include <string_view>

// A 32-bit signed integer, written in decimal ("%li" in the C locale).
class CSchemaInt : public CSchemaType {
public:
    CSchemaInt(int value = 0) : m_value(value) {}

    // Reads as atol does (leading blanks, a sign, the digits up to the first
    // other character; no digits gives 0), clamped to the int range.
    static CSchemaInt FromText(std::string_view text);

    std::string ToString() const override;
    int Value() const { return m_value; }
    operator int() const { return m_value; }

private:
    int m_value;
};
