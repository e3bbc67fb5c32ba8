/*
 * Builds the property rows for what a hotspot links to: a scene, a sound, a tour path or a web
 * address with its window. Each function makes one row, hands it to the behaviour category and
 * returns the pointer that AddItem gives, which the caller keeps to read the edited value back.
 */
#include "tourobjects/HotspotKindRows.h"

#include "props/PropertyCategoryItem.h"
#include "props/PropertyKinds.h"
#include "props/PropertyNames.h"
#include "props/PropertyRowFactory.h"
#include "props/PropertyValueItem.h"
#include "tourobjects/TourProjectQueries.h"
#include "tourobjects/TourStringIds.h"
#include "tourobjects/UrlTarget.h"

CPropertyItem* AddLinkedSceneRow(CPropertyCategoryItem& behaviour, CString& linkedScene, const CTourProject* project)
{
    // The link is taken by reference and changed here, so merely showing the rows gives an
    // unlinked hotspot its first scene.
    if (linkedScene.IsEmpty()) {
        linkedScene = FirstScenePath(project);
    }
    auto row = MakeDialogRow(IDS_HOTSPOT_LINKED_SCENE, SceneNameOf(project, linkedScene), kDialogScene, kClearToEmpty,
                             IDS_HOTSPOT_LINKED_SCENE_DESC);
    // The row shows only the scene's name; CImageHotspotKind reads the link back from this path,
    // so without it an apply would lose the link.
    row->GetValue()->SetImagePath(linkedScene);
    return behaviour.AddItem(std::move(row));
}

CPropertyItem* AddSoundRow(CPropertyCategoryItem& behaviour, const CString& soundFile)
{
    return behaviour.AddItem(MakeDialogRow(IDS_HOTSPOT_SOUND, NameOrDefault(soundFile), kDialogSoundFile, kClearToUnset,
                                           IDS_HOTSPOT_SOUND_DESC));
}

CPropertyItem* AddTourPathRow(CPropertyCategoryItem& behaviour, const CString& tourPath, const CTourProject* project)
{
    return behaviour.AddItem(
        MakeChoiceRow(IDS_HOTSPOT_TOUR_PATH, tourPath, TourPathNames(project), IDS_HOTSPOT_TOUR_PATH_DESC));
}

CPropertyItem* AddHrefRow(CPropertyCategoryItem& behaviour, const CString& href)
{
    auto row = MakeTextRow(IDS_HOTSPOT_HREF, NameOrDefault(href), IDS_HOTSPOT_HREF_DESC);
    row->SetChooserKind(kClearToUnset);
    return behaviour.AddItem(std::move(row));
}

CPropertyItem* AddTargetRow(CPropertyCategoryItem& behaviour, int target)
{
    // The number is an index into kUrlTargets, so it is checked before use: 3 selects the last
    // entry, while 4 or -1 leaves the current text empty.
    const bool known = target >= 0 && target < kUrlTargetCount;
    return behaviour.AddItem(MakeChoiceRow(IDS_HOTSPOT_TARGET, known ? kUrlTargets[target] : "",
                                           std::vector<CString>(std::begin(kUrlTargets), std::end(kUrlTargets)),
                                           IDS_HOTSPOT_TARGET_DESC));
}
