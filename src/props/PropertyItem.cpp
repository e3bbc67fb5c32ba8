/*
 * Loads a row's caption and description as texts and reads its value through getters that answer 0
 * or empty when there is none, as in a category.
 */
#include "props/PropertyItem.h"

#include "props/PropValue.h"
#include "res/ResourceLibrary.h"

CPropertyItem::CPropertyItem(int captionId, int displayKind, int editKind, bool expanded, bool summary,
                             std::unique_ptr<CPropValue> value)
    : m_caption(LoadResString(captionId)),
      m_displayKind(displayKind),
      m_editKind(editKind),
      m_expanded(expanded),
      m_summary(summary),
      m_value(std::move(value))
{
}

CPropertyItem::~CPropertyItem() = default;

long CPropertyItem::GetNumberValue() const
{
    return m_value ? m_value->GetNumber() : 0;
}

CString CPropertyItem::GetTextValue() const
{
    return m_value ? m_value->GetText() : CString();
}

// Needs a value that overrides GetInt; a CPropLongValue does not, so it answers 0 here.
COLORREF CPropertyItem::GetColorValue() const
{
    return m_value ? static_cast<COLORREF>(m_value->GetInt()) : 0;
}

void CPropertyItem::SetIntValue(int value)
{
    // Goes through the text because that is what a CPropLongValue takes in; SetInt does nothing on
    // it.
    if (m_value) {
        CString text;
        text.Format("%d", value);
        m_value->SetText(text);
    }
}

void CPropertyItem::SetDescription(int stringId)
{
    // Id 0 is a row without a description: nothing to look up.
    m_description = stringId == 0 ? CString() : LoadResString(stringId);
}
