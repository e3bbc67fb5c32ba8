/*
 * Turns a typed text into the stored integer, replacing the earlier value.
 */
#include "props/PropIntValue.h"

#include "base/CLocale.h"

void CPropIntValue::SetText(const CString& text)
{
    m_value = ParseIntClamped(text.view());
}
