#pragma once

#include "base/CString.h"

class CPropertyCategoryItem;
class CPropertyItem;
class CTourProject;

// The rows of the kinds' targets that scene and map hotspots share; each
// goes into the behaviour category and is answered for reading it back.

// The linked scene shown by its name in the project, its image path as the
// value's second text. An empty link first becomes the project's first
// scene.
CPropertyItem* AddLinkedSceneRow(CPropertyCategoryItem& behaviour, CString& linkedScene, const CTourProject* project);
// The sound file with the sound chooser; the unset text when there is none.
CPropertyItem* AddSoundRow(CPropertyCategoryItem& behaviour, const CString& soundFile);
// A choice of the project's tour paths in row order.
CPropertyItem* AddTourPathRow(CPropertyCategoryItem& behaviour, const CString& tourPath, const CTourProject* project);
// The address typed in place; the unset text when there is none.
CPropertyItem* AddHrefRow(CPropertyCategoryItem& behaviour, const CString& href);
// A choice of the four browser windows; no current one outside 0..3.
CPropertyItem* AddTargetRow(CPropertyCategoryItem& behaviour, int target);
