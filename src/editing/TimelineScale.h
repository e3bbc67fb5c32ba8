#pragma once

#include <optional>

class CDrawing;

// Commands of the tour-path page's time-scale menu.
constexpr int ID_SCALE_SECONDS = 32885;
constexpr int ID_SCALE_DOUBLE = 32886;
constexpr int ID_SCALE_WIDE = 32887;
constexpr int ID_SCALE_THUMBNAILS = 32888;

// A scale of the timeline: pixels per second, row height, and whether
// keyframes show thumbnails.
struct CTimelineScale {
    int step = 10;
    int rowHeight = 20;
    bool thumbnails = false;
};

// The scale a scale command sets; none for another command.
std::optional<CTimelineScale> TimelineScaleOfCommand(int command);
// The command checked in the scale menu for the scale in force: by the
// step, and 32888 whenever thumbnails are shown.
int CheckedScaleCommand(const CTimelineScale& scale);

// Brings the drawings from one scale to another: every object of the frame
// drawing (keyframes and the time cursor) keeps its column and row and takes
// the new cell size; every path keeps its x and width and takes its row.
void RescaleTimeline(CDrawing& frames, CDrawing& paths, const CTimelineScale& from, const CTimelineScale& to);
