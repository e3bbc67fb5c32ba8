#pragma once

class CDisplayPicture;
class CDrawObject;
class CPlacementRows;

// An element that took a new picture takes the picture's pixel size: its
// width and height, the size rows that show them, and a repaint of the
// property grid.
void TakePictureSize(CDrawObject& element, const CDisplayPicture& picture, const CPlacementRows& rows);
