#pragma once

#include "base/CString.h"
#include "surface/DrawObject.h"

#include <climits>

// One scene of the tour on the link map: a circle of 20 x 20 pixels that the
// author arranges; the link-map view draws the links between them. The file
// name is the image path of its scene.
class CLinkMapNode : public CDrawObject {
public:
    static constexpr int kSize = 20;
    static constexpr int kNoLimit = INT_MAX;
    static constexpr COLORREF kFilledColor = 0x0000FF; // red

    CLinkMapNode() = default;

    // A new node at (x, y) through SetBoundsChecked.
    std::unique_ptr<CDrawObject> CreateAt(int x, int y) const override;
    // Width and height go back to 20, so resizing has no effect.
    void OnBoundsChanged() override;
    // A value of 0 or less becomes 1; one above the limit becomes the limit.
    void SetX(int x) override;
    void SetY(int y) override;
    // An ellipse over the box with the current pen and brush.
    void Draw(CDC& dc) override;
    // The same ellipse filled red (the selected node).
    void DrawFilled(CDC& dc) const;

    void SetFileName(const CString& imagePath) { m_fileName = imagePath; }
    const CString& GetSceneName() const { return m_fileName; }
    const CString& GetFileName() const { return m_fileName; }

    // The largest x and y of every node, which the hotspot page sets from
    // the size of its link-map canvas. Until then there is no limit, so
    // nodes read before the page exists keep their positions.
    static void SetLimits(int maxX, int maxY);
    static int GetMaxX();
    static int GetMaxY();

private:
    static int Clamp(int value, int limit);

    CString m_fileName;
};
