/*
 * Moves the view settings of one scene between the project's record, the page's controls and the
 * viewer. The target keeps just the image path, and the record is looked up again for each
 * operation, so a scene that is gone is simply skipped. RefreshFromScene fills the controls and
 * the viewer from the record; dragging a slider loads changed view data into the viewer and leaves
 * the record alone; CommitToScene writes the controls back. Refreshing and committing must not
 * mix, which the refresh scope on the target ensures for edits of the name.
 */
#include "windows/pages/SceneViewPage.h"

#include "editing/DescriptionFile.h"
#include "editing/DocumentContext.h"
#include "editing/FileDialogFilter.h"
#include "editing/InspectorStringIds.h"
#include "editing/ViewerFindingVisitor.h"
#include "layout/ExtraRoom.h"
#include "services/FileUtilities.h"
#include "services/FolderServices.h"
#include "tourobjects/SceneViewData.h"
#include "tourobjects/TourObjectServices.h"
#include "tourproject/TourProject.h"
#include "ui/ComboBox.h"
#include "ui/FileDialog.h"
#include "ui/ResourceSource.h"
#include "ui/SliderCtrl.h"
#include "windows/common/PlaceOverControl.h"
#include "windows/pages/SceneViewPageIds.h"
#include "windows/shell/ShellResourceIds.h"
#include "windows/shell/WindowEdges.h"

#include <array>

namespace {

// One quantity's three sliders, their value texts and its bound texts.
struct CQuantityControls {
    std::array<int, 3> sliders; // minimum, initial, maximum
    std::array<int, 3> values;
    int lower;
    int upper;
};

// The index is the quantity: 0 pan, 1 tilt, 2 field of view. BoundsOfQuantity and the position
// arithmetic in ShowSliders rely on this order.
constexpr std::array<CQuantityControls, 3> kQuantities = {{
    {{IDC_PAN_MIN, IDC_PAN, IDC_PAN_MAX},
     {IDC_PAN_MIN_TEXT, IDC_PAN_TEXT, IDC_PAN_MAX_TEXT},
     IDC_PAN_LOWER_TEXT,
     IDC_PAN_UPPER_TEXT},
    {{IDC_TILT_MIN, IDC_TILT, IDC_TILT_MAX},
     {IDC_TILT_MIN_TEXT, IDC_TILT_TEXT, IDC_TILT_MAX_TEXT},
     IDC_TILT_LOWER_TEXT,
     IDC_TILT_UPPER_TEXT},
    {{IDC_FOV_MIN, IDC_FOV, IDC_FOV_MAX},
     {IDC_FOV_MIN_TEXT, IDC_FOV_TEXT, IDC_FOV_MAX_TEXT},
     IDC_FOV_LOWER_TEXT,
     IDC_FOV_UPPER_TEXT},
}};

// The sliders in the order of EViewSlider.
constexpr std::array<int, 9> kSliderIds = {IDC_PAN_MIN,  IDC_PAN,     IDC_PAN_MAX, IDC_TILT_MIN, IDC_TILT,
                                           IDC_TILT_MAX, IDC_FOV_MIN, IDC_FOV,     IDC_FOV_MAX};

CString Number(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

// Any index other than 0 and 1 gives the bounds of the field of view.
std::pair<int, int> BoundsOfQuantity(const CSceneViewBounds& bounds, int quantity)
{
    switch (quantity) {
    case 0: return {bounds.panMin, bounds.panMax};
    case 1: return {bounds.tiltMin, bounds.tiltMax};
    default: return {bounds.fovMin, bounds.fovMax};
    }
}

} // namespace

// The page hands itself to the pane as its owner as well, so the pane can call LeaveScene and
// ShowScene, which commit the old scene and show the new one. The viewer is held by reference and
// has to outlive the page.
CSceneViewPage::CSceneViewPage(CDocumentContext& context, CPanoViewer& viewer)
    : CDocumentPage(IDD_SCENE_VIEW_PAGE, context),
      m_pane(this, context, *this),
      m_viewer(viewer)
{
    m_flatSliders.SetMovedHandler([this](int pan, int tilt) { OnFlatSlidersMoved(pan, tilt); });
    Commands().On(IDC_BROWSE_SOUND, [this] { OnBrowseSound(); });
    Commands().On(IDC_BROWSE_DESCRIPTION, [this] { OnBrowseDescription(); });
    Commands().On(IDC_SCENE_NAME, EN_CHANGE, [this] { OnNameChanged(); });
}

bool CSceneViewPage::OnInitDialog()
{
    CDocumentPage::OnInitDialog();
    m_caption.SubclassDlgItem(IDC_SCENE_VIEW_CAPTION, this);
    for (auto* button : {&m_browseSound, &m_browseDescription}) {
        const int id = button == &m_browseSound ? IDC_BROWSE_SOUND : IDC_BROWSE_DESCRIPTION;
        button->SubclassWithBitmapSet(id, this, IDB_BROWSE_FILE);
    }
    if (m_pane.Create(this)) {
        if (const CWnd* place = GetDlgItem(IDC_SCENE_PANE_PLACE)) {
            CRect rect = GetRectInParent(*place);
            GrowRectByExtraRoom(rect, false, true);
            m_pane.MoveWindow(rect, true);
        }
        m_pane.ShowWindow(SW_SHOW);
    }
    if (CWnd* caption = GetDlgItem(IDC_SCENE_VIEW_CAPTION)) {
        CRect rect = GetRectInParent(*caption);
        GrowRectByExtraRoom(rect, true, false);
        caption->MoveWindow(rect, true);
    }
    // Starts hidden; ShowSliders later decides by the scene's projection whether this sub-dialog
    // or the nine sliders are seen.
    if (m_flatSliders.Create(this)) {
        PlaceOverControl(m_flatSliders, *this, IDC_FLAT_SLIDERS_PLACE);
        m_flatSliders.ShowWindow(SW_HIDE);
    }
    if (const CWnd* place = GetDlgItem(IDC_SCENE_VIEWER_PLACE)) {
        m_viewer.Create(this, GetRectInParent(*place));
    }
    m_tips.Create(this);
    m_tips.Activate(true);
    m_tips.AddTool(&m_browseSound, IDS_BROWSE_SOUND_TIP);
    m_tips.AddTool(&m_browseDescription, IDS_BROWSE_DESCRIPTION_TIP);
    // Cleared at the end, so a name change reported while the controls were being set up does not
    // count as an edit.
    m_modified = false;
    return true;
}

CSliderCtrl* CSceneViewPage::Slider(int id) const
{
    return GetControl<CSliderCtrl>(id);
}

// Reads the sliders in the order of kSliderIds, which the names in the binding below must follow.
// A missing slider counts as position 0.
CSceneViewValues CSceneViewPage::SliderValues() const
{
    std::array<int, 9> positions{};
    for (std::size_t i = 0; i < kSliderIds.size(); ++i) {
        const CSliderCtrl* slider = Slider(kSliderIds[i]);
        positions[i] = slider ? slider->GetPos() : 0;
    }
    const auto [panMin, pan, panMax, tiltMin, tilt, tiltMax, fovMin, fov, fovMax] = positions;
    return {panMin, pan, panMax, tiltMin, tilt, tiltMax, fovMin, fov, fovMax};
}

// The view size and the width can come from different places: with a skin viewer of 640 by 480 and
// a place of 400 by 300, the result is a view of 640 by 480 and a width of 400. Without the place
// control the page's own size is 0 by 0.
CSceneViewGeometry CSceneViewPage::GetViewGeometry() const
{
    const CWnd* place = GetDlgItem(IDC_SCENE_VIEWER_PLACE);
    const CRect viewer = place ? GetRectInParent(*place) : CRect();
    const CSize own(viewer.Width(), viewer.Height());
    return {FindSkinViewerSize(GetContext().GetProject().GetSkinDrawing()).value_or(own), own.cx};
}

CSize CSceneViewPage::PictureSizeOf(const CSceneRecord& scene) const
{
    const CTourProject& project = GetContext().GetProject();
    return {project.GetSceneImageWidth(scene.imagePath), project.GetSceneImageHeight(scene.imagePath)};
}

// Computed anew at each call from the projection, the picture's size and the view's size, so
// nothing has to be updated when one of them changes.
CSceneViewBounds CSceneViewPage::BoundsOf(const CSceneRecord& scene) const
{
    return SceneViewBounds(scene.imageType, PictureSizeOf(scene), GetViewGeometry().view);
}

// Without data the viewer is not touched and keeps what it was showing.
void CSceneViewPage::ShowInViewer(const std::optional<CNamedList>& data)
{
    if (data) {
        m_viewer.LoadScene(*data);
    }
}

// When no scene has the path, the controls keep their old contents, but the target already names
// the new path. A later CommitToScene then finds no record and cannot write those old contents
// into a scene.
void CSceneViewPage::RefreshFromScene(const CString& imagePath)
{
    // The new scene first: whatever the filling below sets off concerns it.
    m_target.SetPath(imagePath);
    CSceneRecord* scene = m_target.Find(GetContext().GetProject());
    if (!scene) {
        return;
    }
    // Lasts until the function returns. Setting the name below raises EN_CHANGE, and without this
    // scope OnNameChanged would commit at once, writing the sound, description and sliders of the
    // previous scene into this one.
    const CSceneViewTarget::CRefreshScope refreshing(m_target);
    SetDlgItemText(IDC_SCENE_NAME, scene->sceneName);
    SetDlgItemText(IDC_SCENE_SOUND, scene->soundPath);
    SetDlgItemText(IDC_SCENE_DESCRIPTION, scene->description);
    if (CComboBox* transition = GetControl<CComboBox>(IDC_SCENE_TRANSITION)) {
        // A mode the list does not offer selects nothing, and a commit
        // keeps it.
        const int mode = FileValue(scene->loadingMode);
        // With three entries in the list, mode 2 selects the last one and mode 3 gives -1, no
        // selection.
        transition->SetCurSel(mode < transition->GetCount() ? mode : -1);
    }
    ShowInViewer(MakeSceneViewData(GetContext().GetProject(), imagePath, GetHotspotEditor()));
    ShowSliders(*scene);
}

// Collects the sliders, their value and bound texts and the frame controls, whose ids must be
// consecutive for the loop. The flat sub-dialog gets the opposite state, so the two sets are not
// shown together.
void CSceneViewPage::ShowNineSliders(bool show)
{
    std::vector<int> ids(kSliderIds.begin(), kSliderIds.end());
    for (const CQuantityControls& quantity : kQuantities) {
        ids.insert(ids.end(), quantity.values.begin(), quantity.values.end());
        ids.push_back(quantity.lower);
        ids.push_back(quantity.upper);
    }
    for (int id = IDC_SLIDER_FRAME_FIRST; id <= IDC_SLIDER_FRAME_LAST; ++id) {
        ids.push_back(id);
    }
    for (int id : ids) {
        if (CWnd* control = GetDlgItem(id)) {
            control->ShowWindow(show ? SW_SHOW : SW_HIDE);
        }
    }
    m_flatSliders.ShowWindow(show ? SW_HIDE : SW_SHOW);
}

void CSceneViewPage::ShowSliders(const CSceneRecord& scene)
{
    if (ShownProjection(scene.imageType) == EProjectionKind::Flat) {
        ShowNineSliders(false);
        m_flatSliders.SetViewSize(GetViewGeometry().view);
        // The casts drop any fraction: 120.7 becomes 120.
        m_flatSliders.SetView(PictureSizeOf(scene), static_cast<int>(scene.initialPan),
                              static_cast<int>(scene.initialTilt));
        return;
    }
    ShowNineSliders(true);
    const CSceneViewBounds bounds = BoundsOf(scene);
    const CSceneViewValues values = SceneViewValuesOf(scene);
    const std::array<int, 9> positions = {values.panMin,  values.pan,    values.panMax, values.tiltMin, values.tilt,
                                          values.tiltMax, values.fovMin, values.fov,    values.fovMax};
    for (std::size_t q = 0; q < kQuantities.size(); ++q) {
        const auto [lower, upper] = BoundsOfQuantity(bounds, static_cast<int>(q));
        for (int s = 0; s < 3; ++s) {
            if (CSliderCtrl* slider = Slider(kQuantities[q].sliders[s])) {
                // Each slider first gets the full bounds. The limit sliders may still have the
                // narrowed ranges of the scene shown before, which would clip the new positions.
                slider->SetRange(lower, upper, true);
                // Three positions per quantity: the tilt maximum has q = 1 and s = 2, so it is
                // entry 5.
                slider->SetPos(positions[q * 3 + s]);
            }
        }
    }
    // Narrowing comes last, when all the positions are in place.
    ShowSliderValues(bounds);
}

// With bounds of -180 to 180 and an initial value of 30, the minimum slider runs from -180 to 30
// and the maximum slider from 30 to 180. If the initial value is then dragged to -50 while the
// minimum stands at -40, the minimum's range ends at -50 and the trackbar moves its position
// there: the initial value pushes the limits along.
void CSceneViewPage::ShowSliderValues(const CSceneViewBounds& bounds)
{
    for (std::size_t q = 0; q < kQuantities.size(); ++q) {
        const CQuantityControls& quantity = kQuantities[q];
        const auto [lower, upper] = BoundsOfQuantity(bounds, static_cast<int>(q));
        CSliderCtrl* minimum = Slider(quantity.sliders[0]);
        const CSliderCtrl* initial = Slider(quantity.sliders[1]);
        CSliderCtrl* maximum = Slider(quantity.sliders[2]);
        if (!minimum || !initial || !maximum) {
            // A quantity that lacks one of its sliders is passed over; the others are still shown.
            continue;
        }
        // Minimum <= initial <= maximum: the limits cannot pass the initial value.
        const int value = initial->GetPos();
        minimum->SetRange(lower, value, true);
        maximum->SetRange(value, upper, true);
        // Read after the ranges are set, because narrowing may have moved the position.
        SetDlgItemText(quantity.values[0], Number(minimum->GetPos()));
        SetDlgItemText(quantity.values[1], Number(value));
        SetDlgItemText(quantity.values[2], Number(maximum->GetPos()));
        SetDlgItemText(quantity.lower, Number(lower));
        SetDlgItemText(quantity.upper, Number(upper));
    }
}

// Shows a drag live in the viewer without changing the scene's record. A bar that is not one of
// the nine sliders is ignored, as is a drag while no scene is edited.
void CSceneViewPage::OnHScroll(int code, int pos, CWnd* bar)
{
    const auto dragged =
        std::find_if(kSliderIds.begin(), kSliderIds.end(), [&](int id) { return bar && bar == Slider(id); });
    const CSceneRecord* scene = m_target.Find(GetContext().GetProject());
    if (dragged == kSliderIds.end() || !scene) {
        return;
    }
    // Must come before SliderValues is read below, so that the viewer gets limits already adjusted
    // to the initial value.
    ShowSliderValues(BoundsOf(*scene));
    if (std::optional<CNamedList> data =
            MakeSceneViewData(GetContext().GetProject(), scene->imagePath, GetHotspotEditor())) {
        // The place in kSliderIds is the EViewSlider value: dragging IDC_TILT gives 4.
        const auto slider = static_cast<EViewSlider>(dragged - kSliderIds.begin());
        m_viewer.LoadScene(DraggedViewData(std::move(*data), SliderValues(), slider));
    }
}

// The two values go into the viewer's data only; the record receives them when CommitToScene reads
// the sub-dialog.
void CSceneViewPage::OnFlatSlidersMoved(int pan, int tilt)
{
    const CSceneRecord* scene = m_target.Find(GetContext().GetProject());
    if (!scene) {
        return;
    }
    if (std::optional<CNamedList> data =
            MakeSceneViewData(GetContext().GetProject(), scene->imagePath, GetHotspotEditor())) {
        data->initialPan = pan;
        data->initialTilt = tilt;
        m_viewer.LoadScene(*data);
    }
}

void CSceneViewPage::CommitToScene()
{
    // Without its window the page has no controls to take values from.
    CSceneRecord* scene = HasWindow() ? m_target.Find(GetContext().GetProject()) : nullptr;
    if (!scene) {
        return;
    }
    CSceneViewEdits edits;
    edits.description = GetDlgItemText(IDC_SCENE_DESCRIPTION);
    edits.sound = GetDlgItemText(IDC_SCENE_SOUND);
    edits.name = GetDlgItemText(IDC_SCENE_NAME);
    const CComboBox* transition = GetControl<CComboBox>(IDC_SCENE_TRANSITION);
    const int chosen = transition ? transition->GetCurSel() : -1;
    // With nothing selected the record's own mode is written back, so a mode the list cannot show
    // survives a commit.
    edits.transition = chosen >= 0 ? FromFileValue<ELoadingMode>(chosen) : scene->loadingMode;
    // Must make the same choice as ShowSliders, so that the values come from the controls that
    // were filled for this scene.
    if (ShownProjection(scene->imageType) == EProjectionKind::Flat) {
        edits.flatPan = m_flatSliders.GetPan();
        edits.flatTilt = m_flatSliders.GetTilt();
    } else {
        edits.sliders = SliderValues();
    }
    CommitSceneViewEdits(*scene, edits);
}

// Runs at each change of the edit text, and commits all the controls, not just the name.
void CSceneViewPage::OnNameChanged()
{
    if (m_target.IsRefreshing()) {
        return;
    }
    CommitToScene();
    // The scene list page shows the names: it follows at once, and again
    // when entered from here.
    m_sceneListStale = true;
    GetContext().GetFileServices().RefreshSceneList();
    m_modified = true;
}

// The path goes only into the control here; the record gets it at the next commit. Cancelling
// leaves both the control and the remembered folder unchanged.
void CSceneViewPage::OnBrowseSound()
{
    CFolderServices& folders = GetContext().GetFolders();
    CFileDialog dialog(true, {}, {}, OFN_HIDEREADONLY, FileDialogFilter(IDS_SOUND_FILTER, "(.au)", "*.au"), this);
    dialog.SetTitle(LoadUiString(IDS_SOUND_TITLE));
    dialog.SetInitialFolder(folders.GetSoundFolder());
    if (dialog.DoModal() == IDOK) {
        SetDlgItemText(IDC_SCENE_SOUND, dialog.GetPathName());
        folders.SetSoundFolder(dialog.GetPathName());
    }
}

void CSceneViewPage::OnBrowseDescription()
{
    CFileDialog dialog(true, {}, {}, OFN_HIDEREADONLY, FileDialogFilter(IDS_DESCRIPTION_FILTER, "(.txt)", "*.txt"),
                       this);
    dialog.SetTitle(LoadUiString(IDS_DESCRIPTION_TITLE));
    // The dialog is opened without a flag that demands an existing file, so a typed name may not
    // exist.
    if (dialog.DoModal() != IDOK || !FileExists(dialog.GetPathName())) {
        return;
    }
    // The control receives the file's text, not its path. If reading gives no text, the present
    // description stays.
    if (std::optional<CString> text = ReadDescriptionFile(dialog.GetPathName())) {
        SetDlgItemText(IDC_SCENE_DESCRIPTION, *text);
    }
}
