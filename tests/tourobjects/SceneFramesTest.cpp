#include "TourTestSupport.h"

#include "surface/Drawing.h"
#include "tourobjects/PathFrame.h"
#include "tourobjects/PathGrid.h"
#include "tourobjects/SceneFrames.h"
#include "tourobjects/TimeCursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tourtest;

namespace {

// A keyframe drawing as the tour-path page leaves it: the automatic path's
// row, two author paths, and the time cursor standing on the first row.
class SceneFramesTest : public CTimelineFixture {
protected:
    SceneFramesTest()
    {
        AddFrame(1, 0, "/tour/hall.jpg");
        AddFrame(2, 0, "/tour/yard.jpg");
        frames.Add(std::make_unique<CTimeCursor>(0, 0, GetPathGridStep(), CTimeCursor::kNewHeight));
        AddFrame(1, 1, "/tour/yard.jpg");
        AddFrame(2, 1, "/tour/roof.jpg");
        AddFrame(3, 1, "/tour/yard.jpg");
        AddFrame(4, 2, "/tour/yard.jpg");
    }

    void AddFrame(int time, int row, const char* scene)
    {
        auto frame = std::make_unique<CPathFrame>(PathTimeToX(time), row * GetPathRowHeight(), GetPathGridStep(),
                                                  GetPathRowHeight());
        frame->SetFileName(scene);
        frames.Add(std::move(frame));
    }

    // "scene@time/row" of every keyframe, "cursor" for the time cursor, in
    // drawing order.
    std::vector<std::string> Left() const
    {
        std::vector<std::string> left;
        for (int i = 0; i < frames.GetCount(); ++i) {
            const auto* frame = dynamic_cast<const CPathFrame*>(frames.GetAt(i));
            if (!frame) {
                left.push_back("cursor");
                continue;
            }
            left.push_back(frame->GetFileName().str() + "@" + std::to_string(frame->GetTime()) + "/" +
                           std::to_string(frame->GetY() / GetPathRowHeight()));
        }
        return left;
    }
};

} // namespace

TEST_F(SceneFramesTest, OnlyKeyframesOfTheAuthorsPathsCountAsUsingAScene)
{
    const std::pair<const char*, bool> cases[] = {
        {"/tour/yard.jpg", true},  // rows 1 and 2
        {"/tour/roof.jpg", true},  // row 1
        {"/tour/hall.jpg", false}, // only on the automatic path's row
        {"/tour/Yard.jpg", false}, // paths compare exactly
        {"", false},               // the time cursor has no scene
        {"/tour/cellar.jpg", false},
    };
    for (auto [path, used] : cases) {
        EXPECT_EQ(IsSceneUsed(frames, path), used) << path;
    }
    CDrawing empty;
    EXPECT_FALSE(IsSceneUsed(empty, "/tour/yard.jpg"));
}

TEST_F(SceneFramesTest, RemovingASceneDeletesItsAuthorKeyframesAndNothingElse)
{
    EXPECT_EQ(RemoveSceneFrames(frames, "/tour/yard.jpg"), 3);
    EXPECT_EQ(Left(),
              (std::vector<std::string>{"/tour/hall.jpg@1/0", "/tour/yard.jpg@2/0", "cursor", "/tour/roof.jpg@2/1"}));
    EXPECT_FALSE(IsSceneUsed(frames, "/tour/yard.jpg"));

    // Nothing to remove: the automatic row's frame, an unknown scene, the
    // cursor's empty path.
    for (const char* path : {"/tour/hall.jpg", "/tour/cellar.jpg", ""}) {
        EXPECT_EQ(RemoveSceneFrames(frames, path), 0) << path;
    }
    EXPECT_EQ(frames.GetCount(), 4);
    EXPECT_EQ(RemoveSceneFrames(frames, "/tour/roof.jpg"), 1);
    EXPECT_EQ(Left(), (std::vector<std::string>{"/tour/hall.jpg@1/0", "/tour/yard.jpg@2/0", "cursor"}));
}
