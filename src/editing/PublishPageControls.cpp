/*
 * Moves the publish settings between the project record and a set of plain control values, and
 * works out the FTP texts and the sample picture. Update overwrites the values from the record,
 * clicks then change them through the inline methods, and Save writes them back. The enabled flags
 * are derived state and are not saved.
 */
#include "editing/PublishPageControls.h"

#include "editing/NewProjectTarget.h"
#include "services/PathUtilities.h"
#include "tourproject/TourProject.h"

void CPublishPageControls::EnableLocal(bool local)
{
    autorunEnabled = local;
    openFolderEnabled = local;
    localSettingsEnabled = local;
    outputPathEnabled = local;
    ftpSettingsEnabled = !local;
}

void CPublishPageControls::Update(const CProjectSettings& settings, bool hasSamplePicture)
{
    compressEnabled = hasSamplePicture;
    qualityEnabled = false;
    popupEnabled = false;

    // Cleared before the switch because the e-mail case sets neither, so both settings buttons end
    // up disabled there.
    localSettingsEnabled = false;
    ftpSettingsEnabled = false;
    switch (settings.activeOutput) {
    case kLocal:
        target = kLocal;
        ChooseLocal();
        break;
    case kEmail: target = kEmail; break;
    // Any value other than local or e-mail is shown as FTP.
    default:
        target = kFtp;
        ChooseFtp();
        break;
    }

    compressed = settings.compressed;
    encrypt = settings.encrypt;
    autorun = settings.autorun;
    openFolder = settings.openFolder;
    customApplet = settings.customApplet;
    // Reads the field copied above, so it has to follow that copy.
    qualityEnabled = compressed;
    popupEnabled = customApplet;

    outputPagePath = settings.outputPagePath;
}

void CPublishPageControls::Save(CProjectSettings& settings) const
{
    settings.compressed = compressed;
    settings.encrypt = encrypt;
    settings.autorun = autorun;
    settings.openFolder = openFolder;
    settings.customApplet = customApplet;
    settings.outputPagePath = outputPagePath;
    // A target still at kNone is stored as local.
    settings.activeOutput = target == kFtp ? kFtp : target == kEmail ? kEmail : kLocal;
}

CString FtpAddressText(const CProjectSettings& settings)
{
    if (settings.ftpHost.IsEmpty())
        return {};
    CString address = "ftp://" + settings.ftpHost;
    if (!settings.ftpFolder.IsEmpty())
        address += "/" + settings.ftpFolder;
    // Tested apart from the folder: with no folder, the file name directly follows the host.
    if (!settings.ftpFileName.IsEmpty())
        address += "/" + settings.ftpFileName;
    return address;
}

CString FtpPageName(const CString& fileName)
{
    return EnsureExtension(fileName, ".html");
}

CString FindSamplePicture(const CTourProject& project)
{
    for (int index = 0; index < project.GetSceneCount(); ++index) {
        const CString& path = project.GetSceneAt(index)->imagePath;
        // Only this copy is upper-cased; the path returned keeps its own case.
        CString upper = path;
        upper.MakeUpper();
        if (upper.GetLength() >= 4 && upper.Right(4) == ".BMP")
            return path;
    }
    return {};
}

bool IsRefusedOutputPagePath(const CString& path)
{
    return IsRelativePath(path);
}
