#include "xml/SchemaInt.h"

#include "base/CLocale.h"

#include <charconv>

CSchemaInt CSchemaInt::FromText(std::string_view text)
{
    return CSchemaInt(ParseIntClamped(text));
}

std::string CSchemaInt::ToString() const
{
    // The digits of "%li" without a formatted print: saving writes millions.
    char digits[16];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, m_value);
    return std::string(digits, end.ptr);
}
