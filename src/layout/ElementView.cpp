/*
 * Paints the background first, so that the objects lie over it.
 */
#include "layout/ElementView.h"

CElementView::CElementView() = default;

CElementView::~CElementView() = default;

void CElementView::Render(CDC& dc)
{
    DrawBackground(dc);
    DrawObjects(dc);
}
