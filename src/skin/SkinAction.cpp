#include "skin/SkinAction.h"

#include "props/PropertyNames.h"
#include "skin/SkinPaths.h"

CString ActionDisplayText(const CSkinAction& action)
{
    return ReferenceDisplayName(action.href, action.kind, action.imagePath, SceneDisplayName);
}
