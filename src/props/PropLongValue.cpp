/*
 * Converts between the stored long and its decimal text, parsing with the same function as
 * CPropIntValue.
 */
#include "props/PropLongValue.h"

#include "base/CLocale.h"

void CPropLongValue::SetText(const CString& text)
{
    m_value = ParseIntClamped(text.view());
}

CString CPropLongValue::GetText() const
{
    CString text;
    text.Format("%ld", m_value);
    return text;
}
