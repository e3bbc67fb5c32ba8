#pragma once

#include "base/Rect.h"
#include "base/Size.h"

class CDC;
class CDisplayPicture;

// The painting of the picture preview pane, which its window calls.

// Where a picture is drawn in the pane: scaled to fit, never enlarged, and
// centred in each direction where it is smaller than the pane (sizes and
// offsets truncated). Empty when the pane or the picture has no area.
CRect FitPreviewRect(CSize pane, CSize picture);

// Fills the pane with the button face colour and draws the picture into
// FitPreviewRect unless it is hidden or not loaded.
void PaintPicturePreview(CDC& dc, CSize pane, const CDisplayPicture& picture, bool hidden);
