/*
 * Checks two small helpers for text shown to the user: the conversion of line breaks to CR LF, and
 * the single message box that reports the notices gathered while files were saved or opened. The
 * box goes to a scripted presenter that records it, so its text and style can be compared.
 */
#include "projectfiles/DescriptionText.h"
#include "projectfiles/FileNotices.h"
#include "projectfiles/ProjectStringIds.h"

#include "base/ScopedMessageBoxPresenter.h"
#include "res/ResourceLibrary.h"
#include "services/ScriptedMessageBoxPresenter.h"

#include <gtest/gtest.h>

TEST(DescriptionTextTest, OnlyBareLineFeedsBecomeCrLf)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},         {"one line", "one line"}, {"a\nb", "a\r\nb"},
        {"\n", "\r\n"},   {"a\r\nb", "a\r\nb"},     {"a\r\n\nb\n", "a\r\n\r\nb\r\n"},
        {"a\rb", "a\rb"},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(WithCrLfLineBreaks(in), out) << in;
        // Converting twice must change nothing more, so text that already went through the
        // conversion can go through it again.
        EXPECT_EQ(WithCrLfLineBreaks(WithCrLfLineBreaks(in)), out) << in;
    }
}

TEST(FileNoticesTest, EverythingIsToldInOneBoxAndNothingWithoutNotices)
{
    // The expected text and the box both come from this string library, so it must be set first;
    // it is taken away again at the end.
    SetResourceModule(CResourceLibrary::Load(std::string(QM_LANGUAGE_DIR) + "/English.lang"));
    CScriptedMessageBoxPresenter presenter;
    CScopedMessageBoxPresenter scope(presenter);

    TellFileNotices(CFileNotices());
    EXPECT_TRUE(presenter.Boxes().empty());

    CFileNotices notices;
    notices.copyFolder = "/tours/blue";
    notices.AddUncopiedImage("/img/a.png");
    notices.AddUncopiedImage("/img/b.png");
    // Adding the same path again is ignored; the text below lists a.png once.
    notices.AddUncopiedImage("/img/a.png");
    CFileNotices later;
    later.unwrittenPreview = "/tours/blue/_PREVIEW.SKP";
    later.passwordUnreadable = true;
    // Merging adds the later notices and keeps the folder and images already gathered.
    notices.Merge(later);
    TellFileNotices(notices);

    ASSERT_EQ(presenter.Boxes().size(), 1u);
    const CMessageBoxRecord box = presenter.Boxes()[0];
    EXPECT_EQ(box.caption, LoadResString(IDS_FILE_NOTICE_CAPTION));
    EXPECT_EQ(box.text, LoadResString(IDS_IMAGES_NOT_COPIED) + "\n/tours/blue\n    /img/a.png\n    /img/b.png\n\n" +
                            LoadResString(IDS_PREVIEW_NOT_WRITTEN) + "\n/tours/blue/_PREVIEW.SKP\n\n" +
                            LoadResString(IDS_PASSWORD_UNREADABLE));
    // Only the button and icon bits are compared; other style bits may be set.
    EXPECT_EQ(box.type & (mb::TYPEMASK | mb::ICONMASK), mb::OK | mb::ICONWARNING);
    SetResourceModule(nullptr);
}
