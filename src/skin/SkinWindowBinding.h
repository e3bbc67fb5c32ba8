#pragma once

class CDrawObject;
class CTourProject;
class CWindowElement;

// Makes `window` the skin window of a skin element of any kind (nothing for
// other drawables), as the skin page does for the elements it places and
// the readers for the elements they read.
void BindToSkinWindow(CDrawObject& element, const CWindowElement& window);

// The project of the skin whose window that is; null without a window or
// without a project.
const CTourProject* ProjectOfSkin(const CWindowElement* window);
