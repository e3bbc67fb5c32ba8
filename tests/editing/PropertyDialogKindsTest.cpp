/*
 * Looks up the dialog kinds by number and compares each one's dialog, read-only rule, filter,
 * title and folder with a table, then takes an image area out of a text value and writes another
 * one back.
 */
#include "editing/PropertyDialogKinds.h"
#include "editing/InspectorStringIds.h"
#include "editing/PropertyDialogResults.h"
#include "props/PropTextValue.h"
#include "tests/support/SkinTestSupport.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

TEST(PropertyDialogKinds, EachKindOpensItsDialog)
{
    // The expected filters are English text, so the library has to be in place before a filter is
    // read.
    UseEnglishLibrary();
    struct Case {
        int kind;
        EPropertyDialog opens;
        bool whenReadOnly;
        bool selectableText;
        std::string filter;
        int titleId;
        EDialogFolder folder;
    };
    // The three kinds that open a file dialog (1, 7 and 8) have a filter and a title id; the
    // others have an empty filter and 0. Kind 1 alone stays shut when the row is read-only, and
    // kinds 0 and 5 open nothing.
    const Case cases[] = {
        {1, EPropertyDialog::kImageFile, false, true, "Picture Files (.jpg,.bmp,.gif)\0*.jpg;*.bmp;*.gif\0\0"s,
         IDS_PICTURE_TITLE, EDialogFolder::kImages},
        {2, EPropertyDialog::kImageArea, true, false, "", 0, EDialogFolder::kNone},
        {3, EPropertyDialog::kLink, true, true, "", 0, EDialogFolder::kNone},
        {4, EPropertyDialog::kFont, true, false, "", 0, EDialogFolder::kNone},
        {5, EPropertyDialog::kNone, true, false, "", 0, EDialogFolder::kNone},
        {6, EPropertyDialog::kScene, true, true, "", 0, EDialogFolder::kNone},
        {7, EPropertyDialog::kSoundFile, true, true, "Sound Files (.au)\0*.au\0\0"s, IDS_SOUND_TITLE,
         EDialogFolder::kSounds},
        {8, EPropertyDialog::kWebPage, true, true, "Web Pages (.htm)\0*.htm;*.html\0\0"s, IDS_WEB_PAGE_TITLE,
         EDialogFolder::kNone},
        {9, EPropertyDialog::kSceneOrNone, true, true, "", 0, EDialogFolder::kNone},
        {0, EPropertyDialog::kNone, true, false, "", 0, EDialogFolder::kNone},
    };
    for (const Case& c : cases) {
        const CPropertyDialogKind& kind = PropertyDialogKindOf(c.kind);
        EXPECT_EQ(kind.opens, c.opens) << c.kind;
        EXPECT_EQ(kind.opensWhenReadOnly, c.whenReadOnly) << c.kind;
        EXPECT_EQ(kind.selectableText, c.selectableText) << c.kind;
        EXPECT_EQ(PropertyFileFilter(kind), c.filter) << c.kind;
        EXPECT_EQ(kind.titleId, c.titleId) << c.kind;
        EXPECT_EQ(kind.folder, c.folder) << c.kind;
    }
}

TEST(PropertyDialogKinds, TheImageAreaGoesBackIntoTheValue)
{
    CPropTextValue value("/wait.jpg", 2);
    // The area's numbers are set by index. With 0 and 4 set, those at 1 to 3 read as 0.
    value.SetAreaNumber(0, 101);
    value.SetAreaNumber(4, 0x123456);
    CImageArea area = ImageAreaOf(value);
    EXPECT_EQ(area, (CImageArea{"/wait.jpg", 101, 0, 0, 0, 0x123456}));
    // Writes the path and all five numbers, so nothing of the first area is left in the value.
    ApplyImageArea(value, {"/other.png", 1, 2, 3, 4, 0xFF});
    EXPECT_EQ(ImageAreaOf(value), (CImageArea{"/other.png", 1, 2, 3, 4, 0xFF}));
}
