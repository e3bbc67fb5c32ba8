#pragma once

#include "base/CString.h"
#include "props/PropertyItem.h"
#include "props/PropertyNames.h"
#include "tourobjects/HotspotKindRows.h"
#include "tourobjects/HotspotNumbering.h"
#include "tourobjects/UrlTarget.h"

// What URL hotspots on a scene and on the map share, over their base
// (CSceneHotspot or CMapHotspot): the web address that a click opens, the
// browser window it opens in (see UrlTarget.h), and their rows.
template <class Base>
class CUrlHotspotKind : public Base {
public:
    void SetHref(const CString& href) { m_href = href; }
    const CString& GetHref() const { return m_href; }
    // Any int is kept and written back, also one outside 0..3.
    void SetTarget(int target) { m_target = target; }
    int GetTarget() const { return m_target; }

protected:
    explicit CUrlHotspotKind(EHotspotKind kind) : Base(kind) {}

    void FillTypeProperties(CPropertyCategoryItem& behaviour) override
    {
        Base::FillTypeProperties(behaviour);
        this->Rows().Keep(Base::kKindSlot, AddHrefRow(behaviour, m_href));
        this->Rows().Keep(Base::kKindSlot + 1, AddTargetRow(behaviour, m_target));
    }
    void ApplyTypeProperties() override
    {
        Base::ApplyTypeProperties();
        if (const CPropertyItem* row = this->Rows().Get(Base::kKindSlot)) {
            m_href = DefaultToEmpty(row->GetTextValue());
        }
        if (const CPropertyItem* row = this->Rows().Get(Base::kKindSlot + 1)) {
            m_target = UrlTargetIndex(row->GetTextValue(), m_target);
        }
    }

    CString m_href;
    int m_target = 0;
};
