#pragma once

#include "ui/Wnd.h"

class CFrameWnd;

// The status bar of a frame: panes of text, the first one stretching.
class CStatusBar : public CWnd {
public:
    bool Create(CFrameWnd* frame, int id = 59393);
    bool SetIndicators(int count);
    // The pane takes the width left by the others.
    void SetPaneStretch(int index);
    bool SetPaneText(int index, const CString& text);
    CString GetPaneText(int index) const;
};
