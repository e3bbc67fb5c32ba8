/*
 * Base for the viewer tests: it drives a viewer through direct calls of its timer and mouse
 * handlers, on a clock that stands still until it is advanced.
 */
#pragma once

#include "ViewerTestSupport.h"

#include <gtest/gtest.h>

// A viewer of 200 x 100 pixels on a recording window and a manual clock.
class ViewerTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 100;

    void Open() { ASSERT_TRUE(viewer.Create(nullptr, CRect(0, 0, kWidth, kHeight))); }
    void Tick(int milliseconds = CPanoViewer::kTimerMilliseconds)
    {
        // The clock moves first, so that the tick finds the time already elapsed.
        clock.Advance(static_cast<std::uint64_t>(milliseconds));
        viewer.OnTimer(CPanoViewer::kTimerId);
    }
    void Click(CPoint point)
    {
        viewer.OnLButtonDown(point);
        viewer.OnLButtonUp(point);
    }
    // The centre of strip button n.
    static CPoint StripButton(int n)
    {
        const CRect strip = CNavigationStrip::RectIn(kWidth, kHeight);
        return CPoint(strip.left + n * CNavigationStrip::kButtonWidth + 12, strip.top + 12);
    }
    std::size_t Frames() const { return windows.record.frames.size(); }

    // The order matters: the viewer is built on the factory and the clock, and is destroyed before
    // them, while the factory's record still exists.
    CViewerBoxes boxes;
    CManualClock clock{5000};
    CRecordingWindows windows{boxes.Window()};
    CPanoViewer viewer{windows, clock};
    const CSceneFiles& files = CSceneFiles::Get();
};
