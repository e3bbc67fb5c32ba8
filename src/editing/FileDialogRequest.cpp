#include "editing/FileDialogRequest.h"

#include "editing/WizardStringIds.h"
#include "res/ResourceLibrary.h"

CString CFileDialogRequest::GetFilter() const
{
    const bool project = files == EFiles::Project;
    const CString pattern = project ? "*.vtp" : "*.sk";
    const CString label = LoadResString(project ? IDS_PROJECT_FILES_LABEL : IDS_SKIN_FILES_LABEL);
    return label + "(" + pattern + ")" + '\0' + pattern + '\0';
}

CString CFileDialogRequest::GetExtension() const
{
    return files == EFiles::Project ? ".vtp" : ".sk";
}
