#pragma once

#include "base/CString.h"
#include "xml/SchemaClasses.h"

#include <memory>
#include <vector>

class CDrawing;
class CPathFrame;
class CPathTrack;
class CTourProject;

// The TourPathSet element: one Path per track of the path drawing, in row
// order, each with the keyframes of its row in time order (equal times in
// drawing order; only keyframes count, so the time cursor never does), then
// DefaultPath: the first default track's name, else the slide-show path's.
CTourPathSetType SaveTourPaths(const CDrawing& paths, const CDrawing& keyframes, const CString& projectPath);

// The tracks and keyframes of a TourPathSet, before they join the project.
struct CStagedTimeline {
    // Locked, at (0, row x row height) with the timeline's width.
    std::vector<std::unique_ptr<CPathTrack>> tracks;
    // The track named as the slide-show path; null when none is.
    CPathTrack* specialPath = nullptr;
    std::vector<std::unique_ptr<CPathFrame>> keyframes;
};

// Reads every Path with its keyframes (of the project `owner` that they will
// join), paths made absolute against `projectPath`. A missing child throws
// the binding's exception.
CStagedTimeline LoadProjectTourPaths(const CTourPathSetType& pathSet, const CString& projectPath, int timelineWidth,
                                     const CTourProject& owner);
