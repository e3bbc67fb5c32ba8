#pragma once

#include "base/CString.h"
#include "props/PropertyItem.h"
#include "props/PropertyNames.h"
#include "tourobjects/HotspotKindRows.h"
#include "tourobjects/HotspotNumbering.h"

// What sound hotspots on a scene and on the map share, over their base
// (CSceneHotspot or CMapHotspot): the sound file that a click plays, and its
// row.
template <class Base>
class CSoundHotspotKind : public Base {
public:
    void SetSoundFile(const CString& path) { m_soundFile = path; }
    const CString& GetSoundFile() const { return m_soundFile; }

protected:
    explicit CSoundHotspotKind(EHotspotKind kind) : Base(kind) {}

    void FillTypeProperties(CPropertyCategoryItem& behaviour) override
    {
        Base::FillTypeProperties(behaviour);
        this->Rows().Keep(Base::kKindSlot, AddSoundRow(behaviour, m_soundFile));
    }
    void ApplyTypeProperties() override
    {
        Base::ApplyTypeProperties();
        if (const CPropertyItem* row = this->Rows().Get(Base::kKindSlot)) {
            m_soundFile = DefaultToEmpty(row->GetTextValue());
        }
    }

    CString m_soundFile;
};
