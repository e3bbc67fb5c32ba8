#pragma once

#include "windows/pages/PictureSelectTool.h"

// The select tool of the hotspot page: the picture select tool, repainting
// the scene's surface at every change so that the link map's line of the
// selected hotspot follows.
class CHotspotSelectTool : public CPictureSelectTool {
public:
    CHotspotSelectTool(CDesignViewDlg& designView, CObjectNameList& objectList)
        : CPictureSelectTool(designView, objectList)
    {
        SetRepaintOnChange(true);
    }
};
