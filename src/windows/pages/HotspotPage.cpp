#include "windows/pages/HotspotPage.h"

#include "editing/DocumentContext.h"
#include "editing/NoScene.h"
#include "tourproject/TourProject.h"

CHotspotPage::CHotspotPage(CDocumentContext& context)
    : CDocumentPage(IDD_HOTSPOT_PAGE, context),
      m_shownScene(kNoScenePath)
{
}

CHotspotPage::~CHotspotPage() = default;

int CHotspotPage::LinkMapWidth() const
{
    return 0;
}

void CHotspotPage::AddLinkMapNode(const CString& imagePath)
{
    const CPoint point = m_nodePlacement.Next(LinkMapWidth());
    std::unique_ptr<CDrawObject> node = m_nodePrototype.CreateAt(point.x, point.y);
    static_cast<CLinkMapNode&>(*node).SetFileName(imagePath);
    GetContext().GetProject().GetLinkMapPart().Add(std::move(node));
}

void CHotspotPage::ReleaseScene(const CString& imagePath)
{
    if (imagePath == m_shownScene) {
        m_shownScene = kNoScenePath;
    }
}
