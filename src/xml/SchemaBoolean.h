#pragma once

#include "xml/SchemaType.h"

#include <string_view>

// A truth value, written "true" or "false".
class CSchemaBoolean : public CSchemaType {
public:
    CSchemaBoolean(bool value = false) : m_value(value) {}
    // A text is read with FromText; a pointer would silently become true.
    CSchemaBoolean(const char*) = delete;

    // True for exactly "true" or "1"; anything else is false.
    static CSchemaBoolean FromText(std::string_view text) { return CSchemaBoolean(text == "true" || text == "1"); }

    std::string ToString() const override { return m_value ? "true" : "false"; }
    bool Value() const { return m_value; }
    operator bool() const { return m_value; }

private:
    bool m_value;
};
