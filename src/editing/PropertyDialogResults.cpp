/*
 * Moves data between a property row's value and the plain structs that the sub-dialogs work with.
 * The Of functions read a value into a struct, and the Apply functions write a result back and set
 * the value's text too. Links and scenes need the project to turn a scene key into a name.
 */
#include "editing/PropertyDialogResults.h"

#include "props/PropValue.h"
#include "props/PropertyNames.h"
#include "tourproject/TourProject.h"

namespace {

// Reading and writing both use these indexes, 0 to 4, so a reordering would misread numbers
// already stored in a value.
enum AreaNumber { kX, kY, kWidth, kHeight, kColor };

} // namespace

CImageArea ImageAreaOf(const CPropValue& value)
{
    return {value.GetText(),
            value.GetAreaNumber(kX),
            value.GetAreaNumber(kY),
            value.GetAreaNumber(kWidth),
            value.GetAreaNumber(kHeight),
            static_cast<COLORREF>(value.GetAreaNumber(kColor))};
}

void ApplyImageArea(CPropValue& value, const CImageArea& area)
{
    value.SetAreaNumber(kX, area.x);
    value.SetAreaNumber(kY, area.y);
    value.SetAreaNumber(kWidth, area.width);
    value.SetAreaNumber(kHeight, area.height);
    value.SetAreaNumber(kColor, static_cast<int>(area.color));
    value.SetText(area.imagePath);
}

CLinkTarget LinkTargetOf(const CPropValue& value)
{
    return {value.GetLinkKind(), value.GetLinkText(), value.GetImagePath(), value.GetLinkTarget()};
}

void ApplyLinkTarget(CPropValue& value, const CLinkTarget& link, const CTourProject& project)
{
    value.SetLinkKind(link.kind);
    value.SetImagePath(link.address);
    value.SetLinkText(link.scene);
    value.SetLinkTarget(link.target);
    value.SetText(ReferenceDisplayName(link.scene, link.kind, link.address,
                                       [&](const CString& key) { return project.GetScenePath(key); }));
}

void ApplySceneChoice(CPropValue& value, const CString& key, bool orNone, const CTourProject& project)
{
    // Without orNone the key is stored even if the project has no such scene, and the text is then
    // whatever NameOrDefault makes of the path lookup.
    if (orNone && !project.HasScene(key)) {
        value.SetImagePath("");
        value.SetText(NameOrDefault(""));
        return;
    }
    value.SetImagePath(key);
    value.SetText(NameOrDefault(project.GetScenePath(key)));
}
