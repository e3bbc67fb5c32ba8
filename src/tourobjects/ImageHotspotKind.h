#pragma once

#include "base/CString.h"
#include "props/PropertyItem.h"
#include "tourobjects/HotspotKindRows.h"
#include "tourobjects/HotspotNumbering.h"

// What image hotspots on a scene and on the map share, over their base
// (CSceneHotspot or CMapHotspot): the linked scene, the image path of the
// scene that a click shows, and its row.
template <class Base>
class CImageHotspotKind : public Base {
public:
    // The linked scene (the reader's setter).
    void SetImage(const CString& linkedScene) { m_linkedScene = linkedScene; }
    CString GetLinkedScene() const { return m_linkedScene; }

protected:
    explicit CImageHotspotKind(EHotspotKind kind) : Base(kind) {}

    void FillTypeProperties(CPropertyCategoryItem& behaviour) override
    {
        Base::FillTypeProperties(behaviour);
        this->Rows().Keep(Base::kKindSlot, AddLinkedSceneRow(behaviour, m_linkedScene, this->GetProject()));
    }
    void ApplyTypeProperties() override
    {
        Base::ApplyTypeProperties();
        if (const CPropertyItem* row = this->Rows().Get(Base::kKindSlot)) {
            m_linkedScene = row->GetValue()->GetImagePath();
        }
    }

    CString m_linkedScene;
};
