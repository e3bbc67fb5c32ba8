#include "DocumentOwnerDouble.h"
#include "EnglishLibrary.h"

#include "projectfiles/ProjectReader.h"
#include "skin/ButtonSetElement.h"
#include "tourobjects/SceneImageHotspot.h"
#include "windows/shell/WorkspaceDlg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A workspace of a document owner, its windows not made: the pages exist
// from the workspace's construction.
class WorkspaceContext : public ::testing::Test {
protected:
    CEnglishLibrary m_library;
    CDocumentOwnerDouble owner;
    CWorkspaceDlg workspace{owner};
};

} // namespace

TEST_F(WorkspaceContext, EveryPageIsMadeWithTheWorkspacesContextOfTheOwnersDocument)
{
    CDocumentContext& context = workspace.GetContext();
    const CDocumentPage* pages[] = {&workspace.GetSkinPage(),     &workspace.GetSceneViewPage(),
                                    &workspace.GetTourPathPage(), &workspace.GetMapPage(),
                                    &workspace.GetHotspotPage(),  &workspace.GetPreviewPage(),
                                    &workspace.GetPublishPage(),  &workspace.GetSceneListPage()};
    for (const CDocumentPage* page : pages) {
        EXPECT_EQ(&page->GetContext(), &context);
    }

    EXPECT_EQ(&context.GetProject(), &owner.project);
    EXPECT_EQ(&context.GetCommandChecks(), &owner.checks);
    EXPECT_EQ(&context.GetVisitor(), &owner.visitor);
    EXPECT_EQ(&context.GetMainWindow(), &owner.GetMainWindowServices());
    EXPECT_EQ(&context.GetFolders(), &owner.GetFolderServices());
    EXPECT_EQ(&context.GetFileServices(), static_cast<CProjectFileServices*>(&workspace));
    EXPECT_EQ(context.GetToolSelector(), &owner.GetToolSelector());
    // The skin window is the skin page's, and its skin is the project's.
    EXPECT_EQ(&context.GetSkinWindow(), &workspace.GetSkinPage().GetSkinWindowElement());
    EXPECT_EQ(context.GetSkinWindow().GetProject(), &owner.project);
}

TEST_F(WorkspaceContext, TheCodecAndTheSkinFlagsAreTheOwners)
{
    CProjectFileServices& files = workspace;
    CPasswordCodec& codec = files.GetPasswordCodec();
    EXPECT_EQ(&codec, owner.codec.get());
    files.SetSkinElementFlags(CSkinElementFlags{true, false, false, true});
    EXPECT_EQ(owner.flagsSet, 1);
    EXPECT_EQ(owner.flags, (CSkinElementFlags{true, false, false, true}));
}

// A project opened with the workspace as its file services: the project
// and the skin window are the document's, the pages that are still empty
// change nothing, and every object read belongs to the document.
TEST_F(WorkspaceContext, AProjectOpensIntoTheOwnersProjectAndTheSkinPagesWindow)
{
    const fs::path folder = fs::temp_directory_path() / ("qm_workspace_open_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path file = folder / "harbour.vtp";
    fs::copy_file(fs::path(QM_TEST_DATA_DIR) / "project/windows/harbour.vtp", file);

    OpenProject(CString(file.string()), owner.project, false, workspace);
    fs::remove_all(folder);

    CWindowElement& window = workspace.GetSkinPage().GetSkinWindowElement();
    EXPECT_EQ(window.GetTitle(), "Harbour tour – Zürich");
    EXPECT_EQ(owner.flagsSet, 1);
    EXPECT_TRUE(owner.flags.viewer);

    const CDrawing& skin = owner.project.GetSkinDrawing();
    ASSERT_EQ(skin.GetCount(), 14);
    const auto& button = dynamic_cast<const CButtonSetElement&>(*skin.GetAt(5));
    EXPECT_EQ(button.GetSkinWindow(), &window);
    EXPECT_EQ(button.GetSkinProject(), &owner.project);

    ASSERT_GT(owner.project.GetSceneCount(), 0);
    const auto& jump = dynamic_cast<const CSceneImageHotspot&>(*owner.project.GetSceneAt(0)->hotspots.GetAt(0));
    EXPECT_EQ(jump.GetProject(), &owner.project);
}
