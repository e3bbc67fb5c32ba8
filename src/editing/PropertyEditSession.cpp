/*
 * Carries one in-place edit from opening to commit: Begin records the editor, the row and the
 * list's first selection, and End uses the editor and that selection to decide whether the content
 * goes into the value.
 */
#include "editing/PropertyEditSession.h"

#include "props/PropertyItem.h"
#include "props/PropertyKinds.h"
#include "res/StringIds.h"
#include "services/PlaceholderText.h"

void CPropertyEditSession::Begin(EPropertyEditor editor, int row, int selection)
{
    m_editor = editor;
    m_row = row;
    m_openSelection = selection;
}

bool CPropertyEditSession::End(CPropertyItem* row, const CEditorContent& content)
{
    // Reset overwrites these fields, so they are copied first. Resetting before the checks closes
    // the session on every return, even without a row.
    EPropertyEditor editor = m_editor;
    int openSelection = m_openSelection;
    Reset();
    CPropValue* value = row ? row->GetValue() : nullptr;
    if (!value) {
        return false;
    }
    switch (editor) {
    case EPropertyEditor::kText: value->SetText(content.text); return true;
    case EPropertyEditor::kList:
        // A list opened at 2 and left at 2 commits nothing; one opened at -1 and left at 0 commits
        // the text of entry 0.
        if (content.selection < 0 || content.selection == openSelection) {
            return false;
        }
        value->SetText(content.selectionText);
        return true;
    default: return false;
    }
}

std::optional<CString> CPropertyEditSession::ClearValue(CPropertyItem* row)
{
    if (!row || !row->GetValue() || row->IsReadOnly() || row->GetEditKind() != kEditDialog) {
        return std::nullopt;
    }
    if (row->GetTextValue() == PlaceholderText(IDS_UNSET_VALUE)) {
        return std::nullopt;
    }
    return row->ClearValue();
}
