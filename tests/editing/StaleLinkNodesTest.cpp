/*
 * Checks that the link map is brought in step with the project's scenes: a node whose path no
 * scene has is dropped, and so are nodes beyond the number of scenes with that path. The tests
 * fill the project and its link map, call the function and compare the nodes left, in drawing
 * order.
 */
#include "editing/StaleLinkNodes.h"

#include "surface/DesignSurface.h"
#include "tourobjects/LinkMapNode.h"
#include "tourproject/TourProject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class StaleLinkNodes : public ::testing::Test {
protected:
    void AddScene(const char* path)
    {
        auto scene = std::make_unique<CSceneRecord>();
        scene->imagePath = path;
        project.AddScene(std::move(scene));
    }
    CDrawObject* AddNode(const char* path, int x)
    {
        // The temporary node serves as the prototype, and CreateAt makes the node that the drawing
        // takes over.
        std::unique_ptr<CDrawObject> node = CLinkMapNode().CreateAt(x, 20);
        static_cast<CLinkMapNode&>(*node).SetFileName(path);
        return project.GetLinkMapPart().Add(std::move(node));
    }
    std::vector<std::string> Nodes() const
    {
        std::vector<std::string> left;
        const CDrawing& nodes = project.GetLinkMapPart();
        for (int i = 0; i < nodes.GetCount(); ++i) {
            const auto& node = static_cast<const CLinkMapNode&>(*nodes.GetAt(i));
            // The x is part of the text because nodes can share a path: it tells which of them was
            // kept.
            left.push_back(node.GetFileName().str() + "@" + std::to_string(node.GetX()));
        }
        return left;
    }

    CTourProject project;
    CDesignSurface surface;
};

} // namespace

TEST_F(StaleLinkNodes, ADeletedScenesNodeAndASecondNodeOfASceneGo)
{
    AddScene("/t/hall.jpg");
    AddScene("/t/garden.jpg");
    AddNode("/t/hall.jpg", 20);
    CDrawObject* deleted = AddNode("/t/cellar.jpg", 40); // its scene was deleted
    AddNode("/t/garden.jpg", 60);
    CDrawObject* second = AddNode("/t/hall.jpg", 80);
    surface.SetDrawing(&project.GetLinkMapPart());
    // Both nodes about to be dropped are selected. The surface is passed in so that its selection
    // lets go of them and holds no pointer to a deleted node.
    surface.Select(second);
    surface.Select(deleted);

    DropStaleLinkNodes(project.GetLinkMapPart(), project, &surface);
    EXPECT_EQ(Nodes(), (std::vector<std::string>{"/t/hall.jpg@20", "/t/garden.jpg@60"}));
    EXPECT_EQ(surface.GetSelectionCount(), 0);

    // In step: nothing changes, and no node is made for a scene without one.
    AddScene("/t/roof.jpg");
    // The surface may be null when there is no selection to look after.
    DropStaleLinkNodes(project.GetLinkMapPart(), project, nullptr);
    EXPECT_EQ(Nodes(), (std::vector<std::string>{"/t/hall.jpg@20", "/t/garden.jpg@60"}));
}

TEST_F(StaleLinkNodes, TwoScenesOfOnePathKeepTwoNodes)
{
    AddScene("/t/hall.jpg");
    AddScene("/t/hall.jpg");
    AddNode("/t/hall.jpg", 20);
    AddNode("/t/hall.jpg", 40);
    // Two scenes allow two nodes, so this third one goes and the earlier ones at 20 and 40 stay.
    AddNode("/t/hall.jpg", 60);
    DropStaleLinkNodes(project.GetLinkMapPart(), project, nullptr);
    EXPECT_EQ(Nodes(), (std::vector<std::string>{"/t/hall.jpg@20", "/t/hall.jpg@40"}));
}
