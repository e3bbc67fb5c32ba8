#pragma once

#include "base/CString.h"
#include "base/Color.h"

#include <memory>
#include <vector>

class CFontSpec;
class CPropertyCategoryItem;
class CPropertyValueItem;

// The row shapes of the drawables' property lists; each row gets its
// caption and description strings.

// A category; `expanded` for a heading that goes straight into the panel.
std::unique_ptr<CPropertyCategoryItem> MakeCategoryRow(int captionId, bool expanded, bool summary, int descriptionId);
// A number typed in place.
std::unique_ptr<CPropertyValueItem> MakeNumberRow(int captionId, long value, int descriptionId);
// A text typed in place.
std::unique_ptr<CPropertyValueItem> MakeTextRow(int captionId, const CString& text, int descriptionId);
// A drop list of the texts with the current one.
std::unique_ptr<CPropertyValueItem> MakeChoiceRow(int captionId, const CString& current,
                                                  const std::vector<CString>& choices, int descriptionId);
// A colour swatch with the colour chooser.
std::unique_ptr<CPropertyValueItem> MakeColorRow(int captionId, COLORREF color, int descriptionId);
// The font's text, in the font, with the font dialog.
std::unique_ptr<CPropertyValueItem> MakeFontRow(int captionId, const CFontSpec& font, int descriptionId);
// The text beside a button that opens the dialog of `dialogKind`; a cleared
// value shows the text of `chooserKind`.
std::unique_ptr<CPropertyValueItem> MakeDialogRow(int captionId, const CString& text, int dialogKind, int chooserKind,
                                                  int descriptionId);
