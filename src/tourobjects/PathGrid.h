#pragma once

#include "base/CString.h"

// The geometry of the tour-path timeline, shared by its tracks, keyframes
// and time cursor: time runs to the right in columns of one grid step per
// second, and each tour path is a row of one row height. A keyframe of time
// T (seconds, from 1) in row i lies at x = (T - 1) x step, y = i x row
// height. The tour-path page changes the values with its scale commands;
// they belong to the process and are used on the user-interface thread only.

constexpr int kDefaultPathGridStep = 10;
constexpr int kDefaultPathRowHeight = 20;

int GetPathGridStep();
// Values below 1 are refused: every column and row needs a size.
void SetPathGridStep(int step);
int GetPathRowHeight();
void SetPathRowHeight(int height);

// Whether keyframes show a thumbnail of their view.
bool GetPathEditorFlag();
void SetPathEditorFlag(bool showThumbnails);

// The nearest multiple of the grid step, an exact half going to the lower
// one (step 10: 14 and 15 give 10, 16 gives 20).
int PathGridSnap(int x);
// x cut down to a multiple of the grid step by integer division (step 10:
// 19 gives 10, -5 gives 0).
int PathGridFloor(int x);
// y cut down to a multiple of the row height.
int PathRowFloor(int y);

// The x of time T, and the time of x (x / step + 1).
int PathTimeToX(int time);
int PathXToTime(int x);
// The time of x as the tour-path page shows it: "4s" for x 30 at step 10.
CString PathTimeLabel(int x);
