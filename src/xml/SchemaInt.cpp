#include "xml/SchemaInt.h"

#include "base/CLocale.h"

CSchemaInt CSchemaInt::FromText(std::string_view text)
{
    return CSchemaInt(ParseIntClamped(text));
}

std::string CSchemaInt::ToString() const
{
    return FormatCLocale("%li", static_cast<long>(m_value));
}
