/*
 * Tells the user why the program cannot start, either with strings of the language library or with
 * text fixed in the code. The answer to the installation box is dropped, as the outcome is false
 * either way.
 */
#include "services/StartupChecks.h"

#include "services/MessageBoxes.h"
#include "services/ProgramFolders.h"
#include "services/ServiceStringIds.h"

#include <cstdio>

const char* const kMainFrameMissingText =
    "Quillmarch cannot start because its main window could not be created: the language library lacks "
    "the main menu or the tool bar (resource 128). Please reinstall Quillmarch.";
const char* const kMainFrameMissingCaption = "Quillmarch";

bool ConfirmInstallation(const CString& programFolder, CWnd* owner)
{
    if (CheckInstallation(programFolder))
        return true;
    ShowMessageBox(IDS_INSTALLATION_CAPTION, IDS_INSTALLATION_TEXT, mb::OK | mb::ICONERROR, owner);
    return false;
}

int ShowMainFrameMissingMessage()
{
    CMessageBoxPresenter* presenter = GetMessageBoxPresenter();
    // With no presenter set, the message goes to standard error and the caller gets IDOK.
    if (!presenter) {
        std::fprintf(stderr, "%s: %s\n", kMainFrameMissingCaption, kMainFrameMissingText);
        return IDOK;
    }
    return presenter->Show(nullptr, kMainFrameMissingText, kMainFrameMissingCaption, mb::OK | mb::ICONERROR);
}
