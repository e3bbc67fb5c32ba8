/*
 * Converts float values to and from element text through the shared C-locale helpers.
 */
#include "xml/SchemaFloat.h"

#include "base/CLocale.h"

CSchemaFloat CSchemaFloat::FromText(std::string_view text)
{
    return CSchemaFloat(NarrowToFloat(ParseDoubleC(text)));
}

std::string CSchemaFloat::ToString() const
{
    return FormatCLocale("%G", static_cast<double>(m_value));
}
