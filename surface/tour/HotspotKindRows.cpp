/*
 * Builds the property rows for a hotspot's linked scene, sound, tour path, address and target.
 * Each function makes a row from the current value, moves it into the behaviour category and
 * returns the pointer that AddItem gives.
 */
#include "surface/tour/HotspotKindRows.h"

#include "skin/props/PropertyCategoryItem.h"
#include "skin/props/PropertyKinds.h"
#include "skin/props/PropertyNames.h"
#include "skin/props/PropertyRowFactory.h"
#include "skin/props/PropertyValueItem.h"
#include "surface/tour/TourProjectQueries.h"
#include "surface/tour/TourStringIds.h"
#include "surface/tour/UrlTarget.h"

CPropertyItem* AddLinkedSceneRow(CPropertyCategoryItem& behaviour, CString& linkedScene)
{
    // An unset link takes the first scene, and since the parameter is a reference, the caller's
    // value changes too, merely by building the row.
    if (linkedScene.IsEmpty()) {
        linkedScene = FirstScenePath();
    }
    auto row = MakeDialogRow(IDS_HOTSPOT_LINKED_SCENE, SceneNameOf(linkedScene), kDialogScene, kClearToEmpty,
                             IDS_HOTSPOT_LINKED_SCENE_DESC);
    // The displayed text is only the scene's name, so the path itself is stored in the value as
    // well.
    row->GetValue()->SetImagePath(linkedScene);
    return behaviour.AddItem(std::move(row));
}

CPropertyItem* AddSoundRow(CPropertyCategoryItem& behaviour, const CString& soundFile)
{
    return behaviour.AddItem(MakeDialogRow(IDS_HOTSPOT_SOUND, NameOrDefault(soundFile), kDialogSoundFile, kClearToUnset,
                                           IDS_HOTSPOT_SOUND_DESC));
}

CPropertyItem* AddTourPathRow(CPropertyCategoryItem& behaviour, const CString& tourPath)
{
    return behaviour.AddItem(
        MakeChoiceRow(IDS_HOTSPOT_TOUR_PATH, tourPath, TourPathNames(), IDS_HOTSPOT_TOUR_PATH_DESC));
}

CPropertyItem* AddHrefRow(CPropertyCategoryItem& behaviour, const CString& href)
{
    auto row = MakeTextRow(IDS_HOTSPOT_HREF, NameOrDefault(href), IDS_HOTSPOT_HREF_DESC);
    row->SetChooserKind(kClearToUnset);
    return behaviour.AddItem(std::move(row));
}

CPropertyItem* AddTargetRow(CPropertyCategoryItem& behaviour, int target)
{
    // An index outside 0 to kUrlTargetCount - 1, such as -1, shows an empty choice instead of
    // reading past the table.
    const bool known = target >= 0 && target < kUrlTargetCount;
    return behaviour.AddItem(MakeChoiceRow(IDS_HOTSPOT_TARGET, known ? kUrlTargets[target] : "",
                                           std::vector<CString>(std::begin(kUrlTargets), std::end(kUrlTargets)),
                                           IDS_HOTSPOT_TARGET_DESC));
}
