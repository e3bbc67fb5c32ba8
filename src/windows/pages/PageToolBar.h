#pragma once

#include "ui/ImageList.h"
#include "ui/ToolBar.h"

#include <initializer_list>
#include <utility>

// A page's flat tool bar of 26 x 26 pictures: its buttons from a tool-bar
// template, some of them check buttons, the pictures from three strips
// (normal, under the pointer, disabled; magenta transparent), and a tip per
// command from the string table. The commands go along the owner's route.
class CPageToolBar {
public:
    struct CPictures {
        int normal;
        int hot;
        int disabled;
    };

    // False when the bar or its template cannot be made; the bar is then
    // left without buttons.
    bool Create(CWnd* owner, int toolbarId, CPictures pictures, std::initializer_list<int> checkButtons,
                std::initializer_list<std::pair<int, int>> tips);

    CToolBar& GetBar() { return m_bar; }

private:
    CToolBar m_bar;
    CImageList m_normal;
    CImageList m_hot;
    CImageList m_disabled;
};
