/*
 * Checks what the workspace passes on to its hotspot page, using only constructed objects and no
 * windows. Added pictures end up as nodes in the owner's project, where the test reads them back.
 */
#include "DocumentOwnerDouble.h"
#include "EnglishLibrary.h"

#include "tourobjects/LinkMapNode.h"
#include "windows/shell/WorkspaceDlg.h"

#include <gtest/gtest.h>

namespace {

// A workspace whose windows are not made: what the scene list page asks of
// the hotspot page through it.
class WorkspaceHotspotRow : public ::testing::Test {
protected:
    CEnglishLibrary m_library;
    CDocumentOwnerDouble owner;
    // Declared last because it is built on the owner, which must be constructed before it and
    // outlive it.
    CWorkspaceDlg workspace{owner};
};

} // namespace

TEST_F(WorkspaceHotspotRow, EachPictureImportedGetsALinkMapNodeOnTopAtTheNextPoint)
{
    workspace.AddLinkMapNode("/tour/hall.jpg");
    workspace.AddLinkMapNode("/tour/garden.jpg");
    const CDrawing& nodes = owner.project.GetLinkMapPart();
    ASSERT_EQ(nodes.GetCount(), 2);
    const auto* garden = dynamic_cast<const CLinkMapNode*>(nodes.GetAt(1));
    ASSERT_NE(garden, nullptr);
    EXPECT_EQ(garden->GetFileName(), "/tour/garden.jpg");
    // Nodes are 20 by 20, and the second starts 20 further right than the first, at x 40 instead
    // of 20.
    EXPECT_EQ(garden->GetBounds(), CRect(40, 20, 60, 40));
    EXPECT_EQ(nodes.GetAt(0)->GetBounds(), CRect(20, 20, 40, 40));
}

TEST_F(WorkspaceHotspotRow, ReleasingASceneThePageDoesNotShowLeavesItAlone)
{
    workspace.ReleaseScene("/tour/hall.jpg");
    EXPECT_EQ(workspace.GetHotspotPage().GetShownScene(), "\xFF");
}
