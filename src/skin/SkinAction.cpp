#include "skin/SkinAction.h"

#include "skin/SkinPaths.h"
#include "props/PropertyNames.h"

CString ActionDisplayText(const CSkinAction& action)
{
    return ReferenceDisplayName(action.href, action.kind, action.imagePath, SceneDisplayName);
}
