/*
 * Passes element text through without parsing or formatting it, so ToString gives back what
 * FromText took.
 */
#pragma once

#include "xml/SchemaType.h"

#include <string>
#include <string_view>

// A text value, stored unchanged (UTF-8, as CString holds it).
class CSchemaString : public CSchemaType {
public:
    CSchemaString() = default;
    CSchemaString(std::string text) : m_text(std::move(text)) {}
    // A null pointer becomes the empty text, because std::string must not be built from null.
    CSchemaString(const char* text) : m_text(text ? text : "") {}
    CSchemaString(const CString& text) : m_text(text.str()) {}

    static CSchemaString FromText(std::string_view text) { return CSchemaString(std::string(text)); }

    std::string ToString() const override { return m_text; }
    operator CString() const { return CString(m_text); }

private:
    std::string m_text;
};
