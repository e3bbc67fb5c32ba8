#include "projectfiles/SkinPartWriter.h"

#include "projectfiles/ProjectStringIds.h"
#include "projectfiles/SkinImageCopier.h"
#include "res/ResourceLibrary.h"
#include "skin/WindowElement.h"
#include "surface/Drawing.h"

namespace {

void CopyWindowImages(CWindowControlType window, CSkinImageCopier& copier)
{
    copier.Rewrite(window, &CWindowControlType::GetBackImage, &CWindowControlType::ReplaceBackImageAt);
    for (CScrollbarType bar : {window.GetHScrollbar(), window.GetVScrollbar()}) {
        copier.Rewrite(bar, &CScrollbarType::GetBarImage, &CScrollbarType::ReplaceBarImageAt);
        copier.Rewrite(bar, &CScrollbarType::GetMOImage, &CScrollbarType::ReplaceMOImageAt);
        copier.Rewrite(bar, &CScrollbarType::GetMDImage, &CScrollbarType::ReplaceMDImageAt);
    }
    copier.Rewrite(window, &CWindowControlType::GetWaitingImagePath, &CWindowControlType::ReplaceWaitingImagePathAt);
}

// A skin file names nothing of a project: no scene, web page or path.
void ClearAction(CActionType action)
{
    action.ReplaceActionImagePathAt(CSchemaString(), 0);
    action.ReplaceHrefAt(CSchemaString(), 0);
    action.ReplaceKindAt(CSchemaInt(0), 0);
    action.ReplaceTargetKindAt(CSchemaInt(0), 0);
}

void CopyElementImages(const CSkinElementType& entry, CSkinImageCopier& copier, bool keepLinks)
{
    if (entry.GetAgentInfoCount() == 1) {
        CAgentInfoControlType agent = entry.GetAgentInfo();
        copier.Rewrite(agent, &CAgentInfoControlType::GetAgentImage, &CAgentInfoControlType::ReplaceAgentImageAt);
    }
    if (entry.GetButtonSetCount() == 1) {
        CButtonControlType button = entry.GetButtonSet();
        copier.Rewrite(button, &CButtonControlType::GetImage, &CButtonControlType::ReplaceImageAt);
        copier.Rewrite(button, &CButtonControlType::GetMOImage, &CButtonControlType::ReplaceMOImageAt);
        copier.Rewrite(button, &CButtonControlType::GetMDImage, &CButtonControlType::ReplaceMDImageAt);
        copier.Rewrite(button, &CButtonControlType::GetHelpFile, &CButtonControlType::ReplaceHelpFileAt);
        if (!keepLinks) {
            button.ReplaceTourPathAt(CSchemaString(LoadResString(IDS_SLIDE_SHOW_PATH_NAME)), 0);
            button.ReplaceLinkImageAt(CSchemaString(), 0);
        }
    }
    if (entry.GetImageSetCount() == 1) {
        CImageControlType image = entry.GetImageSet();
        copier.Rewrite(image, &CImageControlType::GetImage, &CImageControlType::ReplaceImageAt);
        if (!keepLinks)
            ClearAction(image.GetAction());
    }
    if (entry.GetComboboxCount() == 1) {
        CButtonImageType button = entry.GetCombobox().GetButtonImage();
        copier.Rewrite(button, &CButtonImageType::GetImage, &CButtonImageType::ReplaceImageAt);
        copier.Rewrite(button, &CButtonImageType::GetMOImage, &CButtonImageType::ReplaceMOImageAt);
        copier.Rewrite(button, &CButtonImageType::GetMDImage, &CButtonImageType::ReplaceMDImageAt);
    }
    if (entry.GetViewerCount() == 1) {
        CViewerControlType viewer = entry.GetViewer();
        copier.Rewrite(viewer, &CViewerControlType::GetMaskImage, &CViewerControlType::ReplaceMaskImageAt);
    }
    if (entry.GetTextLinkSetCount() == 1 && !keepLinks) {
        ClearAction(entry.GetTextLinkSet().GetAction());
    }
}

} // namespace

CSkinType BuildSkinPart(const CString& filePath, const CWindowElement& window, const CDrawing& skinDrawing,
                        bool keepLinks, CFileNotices& notices)
{
    CSkinType skin;
    CSkinElementType windowEntry = window.SaveXml(filePath);
    skin.AddSkinElement(windowEntry);
    for (int i = 0; i < skinDrawing.GetCount(); ++i) {
        CSkinElementType entry = skinDrawing.GetAt(i)->SaveXml(filePath);
        skin.AddSkinElement(entry);
    }

    CSkinImageCopier copier(filePath, notices);
    CopyWindowImages(skin.GetSkinElementAt(0).GetWindow(), copier);
    for (int i = 1; i < skin.GetSkinElementCount(); ++i) {
        CopyElementImages(skin.GetSkinElementAt(i), copier, keepLinks);
    }
    return skin;
}
