#pragma once

#include "platform/base/CString.h"
#include "platform/base/Point.h"
#include "platform/gdi/DibBuffer.h"

// The mark of a projected hotspot: a dot of radius 10 around the point
// (view pixels from the top left), white with a red one-pixel outline, and
// the hotspot's name below it at (x - 10, y + 15). Parts outside the buffer
// are clipped.
void DrawHotspotDot(CDibBuffer& output, CPoint centre, const CString& name);
