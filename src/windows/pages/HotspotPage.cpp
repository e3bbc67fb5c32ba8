/*
 * Runs the scene hotspot page: it builds the child windows, gives the surfaces their tools and
 * passes scene changes to a switch object. A scene chosen in the list pane reaches SelectScene,
 * which hands the path to m_sceneSwitch; that object acts on the page through the private
 * CHotspotSceneWindows methods, such as ShowDrawing and SelectLinkMapNode. Hotspots and link-map
 * nodes belong to the project, so the page has to let go of them through ReleaseScene or
 * ReleaseProjectObjects before they are destroyed. Tools change by swapping the surface's tool
 * pointer.
 */
#include "windows/pages/HotspotPage.h"

#include "editing/DocumentContext.h"
#include "editing/HotspotMapStringIds.h"
#include "editing/StaleLinkNodes.h"
#include "editing/ToolSelector.h"
#include "services/CommandIds.h"
#include "surface/Drawing.h"
#include "tourproject/TourProject.h"
#include "windows/pages/HotspotMapPageIds.h"
#include "windows/pages/PlaceInExtraRoom.h"
#include "windows/shell/ShellResourceIds.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
// The link map's nodes keep this far from its right and bottom edges.
constexpr int kLinkMapMargin = 20;

} // namespace

// Members are built in declaration order, so m_objectList gets a reference to m_panel before that
// panel is constructed. Its constructor may keep the reference but must not use the panel yet.
CHotspotPage::CHotspotPage(CDocumentContext& context)
    : CDocumentPage(IDD_HOTSPOT_PAGE, context),
      m_surface(context.GetCommandChecks()),
      m_designView(context.GetProject()),
      m_objectList(m_panel),
      m_selectTool(m_designView, m_objectList),
      // After a placement: the application's return to the select tool,
      // which sets its flag and calls OnSelectTool.
      m_placeTool(context.GetCommandChecks(),
                  [&context] {
                      // Looked up at each call, not captured, because the context may have no tool
                      // selector; then nothing is switched here.
                      if (CToolSelector* tools = context.GetToolSelector())
                          tools->SelectHotspotTool();
                  }),
      m_linkMap(context.GetProject()),
      m_linkMapTool(context.GetProject()),
      m_scenes(this, context, *this),
      m_sceneSwitch(context.GetProject(), m_designView.GetModel(), *this)
{
    const CTourProject* project = &context.GetProject();
    for (CHotspot* prototype :
         std::initializer_list<CHotspot*>{&m_imagePrototype, &m_urlPrototype, &m_soundPrototype, &m_tourPrototype}) {
        prototype->SetProject(project);
    }
    m_canvasElement.SetProject(project);
    m_surface.SetMainWindowServices(&context.GetMainWindow());
    m_surface.SetApplicationVisitor(&context.GetVisitor());
    m_designView.SetSceneCheck();
    // Surface and canvas object must be set before the design view's window is created, since its
    // OnInitDialog is what passes them on to the view and the canvas.
    m_designView.SetSurface(&m_surface);
    m_designView.SetCanvasObject(&m_canvasElement);
}

CHotspotPage::~CHotspotPage()
{
    // The windows go with the members; nothing may reach a tool meanwhile.
    m_surface.SetTool(nullptr);
    m_linkMap.GetSurface().SetTool(nullptr);
    // The node limits are static and would outlive the page. m_editorScope is filled at the start
    // of OnInitDialog, so it tells whether this page may have set them.
    if (m_editorScope) {
        CLinkMapNode::SetLimits(CLinkMapNode::kNoLimit, CLinkMapNode::kNoLimit);
    }
}

bool CHotspotPage::OnInitDialog()
{
    CDocumentPage::OnInitDialog();
    // Registered ahead of the child windows, so that code running while they are created already
    // finds this page and its panel.
    m_editorScope.emplace(*this);
    m_panelScope.emplace(m_panel);

    // 1. Captions: the page's grows across, the link map's too and moves down.
    if (m_caption.SubclassDlgItem(IDC_HOTSPOT_CAPTION, this)) {
        PlaceInExtraRoom(m_caption, *this, IDC_HOTSPOT_CAPTION, {.growAcross = true});
    }
    if (m_linkMapCaption.SubclassDlgItem(IDC_LINK_MAP_CAPTION, this)) {
        PlaceInExtraRoom(m_linkMapCaption, *this, IDC_LINK_MAP_CAPTION, {.growAcross = true, .moveDown = true});
    }

    // 2. The scene list pane down the left.
    if (m_scenes.Create(this)) {
        PlaceInExtraRoom(m_scenes, *this, IDC_HOTSPOT_SCENE_LIST, {.growDown = true});
    }

    // 3. The design view with the scene's picture, white around it.
    if (m_designView.Create(this)) {
        PlaceInExtraRoom(m_designView, *this, IDC_HOTSPOT_DESIGN_VIEW, {.growAcross = true, .growDown = true});
    }
    m_surface.SetTool(&m_selectTool);
    m_designView.GetView().SetBackgroundColor(kWhite);
    m_designView.GetView().SetStretch();

    // 4. The link map under it; its nodes keep 20 pixels from its edges.
    if (m_linkMap.Create(this)) {
        PlaceInExtraRoom(m_linkMap, *this, IDC_HOTSPOT_LINK_MAP, {.growAcross = true, .moveDown = true});
        // A client area of 400 by 150 gives the nodes limits of 380 and 130. This happens once, at
        // creation, from the size the pane has after its placement.
        const CRect client = m_linkMap.GetClientRect();
        m_linkMap.GetCanvasWindow().MoveWindow(client);
        CLinkMapNode::SetLimits(client.Width() - kLinkMapMargin, client.Height() - kLinkMapMargin);
    }
    m_linkMap.GetSurface().SetTool(&m_linkMapTool);
    m_linkMap.GetView().SetBackgroundColor(kWhite);

    // 5. The property inspector down the right.
    m_panel.SetOwner(&m_surface);
    m_panel.SetDocument(&GetContext());
    if (m_panel.Create(this)) {
        PlaceInExtraRoom(m_panel, *this, IDC_HOTSPOT_INSPECTOR, {.growDown = true, .moveAcross = true});
    }
    m_canvasElement.SetPropertyPanel(&m_panel);

    // 6. The tool bar over its place, moved with the right edge.
    if (m_toolBar.Create(this, IDR_HOTSPOT_TOOLBAR,
                         {IDB_HOTSPOT_TOOLBAR_NORMAL, IDB_HOTSPOT_TOOLBAR_HOT, IDB_HOTSPOT_TOOLBAR_DISABLED},
                         {0, 1, 3, 4, 5, 6, 7},
                         {{ID_HOTSPOT_FIT_VIEW, IDS_TIP_FIT_VIEW},
                          {ID_HOTSPOT_ACTUAL_SIZE, IDS_TIP_ACTUAL_SIZE},
                          {ID_HOTSPOT_SELECT_TOOL, IDS_TIP_SELECT},
                          {ID_INSERT_SCENE_IMAGE_HOTSPOT, IDS_TIP_IMAGE_HOTSPOT},
                          {ID_INSERT_SCENE_URL_HOTSPOT, IDS_TIP_URL_HOTSPOT},
                          {ID_INSERT_SCENE_SOUND_HOTSPOT, IDS_TIP_SOUND_HOTSPOT},
                          {ID_INSERT_SCENE_TOUR_HOTSPOT, IDS_TIP_TOUR_HOTSPOT}})) {
        PlaceInExtraRoom(GetToolBar(), *this, IDC_HOTSPOT_TOOLBAR, {.moveAcross = true});
    }
    m_tips.Create(this);
    m_tips.Activate(true);

    // 7. Fitted, as the application's view-mode flag starts.
    m_designView.FitToView();
    m_selectTool.OnChanged();
    return true;
}

// The prototype is set before the tool is installed, so the surface does not get a placing tool
// with an outdated one. The tool keeps a pointer, which stays valid because the prototypes are
// page members declared before the tool.
void CHotspotPage::Place(CDrawObject& prototype)
{
    m_placeTool.SetPrototype(&prototype);
    m_surface.SetTool(&m_placeTool);
}

void CHotspotPage::OnSelectTool()
{
    m_surface.SetTool(&m_selectTool);
    m_selectTool.OnChanged();
}

void CHotspotPage::ApplyFitViewMode()
{
    m_designView.FitToView();
    m_selectTool.OnChanged();
}

void CHotspotPage::ApplyActualSizeMode()
{
    m_designView.ShowNaturalSize();
    m_selectTool.OnChanged();
}

void CHotspotPage::SelectScene(const CString& imagePath)
{
    m_sceneSwitch.Select(imagePath);
}

void CHotspotPage::RefitScene()
{
    m_sceneSwitch.Leave();
}

// The const_cast is there to reach the canvas window, whose width is merely read. Without a window
// the width is 0, and the placement works from that.
int CHotspotPage::LinkMapWidth() const
{
    CLinkMapCanvas& linkMap = const_cast<CLinkMapCanvas&>(m_linkMap);
    return linkMap.GetCanvasWindow().HasWindow() ? linkMap.GetCanvasWindow().GetWidth() : 0;
}

// The prototype is a CLinkMapNode, which is what the static_cast relies on. The file name is set
// before the move, because afterwards the project's drawing owns the node and the local pointer is
// empty.
void CHotspotPage::AddLinkMapNode(const CString& imagePath)
{
    const CPoint point = m_nodePlacement.Next(LinkMapWidth());
    std::unique_ptr<CDrawObject> node = m_nodePrototype.CreateAt(point.x, point.y);
    static_cast<CLinkMapNode&>(*node).SetFileName(imagePath);
    GetLinkMapElements().Add(std::move(node));
    m_linkMap.GetSurface().Invalidate();
}

void CHotspotPage::SyncLinkMap()
{
    DropStaleLinkNodes(GetLinkMapElements(), GetContext().GetProject(), &m_linkMap.GetSurface());
    m_linkMap.GetSurface().Invalidate();
}

CString CHotspotPage::GetCurrentSceneName() const
{
    return m_scenes.HasWindow() ? m_scenes.GetSelectedScene() : CString();
}

void CHotspotPage::SelectSceneInList(const CString& imagePath)
{
    if (m_scenes.HasWindow()) {
        m_scenes.SelectScene(imagePath);
    }
}

CDrawing& CHotspotPage::GetLinkMapElements()
{
    return GetContext().GetProject().GetLinkMapPart();
}

// The order matters: the pane takes up the project's scenes before one is chosen in it, and stale
// nodes are gone before the choice selects a node on the link map.
void CHotspotPage::PrepareToShow(const CString& carriedScene)
{
    if (m_scenes.HasWindow()) {
        m_scenes.SyncWithProject();
    }
    SyncLinkMap();
    SelectSceneInList(carriedScene);
}

void CHotspotPage::ReleaseScene(const CString& imagePath)
{
    m_sceneSwitch.Release(imagePath);
}

// Selections, the select tool's arrays and the pane's rows are emptied while the project's objects
// still exist. The scene switch lets go of the shown scene last.
void CHotspotPage::ReleaseProjectObjects()
{
    m_linkMap.GetSurface().ClearSelection();
    m_surface.ClearSelection();
    m_selectTool.ResetArrays();
    m_scenes.ClearItems();
    m_sceneSwitch.ReleaseAll();
}

bool CHotspotPage::IsHotspotSelected(const CDrawObject* hotspot) const
{
    return m_surface.IsSelected(hotspot);
}

void CHotspotPage::InvalidateSceneSurface()
{
    m_surface.Invalidate();
}

// The names run against the effect on the scale: FitOn takes the fit scale off and FitOff puts it
// back. Calls belong in pairs, FitOn first.
void CHotspotPage::FitOn()
{
    m_designView.UnscaleForSync();
}

void CHotspotPage::FitOff()
{
    m_designView.RescaleAfterSync();
}

void CHotspotPage::SetRedraw(bool redraw)
{
    if (m_designView.HasWindow()) {
        m_designView.SetRedraw(redraw);
    }
}

// The selection refers to objects of the old drawing, so it is cleared first. The design view and
// both tools must then change drawing together; otherwise a tool would go on editing the scene
// just left.
void CHotspotPage::ShowDrawing(CDrawing* hotspots, const CString& imagePath)
{
    m_surface.ClearSelection();
    m_designView.SetDrawing(hotspots);
    m_selectTool.SetDrawing(hotspots);
    m_selectTool.ResetArrays();
    m_placeTool.SetDrawing(hotspots);
    CDesignView& view = m_designView.GetView();
    // This is the path the view paints from. The path behind the layout sizes is the model's, and
    // m_sceneSwitch is given that model directly.
    view.SetBackgroundPath(imagePath);
    view.ReloadBackground();
    m_canvasElement.ReloadResources();
    m_surface.Invalidate();
}

// The first match wins: with nodes for the same picture at 1 and 4, the one at 1 is selected.
// Objects that are not link-map nodes are skipped, and without a match the link map is left with
// no selection.
void CHotspotPage::SelectLinkMapNode(const CString& imagePath)
{
    CDesignSurface& linkMap = m_linkMap.GetSurface();
    linkMap.ClearSelection();
    const CDrawing& nodes = GetLinkMapElements();
    for (int i = 0; i < nodes.GetCount(); ++i) {
        const auto* node = dynamic_cast<const CLinkMapNode*>(nodes.GetAt(i));
        if (node && node->GetFileName() == imagePath) {
            linkMap.Select(nodes.GetAt(i));
            break;
        }
    }
    linkMap.Invalidate();
}

void CHotspotPage::Relayout()
{
    m_designView.Relayout();
}

// The dialog is invalidated as well as the surface, since the area around the canvas is the
// dialog's own.
void CHotspotPage::SelectionReset()
{
    m_selectTool.ClearSelectionV();
    m_selectTool.OnChanged();
    m_designView.Invalidate(true);
    m_surface.Invalidate();
}
