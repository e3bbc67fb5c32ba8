#pragma once

#include "gdi/DC.h"

#include <map>
#include <string>

inline constexpr COLORREF kBlue = RGB(0, 0, 255);
inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kYellow = RGB(255, 255, 0);

// A bitmap filled with one colour and a device context drawing into it, with
// ways to read back what was drawn.
struct CCanvas {
    static constexpr COLORREF kGrey = RGB(128, 128, 128);

    CBitmap bitmap;
    CDC dc;

    explicit CCanvas(int width, int height, COLORREF background = kGrey);
};

// The characters of the colours the shape tests draw with; the canvas is '.'.
inline const std::map<COLORREF, char> kLegend = {
    {CCanvas::kGrey, '.'}, {kBlack, '#'}, {kWhite, ' '}, {kBlue, 'b'}, {kRed, 'r'},
};

// The pixels of `area`, one character a pixel by `legend` ('?' for a colour
// not in it), rows joined with '\n'.
std::string Picture(const CDC& dc, const CRect& area, const std::map<COLORREF, char>& legend);

// The smallest rectangle holding every pixel of `area` that is not
// `background`; empty when there is none.
CRect InkBounds(const CDC& dc, const CRect& area, COLORREF background);

// How many pixels of `area` have the colour.
int CountColor(const CDC& dc, const CRect& area, COLORREF color);
