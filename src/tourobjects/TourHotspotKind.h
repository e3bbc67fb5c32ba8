#pragma once

#include "base/CString.h"
#include "props/PropertyItem.h"
#include "res/ResourceLibrary.h"
#include "tourobjects/HotspotKindRows.h"
#include "tourobjects/HotspotNumbering.h"
#include "tourobjects/TourStringIds.h"

// What tour hotspots on a scene and on the map share, over their base
// (CSceneHotspot or CMapHotspot): the name of the tour path that a click
// plays, and its row.
template <class Base>
class CTourHotspotKind : public Base {
public:
    // Also sets the tour path to the automatic path of the tour-path page.
    void AssignNumber() override
    {
        Base::AssignNumber();
        m_tourPath = LoadResString(IDS_SPECIAL_PATH);
    }

    void SetTourPath(const CString& name) { m_tourPath = name; }
    const CString& GetTourPath() const { return m_tourPath; }

protected:
    explicit CTourHotspotKind(EHotspotKind kind) : Base(kind) {}

    void FillTypeProperties(CPropertyCategoryItem& behaviour) override
    {
        Base::FillTypeProperties(behaviour);
        this->Rows().Keep(Base::kKindSlot, AddTourPathRow(behaviour, m_tourPath, this->GetProject()));
    }
    void ApplyTypeProperties() override
    {
        Base::ApplyTypeProperties();
        if (const CPropertyItem* row = this->Rows().Get(Base::kKindSlot)) {
            m_tourPath = row->GetTextValue();
        }
    }

    CString m_tourPath;
};
