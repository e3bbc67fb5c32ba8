/*
 * Copies skin images into the folder that belongs to the file being written and turns each path
 * into the short reference to store. The constructor creates the folder and records it in the
 * notices before any copy runs; CopyForm then sends each value through CopyImageNoting.
 */
#include "projectfiles/SkinImageCopier.h"

#include "projectfiles/FileNotices.h"
#include "projectfiles/SchemaStringToCString.h"
#include "projectfiles/SkinCopyFolder.h"
#include "services/FileUtilities.h"
#include "services/PathUtilities.h"
#include "services/PlaceholderText.h"

CString CopyImageNoting(const CString& source, const CString& folder, CFileNotices& notices)
{
    CString copy = SchemaStringToCString(CSchemaString(source), folder);
    if (!FileExists(copy))
        notices.AddUncopiedImage(source);
    return copy;
}

CSkinImageCopier::CSkinImageCopier(const CString& filePath, CFileNotices& notices)
    : m_folder(SkinCopyFolder(filePath)),
      m_title(GetFileTitlePart(filePath)),
      m_notices(notices)
{
    CreateSkinCopyFolder(m_folder);
    m_notices.copyFolder = m_folder;
}

CString CSkinImageCopier::CopyForm(const CString& value)
{
    // Leaving here keeps these values out of the copy step, so neither is ever noted as uncopied.
    if (IsNoFilePlaceholder(value) || value.IsEmpty())
        return value;
    return GetDisplayFileName(m_title, CopyImageNoting(value, m_folder, m_notices));
}
