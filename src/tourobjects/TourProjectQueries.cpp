/*
 * Passes a tour object's questions about scenes and tour paths on to the project, after a null
 * check that turns a missing project into an empty result.
 */
#include "tourobjects/TourProjectQueries.h"

#include "surface/DrawObject.h"
#include "tourproject/TourProject.h"

CString SceneNameOf(const CTourProject* project, const CString& imagePath)
{
    return project ? project->GetScenePath(imagePath) : CString();
}

std::optional<EProjectionKind> SceneKindOf(const CTourProject* project, const CString& imagePath)
{
    return project ? project->GetSceneKind(imagePath) : std::nullopt;
}

CString FirstScenePath(const CTourProject* project)
{
    // GetSceneAt gives null for an index outside the list, so a project without scenes ends in the
    // same empty path as no project.
    const CSceneRecord* first = project ? project->GetSceneAt(0) : nullptr;
    return first ? first->imagePath : CString();
}

std::vector<CString> TourPathNames(const CTourProject* project)
{
    std::vector<CString> names;
    if (!project) {
        return names;
    }
    const CDrawing& paths = project->GetPathDrawing();
    for (int i = 0; i < paths.GetCount(); ++i) {
        names.push_back(paths.GetAt(i)->GetName());
    }
    return names;
}
