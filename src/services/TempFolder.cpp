#include "services/TempFolder.h"

#include "services/FolderTree.h"

CTempFolder::~CTempFolder()
{
    try {
        DeleteFolderTree(m_folder);
    } catch (...) {
        // A folder that cannot be removed stays; nothing is reported.
    }
}
