/*
 * Implements the fixed-size circles of the link map, whose positions are held between 1 and a
 * limit that all nodes share. SetLimits only stores the limit; nodes already placed stay put until
 * their next SetX or SetY.
 */
#include "tourobjects/LinkMapNode.h"

#include "gdi/DC.h"

namespace {

int g_maxX = CLinkMapNode::kNoLimit;
int g_maxY = CLinkMapNode::kNoLimit;

} // namespace

std::unique_ptr<CDrawObject> CLinkMapNode::CreateAt(int x, int y) const
{
    auto node = std::make_unique<CLinkMapNode>();
    node->SetBoundsChecked(x, y, kSize, kSize);
    return node;
}

void CLinkMapNode::OnBoundsChanged()
{
    SetWidth(kSize);
    SetHeight(kSize);
}

// With a limit of 380, 500 becomes 380 and -3 becomes 1; with a limit of -5, 10 first becomes -5
// and then 1.
int CLinkMapNode::Clamp(int value, int limit)
{
    // The floor of 1 wins over a limit below it (a canvas too small to hold
    // a node).
    if (value > limit) {
        value = limit;
    }
    return value > 0 ? value : 1;
}

void CLinkMapNode::SetX(int x)
{
    CDrawObject::SetX(Clamp(x, g_maxX));
}

void CLinkMapNode::SetY(int y)
{
    CDrawObject::SetY(Clamp(y, g_maxY));
}

void CLinkMapNode::Draw(CDC& dc)
{
    dc.Ellipse(GetBounds());
}

void CLinkMapNode::DrawFilled(CDC& dc) const
{
    CBrush red(kFilledColor);
    CBrush oldBrush = dc.SelectObject(red);
    dc.Ellipse(GetBounds());
    // Puts the previous brush back, so that later Draw calls are not filled red.
    dc.SelectObject(oldBrush);
}

void CLinkMapNode::SetLimits(int maxX, int maxY)
{
    g_maxX = maxX;
    g_maxY = maxY;
}

int CLinkMapNode::GetMaxX()
{
    return g_maxX;
}

int CLinkMapNode::GetMaxY()
{
    return g_maxY;
}
