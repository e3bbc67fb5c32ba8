/*
 * Checks what the user picked in the new-project wizard and, when it passes, stores it as the
 * choice that GetChoice hands out. Each accept method tests first and writes m_choice last, so a
 * refused press leaves the earlier choice as it was. Both accept paths use CanLoadProject as a
 * trial load, whose document is thrown away; the real load comes later, from the stored paths.
 */
#include "editing/NewProjectWizardRules.h"

#include "editing/NewProjectTarget.h"
#include "editing/WizardSkinList.h"
#include "editing/WizardStringIds.h"
#include "res/ResourceLibrary.h"
#include "services/FileErrors.h"
#include "services/MessageBoxes.h"
#include "services/ServiceStringIds.h"
#include "xml/DomError.h"
#include "xml/ProjectDoc.h"
#include "xml/XmlException.h"

#include <exception>

namespace {

void ShowExceptionText(const std::exception& error)
{
    TaskModalMessageBox(mb::OK | mb::ICONERROR, CString(error.what()), LoadResString(IDS_PROGRAM_NAME));
}

} // namespace

// The tests run from cheap to costly: list index, target, the replace question, then the trial
// load of the skin. Nothing is written to the target here; agreeing to replace a file only lets
// the choice through.
bool CNewProjectWizardRules::AcceptNewFromSkin(const CWizardSkinList& skins, int selected, const CString& target,
                                               CWnd* owner)
{
    // With three skins the valid indexes are 0 to 2; -1 or 3 ends here, before the list is asked
    // for a path.
    if (selected < 0 || selected >= skins.GetCount())
        return false;
    switch (CheckNewProjectTarget(target)) {
    case ENewProjectTarget::Refused: return false;
    case ENewProjectTarget::Existing:
        if (!ConfirmReplaceExistingFile(owner))
            return false;
        break;
    case ENewProjectTarget::Free: break;
    }
    const CString skinPath = skins.GetSkinPath(selected);
    // IsBlank is tested first, so the blank entry skips the trial load.
    if (!skins.IsBlank(selected) && !CanLoadProject(skinPath)) {
        ShowFileErrorMessage(EFileKind::Skin, EFileFailure::XmlData, owner);
        return false;
    }
    m_choice.way = CNewProjectChoice::EWay::NewFromSkin;
    m_choice.skinPath = skinPath;
    m_choice.projectPath = target;
    return true;
}

bool CNewProjectWizardRules::AcceptOpenExisting(const CString& path, CWnd* owner)
{
    // The relative test comes first, so a bare file name is never opened; both failures show the
    // same box.
    if (IsRelativePath(path) || !CanLoadProject(path)) {
        ShowFileErrorMessage(EFileKind::Project, EFileFailure::XmlData, owner);
        return false;
    }
    m_choice.way = CNewProjectChoice::EWay::OpenExisting;
    // Clears a skin path that an earlier accept may have left in m_choice.
    m_choice.skinPath.Empty();
    m_choice.projectPath = path;
    return true;
}

bool CNewProjectWizardRules::RequestExit(CWnd* owner)
{
    if (ShowMessageBox(IDS_EXIT_CAPTION, IDS_EXIT_QUESTION, mb::OKCANCEL | mb::ICONQUESTION | mb::DEFBUTTON2, owner) ==
        IDCANCEL)
        return false;
    // Starting from a fresh choice drops any way and paths stored before, so the exit flag stands
    // alone.
    m_choice = CNewProjectChoice();
    m_choice.exitRequested = true;
    return true;
}

bool CNewProjectWizardRules::CanLoadProject(const CString& path)
{
    // Loading into a local document leaves the open project untouched; the only result is whether
    // an exception came out.
    try {
        CProjectDoc document;
        document.Load(path.str());
        return true;
    } catch (const CXmlException&) {
        return false; // the caller's numbered error says so
    } catch (const std::exception& error) {
        ShowExceptionText(error);
        return false;
    } catch (...) {
        return false;
    }
}
