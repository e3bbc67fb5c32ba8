// The configuration file, the skin archive and the HTML pages.

#include "publish/AppletPublisher.h"

#include "base/ShellPath.h"
#include "publish/ConfigEncoding.h"
#include "publish/ConfigFileWriter.h"
#include "publish/HtmlPages.h"
#include "publish/PictureProbe.h"
#include "publish/PublishStringIds.h"
#include "publish/ZipArchiveWriter.h"
#include "publish/ZipFolderAdder.h"
#include "services/FolderTree.h"
#include "services/MessageBoxes.h"
#include "xml/SchemaClasses.h"

#include <new>

namespace {

void ReadColor(CColorType color, int (&rgb)[3])
{
    rgb[0] = color.GetRed();
    rgb[1] = color.GetGreen();
    rgb[2] = color.GetBlue();
}

CString HexColor(CColorType color)
{
    return CAppletPublisher::FormatHexId(color.GetRed(), color.GetGreen(), color.GetBlue());
}

} // namespace

bool CAppletPublisher::WriteConfigFile()
{
    CString text;
    try {
        text = CConfigFileWriter(*this).Build();
    } catch (const std::bad_alloc&) {
        ShowTaskModalOutOfMemoryMessage();
        m_failureCode = NoFailure;
        return false;
    } catch (const std::exception& error) {
        ShowExceptionBox(error);
        m_failureCode = NoFailure;
        return false;
    }
    if (WriteFile(m_configPath, CString(EncodeConfigText(text)), 0))
        return true;
    FailWrite(errno, m_configPath);
    return false;
}

bool CAppletPublisher::CompressSkinFiles()
{
    m_archiveItemCount = CountFolderFiles(m_skinFolder) + 1;
    const auto fail = [&] {
        m_failureCode = CannotWrite;
        m_failureText = m_archivePath;
        return false;
    };
    std::unique_ptr<CZipArchiveWriter> archive = CZipArchiveWriter::Create(m_archivePath);
    if (!archive)
        return fail();
    CZipFolderAdder adder;
    // No skin picture at all leaves no skin folder and no "Skin/" entry.
    if (PathIsDirectory(m_skinFolder) && adder.AddPath(*archive, "", m_skinFolder) != 0)
        return fail();
    for (const CString& thumbnail : m_thumbnails) {
        if (adder.AddPath(*archive, "", thumbnail) != 0)
            return fail();
        DeleteFileForced(thumbnail);
    }
    if (adder.AddPath(*archive, "", m_configPath) != 0 || archive->Close() != 0)
        return fail();
    DeleteFolderTree(m_skinFolder);
    DeleteFileForced(m_configPath);
    return true;
}

bool CAppletPublisher::WriteHtmlFiles()
{
    CHtmlPageValues values;
    values.preview = m_preview;
    values.baseName = m_baseName;
    values.viewerPageName = m_viewerPageName;
    values.configName = m_configName;
    values.archiveName = m_archiveName;
    values.archiveItemCount = m_archiveItemCount;

    CSkinType skin = m_root->GetSkin();
    bool windowFound = false;
    std::optional<CButtonControlType> helpButton;
    for (int i = 0; i < skin.GetSkinElementCount() && !(windowFound && helpButton); ++i) {
        CSkinElementType element = skin.GetSkinElementAt(i);
        if (!windowFound && element.GetWindowCount() == 1) {
            windowFound = true;
            CWindowControlType window = element.GetWindow();
            values.title = window.GetTitle();
            values.width = window.GetWidth();
            values.height = window.GetHeight();
            ReadColor(window.GetBackColor(), values.background);
            values.waitingImage = GetPublishedNameOr(window.GetWaitingImagePath(), ResourceFile("waiting.gif"));
            ReadColor(window.GetWaitingImageColor(), values.progressColor);
            CLocationType position = window.GetProgressBarPosition();
            CSizeType size = window.GetProgressBarSize();
            values.progressBounds[0] = position.GetX();
            values.progressBounds[1] = position.GetY();
            values.progressBounds[2] = size.GetWidth();
            values.progressBounds[3] = size.GetHeight();
        } else if (!helpButton && element.GetButtonSetCount() == 1 && element.GetButtonSet().GetButtonAction() == 14) {
            helpButton = element.GetButtonSet();
        }
    }

    const auto Declined = [&] {
        m_failureCode = NoFailure; // the user chose to stop; nothing more to tell
        return false;
    };
    if (helpButton) {
        const CString helpFile = helpButton->GetHelpFile();
        const CString file = helpFile == m_placeholder ? ResourceFile("navigate_help.gif") : Resolve(helpFile);
        values.helpImage = GetPublishedNameOr(helpFile, file);
        if (!values.helpImage.IsEmpty()) {
            CSize size;
            switch (ProbePictureSize(file, size)) {
            case EPictureProbe::Loaded: break;
            case EPictureProbe::OutOfMemory: ShowTaskModalOutOfMemoryMessage(); break;
            case EPictureProbe::Undecodable:
                if (!AskToGoOn(IDS_PUBLISH_BAD_PICTURE_BEFORE, file, IDS_PUBLISH_BAD_PICTURE_AFTER,
                               IDS_PUBLISH_BAD_PICTURE_CAPTION))
                    return Declined();
                break;
            case EPictureProbe::Missing:
                if (!AskToGoOn(IDS_PUBLISH_FILE_MISSING_BEFORE, file, IDS_PUBLISH_FILE_MISSING_AFTER,
                               IDS_PUBLISH_FILE_MISSING_CAPTION))
                    return Declined();
                break;
            }
            values.helpWidth = size.cx;
            values.helpHeight = size.cy;
        }
    }

    CPublishOptionType options = m_root->GetPublishOption();
    values.popupWindow = options.GetCustApplet();
    if (values.popupWindow) {
        CAppletOptionType applet = options.GetAppletOption();
        values.borderColor = HexColor(applet.GetBorderColor());
        values.borderDragColor = HexColor(applet.GetBorderDragColor());
        values.titleColor = HexColor(applet.GetTitleColor());
        values.titleDragColor = HexColor(applet.GetTitleDragColor());
        const auto closeButton = [&](const CString& path, const char* defaultName) -> std::optional<CString> {
            if (path.IsEmpty())
                return std::nullopt;
            return GetPublishedNameOr(path, ResourceFile(defaultName));
        };
        values.closeDown = closeButton(applet.GetCloseButtonMDImage(), "close_dwn.gif");
        values.closeUp = closeButton(applet.GetCloseButtonImage(), "close_up.gif");
        values.closeOver = closeButton(applet.GetCloseButtonMOImage(), "close_ovr.gif");
    }

    if (!WriteTextFile(m_pagePath, BuildLauncherPage(values))) {
        FailWrite(errno, m_pagePath);
        return false;
    }
    if (!WriteTextFile(m_viewerPagePath, BuildViewerPage(values))) {
        FailWrite(errno, m_viewerPagePath);
        return false;
    }
    return true;
}
