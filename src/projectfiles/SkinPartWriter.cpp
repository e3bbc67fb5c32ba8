/*
 * Builds the skin tree for a file in two passes. BuildSkinPart first lets the window and each
 * drawing element save its own entry, then walks the finished entries with a visitor that replaces
 * image paths by references to their copies. The same visitor blanks links when they are not to be
 * kept, so a skin file and a project file share one path through the code.
 */
#include "projectfiles/SkinPartWriter.h"

#include "projectfiles/ProjectStringIds.h"
#include "projectfiles/SkinImageCopier.h"
#include "res/ResourceLibrary.h"
#include "skin/WindowElement.h"
#include "surface/Drawing.h"
#include "xml/ActionKind.h"
#include "xml/SkinControlVisitor.h"

namespace {

// A skin file names nothing of a project: no scene, web page or path.
void ClearAction(CActionType action)
{
    // The action arrives by value, so these replacements reach the caller's tree only as long as
    // the type is a handle on a shared node.
    action.ReplaceActionImagePathAt(CSchemaString(), 0);
    action.ReplaceHrefAt(CSchemaString(), 0);
    // Kind and target kind are numbers and cannot be blank, so they get fixed values: the file
    // value of PanoramaScene and 0.
    action.ReplaceKindAt(CSchemaInt(FileValue(EActionKind::PanoramaScene)), 0);
    action.ReplaceTargetKindAt(CSchemaInt(0), 0);
}

// Rewrites the images of each kind an entry holds into their copies and,
// for a skin file, clears what would name the project.
class CEntryImageCopier final : public CSkinControlVisitor {
public:
    CEntryImageCopier(CSkinImageCopier& copier, bool keepLinks) : m_copier(copier), m_keepLinks(keepLinks) {}

    void VisitWindow(CWindowControlType& window) override
    {
        // Rewrite reads the child and puts its copy form back at index 0. For a file titled Park
        // and a copy named sky.jpg the stored value becomes ./Park/sky.jpg. An empty image comes
        // back unchanged, so no field needs a test first.
        m_copier.Rewrite(window, &CWindowControlType::GetBackImage, &CWindowControlType::ReplaceBackImageAt);
        // The loop variable is a copy of what each getter returns; as in ClearAction, the change
        // lands in the window's entry through the shared node.
        for (CScrollbarType bar : {window.GetHScrollbar(), window.GetVScrollbar()}) {
            m_copier.Rewrite(bar, &CScrollbarType::GetBarImage, &CScrollbarType::ReplaceBarImageAt);
            m_copier.Rewrite(bar, &CScrollbarType::GetMOImage, &CScrollbarType::ReplaceMOImageAt);
            m_copier.Rewrite(bar, &CScrollbarType::GetMDImage, &CScrollbarType::ReplaceMDImageAt);
        }
        m_copier.Rewrite(window, &CWindowControlType::GetWaitingImagePath,
                         &CWindowControlType::ReplaceWaitingImagePathAt);
    }
    void VisitViewer(CViewerControlType& viewer) override
    {
        m_copier.Rewrite(viewer, &CViewerControlType::GetMaskImage, &CViewerControlType::ReplaceMaskImageAt);
    }
    // Nothing is copied or cleared for this kind, so its entry stays as the element saved it.
    void VisitMap(CMapControlType&) override {}
    void VisitImageSet(CImageControlType& image) override
    {
        m_copier.Rewrite(image, &CImageControlType::GetImage, &CImageControlType::ReplaceImageAt);
        if (!m_keepLinks)
            ClearAction(image.GetAction());
    }
    void VisitListbox(CListboxControlType&) override {}
    void VisitCombobox(CComboboxControlType& combo) override
    {
        CButtonImageType button = combo.GetButtonImage();
        m_copier.Rewrite(button, &CButtonImageType::GetImage, &CButtonImageType::ReplaceImageAt);
        m_copier.Rewrite(button, &CButtonImageType::GetMOImage, &CButtonImageType::ReplaceMOImageAt);
        m_copier.Rewrite(button, &CButtonImageType::GetMDImage, &CButtonImageType::ReplaceMDImageAt);
    }
    void VisitButtonSet(CButtonControlType& button) override
    {
        m_copier.Rewrite(button, &CButtonControlType::GetImage, &CButtonControlType::ReplaceImageAt);
        m_copier.Rewrite(button, &CButtonControlType::GetMOImage, &CButtonControlType::ReplaceMOImageAt);
        m_copier.Rewrite(button, &CButtonControlType::GetMDImage, &CButtonControlType::ReplaceMDImageAt);
        // The help file is no image but takes the same route, so it is copied and noted like one.
        m_copier.Rewrite(button, &CButtonControlType::GetHelpFile, &CButtonControlType::ReplaceHelpFileAt);
        if (!m_keepLinks) {
            button.ReplaceTourPathAt(CSchemaString(LoadResString(IDS_SLIDE_SHOW_PATH_NAME)), 0);
            button.ReplaceLinkImageAt(CSchemaString(), 0);
        }
    }
    void VisitThumbnail(CThumbnailControlType&) override {}
    void VisitAgentInfo(CAgentInfoControlType& agent) override
    {
        m_copier.Rewrite(agent, &CAgentInfoControlType::GetAgentImage, &CAgentInfoControlType::ReplaceAgentImageAt);
    }
    void VisitTextLinkSet(CTextLinkControlType& link) override
    {
        if (!m_keepLinks)
            ClearAction(link.GetAction());
    }
    void VisitSceneDescription(CSceneDescriptionControlType&) override {}
    void VisitStatusbar(CStatusbarControlType&) override {}
    void VisitLabelSet(CLabelControlType&) override {}

private:
    // Not owned. BuildSkinPart declares the copier before this visitor, so it outlives it.
    CSkinImageCopier& m_copier;
    bool m_keepLinks;
};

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

    // Constructed after all entries are saved; this creates the copy folder and sets it in the
    // notices even when the skin names no image.
    CSkinImageCopier copier(filePath, notices);
    CEntryImageCopier entryCopier(copier, keepLinks);
    // Every entry was just written by one element, so it holds one kind.
    for (const CSkinElementType& entry : skin.EachSkinElement()) {
        // The rewriting changes the written entries, not the elements they came from, which keep
        // their own paths.
        VisitEachSkinControl(entry, entryCopier);
    }
    return skin;
}
