#pragma once

// The arithmetic of the skin canvas, which scrolls around the tour window
// it holds. Positions are how far the canvas is scrolled from its origin;
// the window's edges are in the canvas's client coordinates.

// The room kept beyond the window's right and bottom edges, and the pixels
// a scroll-bar line moves.
constexpr int kSkinCanvasMargin = 40;
constexpr int kSkinCanvasScrollStep = 20;
// A window edge may not come this close to the opposite one, or closer.
constexpr int kSkinWindowMinimum = 10;

// One axis of the canvas fitted to the window's size: the scroll bar runs
// over [0, range], where range is what the window and the margin need
// beyond the canvas (0 when they fit); a position beyond it comes back to
// the range's end, one within it stays.
struct CSkinScrollFit {
    int range = 0;
    int position = 0;
    // How far the content moves to higher coordinates: the old position
    // less the new.
    int scrolled = 0;
};

CSkinScrollFit FitSkinScroll(int position, int windowSize, int canvasSize);

// One step of dragging the window's right (bottom) edge by `delta`: the
// new edge, unless the window would be 10 pixels or less across, when the
// step is ignored. An edge dragged back toward the window scrolls a
// scrolled canvas back by as much, but no further than its origin.
struct CSkinEdgeStep {
    bool resized = false;
    int end = 0;
    int scrolledBack = 0;
};

CSkinEdgeStep StepSkinWindowEdge(int start, int end, int delta, int range, int position);
