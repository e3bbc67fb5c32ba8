/*
 * Turns a file kind and a failure into an error number and two string ids, and shows them as one
 * message box. The kind picks the first of three consecutive numbers, the caption and the XML
 * text; the failure picks the offset.
 */
#include "services/FileErrors.h"

#include "res/StringIds.h"
#include "services/MessageBoxes.h"

CFileErrorRow FileErrorRow(EFileKind kind, EFileFailure failure)
{
    int first = 51;
    int caption = IDS_SKIN_ERROR_CAPTION;
    int xmlText = IDS_SKIN_XML_ERROR;
    if (kind == EFileKind::Project) {
        first = 54;
        caption = IDS_PROJECT_ERROR_CAPTION;
        xmlText = IDS_PROJECT_XML_ERROR;
    } else if (kind == EFileKind::Settings) {
        first = 57;
        caption = IDS_SETTINGS_ERROR_CAPTION;
        xmlText = IDS_SETTINGS_XML_ERROR;
    }
    switch (failure) {
    case EFileFailure::XmlData: return {first, caption, xmlText};
    case EFileFailure::Dom: return {first + 1, caption, IDS_FILE_DOM_ERROR};
    case EFileFailure::Other: break;
    }
    // EFileFailure::Other arrives here through its break: for a project the number is 54 + 2 = 56.
    return {first + 2, caption, IDS_FILE_OTHER_ERROR};
}

int ShowFileErrorMessage(EFileKind kind, EFileFailure failure, CWnd* owner)
{
    CFileErrorRow row = FileErrorRow(kind, failure);
    return ShowErrorMessage(row.captionId, row.textId, mb::OK | mb::ICONERROR, owner, row.number);
}
