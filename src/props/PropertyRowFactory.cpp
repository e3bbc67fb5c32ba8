/*
 * Assembles rows from a value class, a display kind and an edit kind. Value rows pass through
 * Described, which sets the description and hands the row on, while a category sets its own and
 * has no value. The caller gets sole ownership of the row. The chooser kind stays at 0, which
 * clears to an empty text, except where MakeDialogRow sets it.
 */
#include "props/PropertyRowFactory.h"

#include "props/PropChoiceValue.h"
#include "props/PropIntValue.h"
#include "props/PropLongValue.h"
#include "props/PropTextValue.h"
#include "props/PropertyCategoryItem.h"
#include "props/PropertyKinds.h"
#include "props/PropertyValueItem.h"

namespace {

std::unique_ptr<CPropertyValueItem> Described(std::unique_ptr<CPropertyValueItem> row, int descriptionId)
{
    row->SetDescription(descriptionId);
    return row;
}

} // namespace

std::unique_ptr<CPropertyCategoryItem> MakeCategoryRow(int captionId, bool expanded, bool summary, int descriptionId)
{
    auto category = std::make_unique<CPropertyCategoryItem>(captionId, expanded, summary);
    category->SetDescription(descriptionId);
    return category;
}

std::unique_ptr<CPropertyValueItem> MakeNumberRow(int captionId, long value, int descriptionId)
{
    return Described(std::make_unique<CPropertyValueItem>(captionId, std::make_unique<CPropLongValue>(value),
                                                          kDisplayText, kEditInPlace),
                     descriptionId);
}

// The image-file dialog kind is stored with the value, but the edit kind is in place, and drawing
// looks at the dialog kind just for text-button rows.
std::unique_ptr<CPropertyValueItem> MakeTextRow(int captionId, const CString& text, int descriptionId)
{
    return Described(std::make_unique<CPropertyValueItem>(captionId,
                                                          std::make_unique<CPropTextValue>(text, kDialogImageFile),
                                                          kDisplayText, kEditInPlace),
                     descriptionId);
}

std::unique_ptr<CPropertyValueItem> MakeChoiceRow(int captionId, const CString& current,
                                                  const std::vector<CString>& choices, int descriptionId)
{
    // Starts without choices, so the list holds the caller's texts in their order. The current
    // text is neither added nor checked against them.
    auto value = std::make_unique<CPropChoiceValue>(current);
    for (const CString& choice : choices) {
        value->AddChoice(choice);
    }
    return Described(std::make_unique<CPropertyValueItem>(captionId, std::move(value), kDisplayText, kEditDropList),
                     descriptionId);
}

// The colour is stored as an int and cast back by GetColorValue. Its value has no text, so it adds
// an empty part to a category's summary.
std::unique_ptr<CPropertyValueItem> MakeColorRow(int captionId, COLORREF color, int descriptionId)
{
    return Described(std::make_unique<CPropertyValueItem>(captionId,
                                                          std::make_unique<CPropIntValue>(static_cast<int>(color)),
                                                          kDisplaySwatch, kEditColor),
                     descriptionId);
}

std::unique_ptr<CPropertyValueItem> MakeFontRow(int captionId, const CFontSpec& font, int descriptionId)
{
    // The text stays empty because the drawn text comes from the font itself; kDialogFont is what
    // makes DrawValue take that branch.
    auto value = std::make_unique<CPropTextValue>("", kDialogFont);
    value->SetFont(font);
    return Described(std::make_unique<CPropertyValueItem>(captionId, std::move(value), kDisplayTextButton, kEditDialog),
                     descriptionId);
}

std::unique_ptr<CPropertyValueItem> MakeDialogRow(int captionId, const CString& text, int dialogKind, int chooserKind,
                                                  int descriptionId)
{
    auto row = std::make_unique<CPropertyValueItem>(captionId, std::make_unique<CPropTextValue>(text, dialogKind),
                                                    kDisplayTextButton, kEditDialog);
    // Has to come before the move below, which leaves row null.
    row->SetChooserKind(chooserKind);
    return Described(std::move(row), descriptionId);
}
