/*
 * Turns typed text into an integer property; text without digits gives 0.
 */
#include "skin/props/PropIntValue.h"

#include "platform/base/CLocale.h"

void CPropIntValue::SetText(const CString& text)
{
    m_value = ParseIntClamped(text.view());
}
