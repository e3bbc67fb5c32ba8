#pragma once

#include "base/CString.h"
#include "base/Color.h"
#include "base/Rect.h"
#include "pictures/DisplayPicture.h"

#include <map>

class CDC;
class CWindowElement;

// The look of a scroll bar that list boxes and thumbnail bars draw, taken
// from the skin window element: its track colour and thumb picture (the
// no-file text giving a plain grey thumb), with the built-in arrow pictures.
// Pictures are loaded when first needed and kept while their path stays.
class CScrollBarLook {
public:
    static constexpr COLORREF kDefaultTrackColor = 0xC8D0D4;
    static constexpr COLORREF kPlainThumbColor = 0x808080;

    // The skin window's vertical (horizontal) bar; the defaults without a
    // window.
    static COLORREF VerticalTrackColor(const CWindowElement* window);
    static CString VerticalBarImage(const CWindowElement* window);
    static COLORREF HorizontalTrackColor(const CWindowElement* window);
    static CString HorizontalBarImage(const CWindowElement* window);

    // The track: a rectangle with a 2-pixel pen and a brush of the colour.
    static void DrawTrack(CDC& dc, const CRect& rect, COLORREF color);
    // The built-in picture stretched into the rectangle.
    void DrawArrow(CDC& dc, int resourceId, const CRect& rect);
    // A raised edge around the box and the thumb picture stretched inside
    // it; nothing when the picture does not load.
    void DrawThumb(CDC& dc, const CString& barImage, const CRect& box);

private:
    const CDisplayPicture& Arrow(int resourceId);

    std::map<int, CDisplayPicture> m_arrows;
    CDisplayPicture m_thumb;
    CString m_thumbPath;
    bool m_thumbTried = false;
};
