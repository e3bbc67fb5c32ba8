#pragma once

class CComboBox;
class CSceneChoiceList;

// Fills a scene dialog's drop list with the names of the scenes offered,
// in order, and selects entry `selection` (-1: none).
void FillSceneCombo(CComboBox& list, const CSceneChoiceList& scenes, int selection);
