/*
 * Builds a link's text from its target, kind and image path; with a null project, SceneDisplayName
 * gives an empty scene name.
 */
#include "skin/SkinAction.h"

#include "props/PropertyNames.h"
#include "skin/SkinPaths.h"

CString ActionDisplayText(const CSkinAction& action, const CTourProject* project)
{
    return ReferenceDisplayName(action.href, action.kind, action.imagePath,
                                [project](const CString& imagePath) { return SceneDisplayName(project, imagePath); });
}
