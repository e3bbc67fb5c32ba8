#include "editing/DesignViewLayout.h"

namespace design_view {

namespace {

bool HasSize(CSize picture)
{
    return picture.cx != 0 && picture.cy != 0;
}

// The left (top) edge that centres an extent in the client's, 0 when it
// does not fit.
int CentredStart(int clientExtent, int extent)
{
    return extent < clientExtent ? (clientExtent - extent) / 2 : 0;
}

CRect CentredCanvas(CSize client, CSize size)
{
    const int left = CentredStart(client.cx, size.cx);
    const int top = CentredStart(client.cy, size.cy);
    return {left, top, left + size.cx, top + size.cy};
}

} // namespace

float FitScale(CSize client, CSize picture)
{
    if (!HasSize(picture)) {
        return 1.0f;
    }
    const float across = static_cast<float>(client.cx) / static_cast<float>(picture.cx);
    const float down = static_cast<float>(client.cy) / static_cast<float>(picture.cy);
    const float scale = across < down ? across : down;
    return scale > 1.0f ? 1.0f : scale;
}

int ScrollMaximum(int pictureExtent, int clientExtent)
{
    const int maximum = pictureExtent + kScrollMargin - clientExtent;
    return maximum < 0 ? 0 : maximum;
}

CLayout NaturalLayout(CSize client, CSize picture)
{
    CLayout layout;
    if (!HasSize(picture)) {
        return layout;
    }
    layout.canvas = CentredCanvas(client, picture);
    layout.horizontalMaximum = ScrollMaximum(picture.cx, client.cx);
    layout.verticalMaximum = ScrollMaximum(picture.cy, client.cy);
    return layout;
}

CLayout FittedLayout(CSize client, CSize picture)
{
    CLayout layout;
    if (!HasSize(picture)) {
        return layout;
    }
    const float scale = FitScale(client, picture);
    const CSize scaled(static_cast<int>(static_cast<float>(picture.cx) * scale),
                       static_cast<int>(static_cast<float>(picture.cy) * scale));
    layout.canvas = CentredCanvas(client, scaled);
    return layout;
}

} // namespace design_view
