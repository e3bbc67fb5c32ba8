/*
 * Empties the drop list before adding the names, so filling it again leaves no earlier entries
 * behind.
 */
#include "windows/inspector/SceneCombo.h"

#include "editing/SceneChoiceList.h"
#include "ui/ComboBox.h"

void FillSceneCombo(CComboBox& list, const CSceneChoiceList& scenes, int selection)
{
    list.ResetContent();
    for (const CSceneChoiceList::Entry& entry : scenes.GetEntries()) {
        list.AddString(entry.name);
    }
    list.SetCurSel(selection);
}
