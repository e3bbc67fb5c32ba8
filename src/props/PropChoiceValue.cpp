/*
 * Holds the current text apart from the choices, so a current text that is not among them is still
 * kept and returned.
 */
#include "props/PropChoiceValue.h"

#include "props/ChoiceListControl.h"

CPropChoiceValue::CPropChoiceValue(const CString& current, const CString& first, const CString& second)
    : m_current(current),
      m_choices{first, second}
{
}

void CPropChoiceValue::FillChoices(CChoiceListControl& list) const
{
    list.RemoveAll();
    for (const CString& choice : m_choices) {
        list.AddString(choice);
    }
    // Comes last because a text has to be in the list before it can be selected.
    list.SelectString(m_current);
}
