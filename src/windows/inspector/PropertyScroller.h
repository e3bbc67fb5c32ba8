#pragma once

#include "ui/Dialog.h"
#include "windows/inspector/PropertyGrid.h"

// The scrolling container of the property grid (template 1135): the grid
// is as tall as its rows, and the scroller's own bar moves it 4 pixels a
// line when they do not fit.
class CPropertyScroller : public CDialog {
public:
    static constexpr int kTemplateId = 1135;
    static constexpr int kScrollStep = 4;

    CPropertyScroller();

    CPropertyGrid& GetGrid() { return m_grid; }
    const CPropertyGrid& GetGrid() const { return m_grid; }
    int GetScrollPosition() const { return m_position; }
    int GetScrollRange() const { return m_range; }

    // Back to the top, the grid moved with the bar.
    void ScrollToTop();
    // The bar and the position back to 0, the grid left where it is.
    void ResetScroll();
    // Places the grid for its rows (LayOutPropertyScroller) at the top and
    // sets the bar's range.
    void UpdateLayout();

    void OnOK() override {}
    void OnCancel() override {}

protected:
    bool OnInitDialog() override;
    void OnSize(int type, int cx, int cy) override;
    void OnVScroll(int code, int pos, CWnd* bar) override;

private:
    CPropertyGrid m_grid;
    int m_position = 0;
    int m_range = 0;
};
