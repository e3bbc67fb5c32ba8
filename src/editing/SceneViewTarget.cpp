/*
 * An empty path is answered here, without asking the project.
 */
#include "editing/SceneViewTarget.h"

#include "tourproject/TourProject.h"

CSceneRecord* CSceneViewTarget::Find(CTourProject& project) const
{
    return m_path.IsEmpty() ? nullptr : project.FindSceneRecord(m_path);
}
