// The typed numbers of the project file: each number the file stores is read
// into its type and written back unchanged, a number outside the type's
// enumerators too.

#include "projectfiles/ProjectReader.h"
#include "projectfiles/ProjectWriter.h"

#include "base/AtomicFileWriter.h"
#include "skin/ButtonSetElement.h"
#include "skin/ImageSetElement.h"
#include "skin/LabelSetElement.h"
#include "skin/TextLinkSetElement.h"
#include "tests/projectfiles/ProjectFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

template <class E>
const E& First(const CTourProject& project)
{
    const CDrawing& skin = project.GetSkinDrawing();
    for (int i = 0; i < skin.GetCount(); ++i) {
        if (const auto* element = dynamic_cast<const E*>(skin.GetAt(i)))
            return *element;
    }
    throw std::logic_error("the fixture's skin has every kind");
}

// One number of the file: the value stored, and the enumerator it reads as
// (none for a number outside them).
template <class E>
struct NumberCase {
    int stored;
    std::optional<E> known;
};

class FileNumbersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.FillEverything();
        SaveProject(CString(path), f.project, false, true, *f.services);
        written = ReadWholeFile(path);
        reopened = std::make_unique<ReopenedProject>(f.folder);
    }

    // Opens the project file with the text of the first element `name` after
    // the text `after` set to `stored`; `read` looks at the project opened;
    // answers that element's text in the file the project then writes.
    std::string ReadAndWriteBack(const std::string& after, const std::string& name, int stored,
                                 const std::function<void(const CTourProject&)>& read)
    {
        std::string xml = written;
        const std::size_t open = xml.find("<" + name + ">", xml.find(after)) + name.size() + 2;
        xml.replace(open, xml.find("</" + name + ">", open) - open, std::to_string(stored));
        f.folder.Write("tours/numbers.vtp", xml);

        EXPECT_TRUE(OpenProject(CString(other), reopened->project, false, *reopened->services).IsEmpty());
        read(reopened->project);
        EXPECT_TRUE(SaveProject(CString(other), reopened->project, false, true, *reopened->services).IsEmpty());
        const std::string again = ReadWholeFile(other);
        const std::size_t at = again.find("<" + name + ">", again.find(after)) + name.size() + 2;
        return again.substr(at, again.find("</" + name + ">", at) - at);
    }

    // Each case read from the element `name` after `after` gives its
    // enumerator (or keeps its number) and is written back as it was.
    template <class E>
    void CheckRoundTrip(const std::string& after, const std::string& name, const std::vector<NumberCase<E>>& cases,
                        const std::function<E(const CTourProject&)>& value)
    {
        for (const NumberCase<E>& c : cases) {
            SCOPED_TRACE(name + " " + std::to_string(c.stored));
            const std::string back = ReadAndWriteBack(after, name, c.stored, [&](const CTourProject& project) {
                const E read = value(project);
                EXPECT_EQ(FileValue(read), c.stored);
                if (c.known) {
                    EXPECT_EQ(read, *c.known);
                }
            });
            EXPECT_EQ(back, std::to_string(c.stored));
        }
    }

    ProjectFixture f;
    const std::string path = f.Tour("harbour.vtp");
    const std::string other = f.Tour("numbers.vtp");
    std::string written;
    // One project opened again and again, as the application opens files.
    std::unique_ptr<ReopenedProject> reopened;
};

} // namespace

TEST_F(FileNumbersTest, ProjectionKindOfAScene)
{
    CheckRoundTrip<EProjectionKind>("<SceneSet>", "ImageType",
                                    {{0, EProjectionKind::Sphere},
                                     {1, EProjectionKind::Cylinder},
                                     {2, EProjectionKind::Flat},
                                     {3, std::nullopt},
                                     {-1, std::nullopt}},
                                    [](const CTourProject& project) { return project.GetSceneAt(0)->imageType; });
}

TEST_F(FileNumbersTest, LoadingModeOfAScene)
{
    CheckRoundTrip<ELoadingMode>("<SceneSet>", "LoadingMode",
                                 {{0, ELoadingMode::Fade},
                                  {1, ELoadingMode::Zoom},
                                  {2, ELoadingMode::Blinds},
                                  {5, std::nullopt},
                                  {-7, std::nullopt}},
                                 [](const CTourProject& project) { return project.GetSceneAt(0)->loadingMode; });
}

TEST_F(FileNumbersTest, ActionKindOfAnImageSetAndATextLink)
{
    const std::vector<NumberCase<EActionKind>> cases = {{0, EActionKind::PanoramaScene},
                                                        {1, EActionKind::FlatScene},
                                                        {2, EActionKind::WebAddress},
                                                        {3, std::nullopt},
                                                        {-2, std::nullopt}};
    CheckRoundTrip<EActionKind>("<ImageSet>", "Kind", cases, [](const CTourProject& project) {
        return First<CImageSetElement>(project).GetAction().kind;
    });
    CheckRoundTrip<EActionKind>("<TextLinkSet>", "Kind", cases, [](const CTourProject& project) {
        return First<CTextLinkSetElement>(project).GetAction().kind;
    });
}

TEST_F(FileNumbersTest, SizeModeOfAnImageSet)
{
    CheckRoundTrip<ESizeMode>(
        "<ImageSet>", "SizeMode",
        {{0, ESizeMode::Actual}, {1, ESizeMode::FitPicture}, {2, ESizeMode::Stretch}, {7, std::nullopt}},
        [](const CTourProject& project) { return First<CImageSetElement>(project).GetSizeMode(); });
}

TEST_F(FileNumbersTest, TextAlignmentOfButtonsLabelsAndTextLinks)
{
    const std::vector<NumberCase<ETextAlign>> cases = {
        {0, ETextAlign::Left}, {2, ETextAlign::Right}, {6, ETextAlign::Center}, {1, std::nullopt}, {4, std::nullopt}};
    CheckRoundTrip<ETextAlign>("<ButtonSet>", "TextAlign", cases, [](const CTourProject& project) {
        return First<CButtonSetElement>(project).GetTextAlign();
    });
    CheckRoundTrip<ETextAlign>("<LabelSet>", "TextAlign", cases, [](const CTourProject& project) {
        return First<CLabelSetElement>(project).GetTextAlign();
    });
    CheckRoundTrip<ETextAlign>("<TextLinkSet>", "TextAlign", cases, [](const CTourProject& project) {
        return First<CTextLinkSetElement>(project).GetTextAlign();
    });
}
