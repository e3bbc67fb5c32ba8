#pragma once

#include "gdi/Brush.h"
#include "gdi/Pen.h"
#include "surface/DesignView.h"

class CTourPathEditor;

// The view of the tour-path keyframe canvas: one-second columns with every
// fifth second shaded, a line under every path row, the keyframes, and the
// time cursor on top. Only the visible band of the timeline is drawn
// (CTourPathEditor::GetVisibleLeft to GetVisibleRight), however wide it is.
class CKeyframeGridView : public CDesignView {
public:
    static constexpr COLORREF kShadeColor = 0xE4E8EA;
    static constexpr COLORREF kLineColor = 0xC8C8C8;

    explicit CKeyframeGridView(const CTourPathEditor& editor);
    ~CKeyframeGridView() override;

    void Render(CDC& dc) override;

private:
    const CTourPathEditor& m_editor;
    CBrush m_shade;
    CPen m_line;
};
