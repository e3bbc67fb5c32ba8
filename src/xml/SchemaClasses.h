#pragma once

// Every element class of the project, skin and settings files, expanded from
// xml/SchemaTable.inc. Include this header to read or write those files.

#include "xml/SchemaExpansion.h"

#define QM_SCHEMA_TABLE "xml/SchemaTable.inc"
#include "xml/SchemaExpand.inc"
#undef QM_SCHEMA_TABLE

// The combo box's background colour stands inside its ButtonImage element, as
// the first child: writers and readers apply CComboboxControlType::AddBackColor
// and GetBackColor to the handle this returns, which is bound to the button
// image's element as it is now (after the button image is added to the combo
// box, call this again on the re-bound object).
inline CComboboxControlType ComboboxOnButtonImage(const CButtonImageType& buttonImage)
{
    return CComboboxControlType(buttonImage, buttonImage.GetDomNode());
}
