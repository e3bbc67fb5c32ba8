/*
 * Proposes a numbered path for a new project, sorts a chosen path into refused, existing or free,
 * and asks before an existing file is replaced. The proposal is one above the largest number in
 * use, so gaps are not filled.
 */
#include "editing/NewProjectTarget.h"

#include "base/ShellPath.h"
#include "editing/WizardStringIds.h"
#include "services/FileUtilities.h"
#include "services/MessageBoxes.h"
#include "services/PathUtilities.h"

#include <climits>
#include <filesystem>
#include <system_error>

namespace {

constexpr const char* kProjectExtension = ".vtp";
constexpr int kMaxTitleRest = 259;

// The decimal number at the start of `text`, 0 when there is none; held
// below INT_MAX so that one more still fits.
int LeadingNumber(const CString& text)
{
    long long number = 0;
    for (int i = 0; i < text.GetLength() && text[i] >= '0' && text[i] <= '9'; ++i) {
        number = number * 10 + (text[i] - '0');
        // Tested after each digit, so the long long cannot overflow however many digits follow.
        if (number >= INT_MAX - 1)
            return INT_MAX - 1;
    }
    return static_cast<int>(number);
}

} // namespace

CString ProposeProjectPath(const CString& projectFolder, const CString& base)
{
    int largest = 0;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception, and the proposal ends in 1.
    for (const auto& item : std::filesystem::directory_iterator(projectFolder.str(), ec)) {
        const CString name(item.path().filename().string());
        const CString title = GetFileTitlePart(name);
        // Entries are judged by name alone, so a folder with a matching name counts too. The
        // length test makes sure that exactly the four characters of the extension were split off.
        if (name.GetLength() - title.GetLength() != 4 || name.Right(4).CompareNoCase(kProjectExtension) != 0)
            continue;
        if (title.GetLength() < base.GetLength() || title.Left(base.GetLength()).CompareNoCase(base) != 0)
            continue;
        // With base "Tour", the names Tour.vtp, tour7.vtp and Tour3b.vtp give 0, 7 and 3, so
        // Tour8.vtp is proposed.
        const int number = LeadingNumber(title.Mid(base.GetLength()).Left(kMaxTitleRest));
        largest = number > largest ? number : largest;
    }
    CString name;
    name.Format("%s%d%s", base.GetString(), largest + 1, kProjectExtension);
    return JoinPath(projectFolder, name);
}

bool IsRelativePath(const CString& path)
{
    const CString forward = ToForwardSlashes(path);
    return forward.IsEmpty() || forward[0] != '/';
}

ENewProjectTarget CheckNewProjectTarget(const CString& path)
{
    // The cheap tests come first, so CanCreateFile is asked only about a path that is neither
    // empty nor relative.
    if (path.IsEmpty() || IsRelativePath(path) || !CanCreateFile(path))
        return ENewProjectTarget::Refused;
    return FileExists(path) ? ENewProjectTarget::Existing : ENewProjectTarget::Free;
}

bool ConfirmReplaceExistingFile(CWnd* owner)
{
    // The second button, No, is the default, and every answer but Yes counts as a refusal.
    return ShowMessageBox(IDS_REPLACE_FILE_CAPTION, IDS_REPLACE_FILE_QUESTION,
                          mb::YESNO | mb::ICONWARNING | mb::DEFBUTTON2, owner) == IDYES;
}
