#pragma once

#include "base/CString.h"

#include <optional>

class CPropertyItem;

// Which editor of the property grid is open over a row.
enum class EPropertyEditor {
    kNone,
    kText,     // the edit box, typed in (edit kind 1)
    kList,     // the drop list (edit kind 2)
    kReadOnly, // the read-only edit box over a dialog row's text (edit kind 4)
};

// What the open editor shows when it closes: the edit box's text, and the
// drop list's selected entry (-1: none) with its text.
struct CEditorContent {
    CString text;
    int selection = -1;
    CString selectionText;
};

// The open editor of the property grid and what closing it commits. A
// typed text goes to the row's value; a drop list commits only a selection
// that the user changed, so that leaving a list whose value is not among its
// entries keeps the value.
class CPropertyEditSession {
public:
    void BeginText(int row) { Begin(EPropertyEditor::kText, row, -1); }
    // `selection` is the entry the list selected for the value when it
    // opened.
    void BeginList(int row, int selection) { Begin(EPropertyEditor::kList, row, selection); }
    void BeginReadOnly(int row) { Begin(EPropertyEditor::kReadOnly, row, -1); }

    bool IsOpen() const { return m_editor != EPropertyEditor::kNone; }
    EPropertyEditor GetEditor() const { return m_editor; }
    // -1 while no editor is open.
    int GetRow() const { return m_row; }

    // Closes the editor; the content goes to `row`'s value as told above.
    // True when the value was set.
    bool End(CPropertyItem* row, const CEditorContent& content);
    // Forgets the editor without committing anything (the rows are gone).
    void Reset() { Begin(EPropertyEditor::kNone, -1, -1); }

    // Delete in the read-only edit box of a dialog row: the row's value is
    // cleared to the text of its chooser kind, which is answered for the
    // box. Nothing for no row, a read-only row, a row of another edit kind or
    // one that already shows the unset-value text.
    static std::optional<CString> ClearValue(CPropertyItem* row);

private:
    void Begin(EPropertyEditor editor, int row, int selection);

    EPropertyEditor m_editor = EPropertyEditor::kNone;
    int m_row = -1;
    int m_openSelection = -1;
};
