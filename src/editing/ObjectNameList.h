#pragma once

#include "base/CString.h"

class CDesignSurface;

// The object selector of a property inspector, as a page's select tool
// fills it. The inspector panel answers it through its page; tests record.
class CObjectNameList {
public:
    virtual ~CObjectNameList() = default;

    virtual void ClearObjectList() = 0;
    virtual void AddObjectName(const CString& name) = 0;
    virtual void SelectObjectName(const CString& name) = 0;
};

// The selection-changed rule of the map and hotspot pages' select tools:
// the list holds the canvas object's name, then the name of every object of
// the surface's drawing in drawing order; with nothing selected the canvas
// object's name is chosen and the canvas object shows its properties,
// otherwise the first selected object's name and its properties.
void FillObjectNameList(CObjectNameList& list, CDesignSurface& surface);
