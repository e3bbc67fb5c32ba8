/*
 * Paints the background first and the row headers over it, and nothing else.
 */
#include "editing/PathNameView.h"

void CPathNameView::Render(CDC& dc)
{
    DrawBackground(dc);
    DrawObjects(dc);
}
