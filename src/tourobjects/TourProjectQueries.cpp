#include "tourobjects/TourProjectQueries.h"

#include "surface/DrawObject.h"
#include "tourobjects/TourObjectServices.h"
#include "tourproject/TourProject.h"

CString SceneNameOf(const CString& imagePath)
{
    const CTourProject* project = GetTourObjectProject();
    return project ? project->GetSceneNameByPath(imagePath) : CString();
}

std::optional<EProjectionKind> SceneKindOf(const CString& imagePath)
{
    const CTourProject* project = GetTourObjectProject();
    return project ? project->GetSceneKind(imagePath) : std::nullopt;
}

CString FirstScenePath()
{
    const CTourProject* project = GetTourObjectProject();
    const CSceneRecord* first = project ? project->GetSceneAt(0) : nullptr;
    return first ? first->imagePath : CString();
}

std::vector<CString> TourPathNames()
{
    std::vector<CString> names;
    const CTourProject* project = GetTourObjectProject();
    if (!project) {
        return names;
    }
    const CDrawing& paths = project->GetPathDrawing();
    for (int i = 0; i < paths.GetCount(); ++i) {
        names.push_back(paths.GetAt(i)->GetName());
    }
    return names;
}
