#pragma once

// The width of the one column of the scene list panes: the widest row text
// measured so far, never reduced, times 1.25, plus 50 pixels.
class CSceneListColumnWidth {
public:
    // Takes the pixel width of a row's text into account and answers the
    // column's width.
    int Measure(int textWidth);
    int GetWidth() const;

private:
    int m_widest = 0;
};
