#include "windows/pages/MapPage.h"

#include "editing/DocumentContext.h"
#include "editing/HotspotMapStringIds.h"
#include "editing/ToolSelector.h"
#include "gdi/SystemColors.h"
#include "pictures/DisplayPicture.h"
#include "res/ResourceLibrary.h"
#include "services/FolderServices.h"
#include "services/MessageBoxes.h"
#include "surface/Drawing.h"
#include "tourproject/TourProject.h"
#include "windows/common/PreviewFileDlg.h"
#include "windows/pages/HotspotMapPageIds.h"
#include "windows/pages/PlaceInExtraRoom.h"
#include "windows/shell/ShellResourceIds.h"

namespace {

// The file dialog's filter: the label, the patterns, each ended by a NUL.
CString PictureFilter()
{
    const std::string label = LoadResString(IDS_PICTURE_FILES).str() + "(.jpg,.bmp,.gif)";
    std::string filter = label + '\0' + "*.jpg;*.bmp;*.gif" + '\0';
    return CString(filter.data(), static_cast<int>(filter.size()));
}

} // namespace

CMapPage::CMapPage(CDocumentContext& context)
    : CDocumentPage(IDD_MAP_PAGE, context),
      m_picture(context.GetProject().GetMapDrawing()),
      m_surface(context.GetCommandChecks()),
      m_designView(context.GetProject()),
      m_objectList(m_panel),
      m_selectTool(m_designView, m_objectList),
      // After a placement: the application's return to the select tool,
      // which sets its flag and calls OnSelectTool.
      m_placeTool(context.GetCommandChecks(), [&context] {
          if (CToolSelector* tools = context.GetToolSelector())
              tools->SelectMapTool();
      })
{
    const CTourProject* project = &context.GetProject();
    for (CHotspot* prototype : std::initializer_list<CHotspot*>{&m_imagePrototype, &m_urlPrototype, &m_soundPrototype,
                                                                &m_tourPrototype, &m_compassPrototype}) {
        prototype->SetProject(project);
    }
    m_canvasElement.SetProject(project);
    m_surface.SetMainWindowServices(&context.GetMainWindow());
    m_surface.SetApplicationVisitor(&context.GetVisitor());
    m_designView.SetSurface(&m_surface);
    m_designView.SetCanvasObject(&m_canvasElement);
}

CMapPage::~CMapPage()
{
    m_surface.SetTool(nullptr);
}

bool CMapPage::OnInitDialog()
{
    CDocumentPage::OnInitDialog();
    m_panelScope.emplace(m_panel);

    // 1.-4. The caption; the canvas element and the surface with the map's
    // drawing, the select tool current; the view's picture fills the canvas.
    m_caption.SubclassDlgItem(IDC_MAP_CAPTION, this);
    m_canvasElement.SetPropertyPanel(&m_panel);
    CDrawing* map = &GetContext().GetProject().GetMapDrawing();
    m_designView.SetDrawing(map);
    m_selectTool.SetDrawing(map);
    m_placeTool.SetDrawing(map);
    CDesignView& view = m_designView.GetView();
    view.SetBackgroundColor(GetSysColor(COLOR_BTNFACE));
    view.SetStretch();
    view.ReloadBackground();

    // 5. The design view over its place, grown both ways.
    if (m_designView.Create(this)) {
        PlaceInExtraRoom(m_designView, *this, IDC_MAP_DESIGN_VIEW, {.growAcross = true, .growDown = true});
    }
    m_surface.SetTool(&m_selectTool);

    // 6. The tool-bar dialog across the top.
    if (m_toolbar.Create(this)) {
        PlaceInExtraRoom(m_toolbar, *this, IDC_MAP_TOOLBAR, {.growAcross = true});
    }

    // 7. The property inspector down the right.
    m_panel.SetOwner(&m_surface);
    m_panel.SetDocument(&GetContext());
    if (m_panel.Create(this)) {
        PlaceInExtraRoom(m_panel, *this, IDC_MAP_INSPECTOR, {.growDown = true, .moveAcross = true});
    }

    // 8.-10.
    PlaceInExtraRoom(m_caption, *this, IDC_MAP_CAPTION, {.growAcross = true});
    m_selectTool.OnChanged();
    m_tips.Create(this);
    m_tips.Activate(true);
    return true;
}

void CMapPage::ShowPicture(const CString& path)
{
    m_designView.SetRedraw(false);
    CDesignView& view = m_designView.GetView();
    view.SetBackgroundPath(path);
    view.ReloadBackground();
    m_selectTool.OnChanged();
    m_designView.SetBackgroundPath(path);
    m_designView.Relayout();
    m_designView.SetRedraw(true);
    m_designView.Invalidate(true);
}

bool CMapPage::SetMapImage(const CString& path)
{
    // The path stays whether or not the picture loads, so that a save keeps
    // it; the view simply shows none.
    m_picture.SetPath(path);
    if (!m_designView.HasWindow()) {
        CDisplayPicture picture;
        return !path.IsEmpty() && picture.LoadFromFile(path);
    }
    ShowPicture(path);
    return m_designView.GetView().GetBackgroundPicture().IsLoaded();
}

void CMapPage::ReleaseObjects()
{
    m_surface.ClearSelection();
    m_selectTool.ResetArrays();
}

void CMapPage::ClearMap()
{
    m_picture.Clear([this] { ReleaseObjects(); });
    CDesignView& view = m_designView.GetView();
    view.SetBackgroundPath(CString());
    view.ReloadBackground();
    m_designView.SetBackgroundPath(CString());
    m_surface.Invalidate();
    m_selectTool.OnChanged();
}

void CMapPage::LoadMapImage()
{
    if (HasMapImage() && ShowMessageBox(IDS_REPLACE_MAP_CAPTION, IDS_REPLACE_MAP_TEXT,
                                        mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2, this) != IDYES) {
        return;
    }
    CFolderServices& folders = GetContext().GetFolders();
    CPreviewFileDlg dialog(true, CString(), CString(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, PictureFilter(), this);
    dialog.SetTitle(LoadResString(IDS_MAP_PICTURE_TITLE));
    dialog.SetInitialFolder(folders.GetImageFolder());
    if (dialog.DoModal() != IDOK) {
        return;
    }
    const CString path = dialog.GetPathName();
    // The old map goes only once the new picture is known to decode.
    if (!m_picture.Replace(path, [this] { ReleaseObjects(); })) {
        ShowMessageBox(IDS_PICTURE_ERROR_CAPTION, IDS_PICTURE_ERROR_TEXT, mb::OK | mb::ICONERROR, this);
        return;
    }
    folders.SetImageFolder(path);
    SetMapImage(path);
    if (m_designView.IsFitted()) {
        ApplyFitViewMode();
    } else {
        ApplyActualSizeMode();
    }
    m_surface.Invalidate();
}

void CMapPage::RemoveMapImage()
{
    if (ShowMessageBox(IDS_REMOVE_MAP_CAPTION, IDS_REMOVE_MAP_TEXT, mb::OKCANCEL | mb::ICONQUESTION | mb::DEFBUTTON2,
                       this) == IDOK) {
        ClearMap();
    }
}

void CMapPage::ApplyFitViewMode()
{
    m_designView.FitToView();
    m_selectTool.OnChanged();
}

void CMapPage::ApplyActualSizeMode()
{
    m_designView.ShowNaturalSize();
    m_selectTool.OnChanged();
}

void CMapPage::OnSelectTool()
{
    m_surface.SetTool(&m_selectTool);
    m_selectTool.OnChanged();
}

void CMapPage::Place(CDrawObject& prototype)
{
    m_placeTool.SetPrototype(&prototype);
    m_surface.SetTool(&m_placeTool);
}

void CMapPage::ReleaseProjectObjects()
{
    ReleaseObjects();
    // The objects read next come in picture coordinates; the map's picture,
    // set next, shrinks them when the view is fitted.
    m_designView.RemoveFitScale();
}
