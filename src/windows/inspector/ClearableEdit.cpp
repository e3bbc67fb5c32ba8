/*
 * Acts when Delete is released; in a writable box the key keeps its ordinary editing role, and the
 * shown text changes only once m_clear answers one.
 */
#include "windows/inspector/ClearableEdit.h"

#include "res/StringIds.h"
#include "services/PlaceholderText.h"
#include "ui/KeyCodes.h"

void CClearableEdit::OnKeyUp(unsigned key, unsigned repeat, unsigned flags)
{
    if (key != VK_DELETE || !IsReadOnly() || !m_clear) {
        return;
    }
    CString text = GetWindowText();
    if (text == PlaceholderText(IDS_UNSET_VALUE) || text == PlaceholderText(IDS_DEFAULT_IMAGE)) {
        return;
    }
    if (std::optional<CString> shown = m_clear()) {
        SetWindowText(*shown);
    }
}
