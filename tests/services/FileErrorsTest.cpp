/*
 * Checks the table that turns a file kind and a failure into an error number, a caption and a
 * text, then the message box built from such a row. A scripted presenter stands in for the real
 * box and records it.
 */
#include "services/FileErrors.h"

#include "base/ScopedMessageBoxPresenter.h"
#include "res/ResourceLibrary.h"
#include "services/ScriptedMessageBoxPresenter.h"

#include <gtest/gtest.h>

TEST(FileErrorsTest, EachFileKindHasItsTripleOfNumbersCaptionAndTexts)
{
    struct Case {
        EFileKind kind;
        EFileFailure failure;
        int number;
        int caption;
        int text;
    };
    // Numbers run in threes: Skin starts at 51, Project at 54 and Settings at 57, and the failure
    // adds 0, 1 or 2. So Project with Dom is 54 + 1 = 55. The caption depends on the kind alone,
    // and only the XmlData text differs between kinds.
    const Case cases[] = {
        {EFileKind::Skin, EFileFailure::XmlData, 51, 62769, 62764},
        {EFileKind::Skin, EFileFailure::Dom, 52, 62769, 62766},
        {EFileKind::Skin, EFileFailure::Other, 53, 62769, 62767},
        {EFileKind::Project, EFileFailure::XmlData, 54, 62772, 62765},
        {EFileKind::Project, EFileFailure::Dom, 55, 62772, 62766},
        {EFileKind::Project, EFileFailure::Other, 56, 62772, 62767},
        {EFileKind::Settings, EFileFailure::XmlData, 57, 62768, 62763},
        {EFileKind::Settings, EFileFailure::Dom, 58, 62768, 62766},
        {EFileKind::Settings, EFileFailure::Other, 59, 62768, 62767},
    };
    for (const Case& c : cases) {
        CFileErrorRow row = FileErrorRow(c.kind, c.failure);
        EXPECT_EQ(row.number, c.number);
        EXPECT_EQ(row.captionId, c.caption) << c.number;
        EXPECT_EQ(row.textId, c.text) << c.number;
    }
}

TEST(FileErrorsTest, TheBoxIsANumberedErrorWithTheErrorIconAndOk)
{
    // The expected texts below are read from this same module, so it must stay set until the last
    // comparison.
    SetResourceModule(CResourceLibrary::Load(std::string(QM_LANGUAGE_DIR) + "/English.lang"));
    CScriptedMessageBoxPresenter presenter;
    CScopedMessageBoxPresenter scope(presenter);
    ShowFileErrorMessage(EFileKind::Settings, EFileFailure::XmlData, nullptr);
    // Asserted because front() on an empty list is undefined.
    ASSERT_EQ(presenter.Boxes().size(), 1u);
    CMessageBoxRecord box = presenter.Boxes().front();
    EXPECT_EQ(box.caption, LoadResString(62768));
    // The number is padded to three digits, so 57 appears as EM057.
    EXPECT_EQ(box.text, "EM057: " + LoadResString(62763));
    EXPECT_EQ(box.type, mb::OK | mb::ICONERROR);
    SetResourceModule(nullptr);
}
