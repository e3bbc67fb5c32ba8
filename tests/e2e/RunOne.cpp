// Run 1: the wizard makes a project from a shipped skin (with a map); the scene list
// page imports the three sample panoramas; the scene view page sets the
// sphere's initial pan and name; the tour-path page makes a path of three
// keyframes; the hotspot page places the four kinds of hotspot on the
// sphere and sets what each leads to; the map page loads the sample map
// and links a compass to the sphere. The project is compared with what the
// steps meant, saved under a typed name, and the program ends without a
// question.
#include "tests/e2e/RunSupport.h"
#include "tests/e2e/Runs.h"

#include "editing/TimelineScale.h"
#include "tourobjects/CompassHotspot.h"
#include "tourobjects/PathFrame.h"
#include "tourobjects/PathTrack.h"
#include "tourobjects/SceneImageHotspot.h"
#include "tourobjects/SceneSoundHotspot.h"
#include "tourobjects/SceneTourHotspot.h"
#include "tourobjects/SceneUrlHotspot.h"
#include "tourobjects/TourStringIds.h"
#include "ui/ListBox.h"
#include "ui/ListCtrl.h"
#include "ui/SliderCtrl.h"
#include "windows/common/PaneResourceIds.h"
#include "windows/inspector/PropertyGrid.h"
#include "windows/inspector/PropertyPanel.h"
#include "windows/inspector/ScenePickDlg.h"
#include "windows/pages/DesignViewDlg.h"
#include "windows/pages/HotspotPage.h"
#include "windows/pages/MapPage.h"
#include "windows/pages/SceneListPageIds.h"
#include "windows/pages/SceneViewPageIds.h"
#include "windows/pages/TourPathPageIds.h"
#include "windows/shell/NewProjectWizard.h"
#include "windows/shell/WizardResourceIds.h"

#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/notebook.h>

#include <filesystem>

namespace e2e {

namespace {

constexpr const char* kSkin = "night"; // a skin with a map, where the compass goes
constexpr const char* kSphereName = "Hilltop at dawn";
constexpr const char* kUrl = "https://example.org/harbour";

std::optional<wxRect> Row(CDialog* dialog, int listId, int row)
{
    // Gives no rectangle while the dialog or its list does not exist, so callers can pass a page
    // that may still be null.
    auto* list = dialog ? dialog->GetControl<CListCtrl>(listId) : nullptr;
    return list ? RowRect(*list, row) : std::nullopt;
}

// The wizard: both tabs seen, a shipped skin chosen (its preview shows), a
// target typed, OK.
void NewFromSkin(CScriptBuilder& script, const CTourFiles& files, CTourTable& meant)
{
    CTourEditorApp& app = script.App();
    script.WaitFor(
        "wizard: new from skin", [] { return Wizard() && Wizard()->GetNewFromSkinPage().IsWindowVisible(); }, 30000);
    script.ClickAt(
        "wizard: open existing tab", [] { return WizardTab(1); },
        [] { return Wizard() && Wizard()->GetOpenProjectPage().IsWindowVisible(); });
    // The other tab was opened just before so that this check means something: the page was
    // already visible when the wizard appeared, and without the detour the condition would hold
    // before the click.
    script.ClickAt(
        "wizard: new from skin tab", [] { return WizardTab(0); },
        [] { return Wizard() && Wizard()->GetNewFromSkinPage().IsWindowVisible(); });
    // Looks the list up afresh on each call and returns null as long as the wizard or the list is
    // not there. Holding the pointer instead would leave it dangling once the wizard closes.
    const auto skins = [] {
        CNewProjectWizard* wizard = Wizard();
        CListBox* list = wizard ? wizard->GetNewFromSkinPage().GetControl<CListBox>(IDC_SKIN_LIST) : nullptr;
        return list ? dynamic_cast<wxListBox*>(list->GetWx()) : nullptr;
    };
    script.Step(
        std::string("wizard: the skin ") + kSkin,
        [skins](CInput& input) {
            wxListBox* list = skins();
            // False is returned before any input has been sent, so a list that is not ready yet
            // has not been half operated.
            if (!list || !list->IsShownOnScreen() || list->FindString(kSkin) == wxNOT_FOUND)
                return false;
            // The first row clicked, then down by keys to the skin.
            input.Click(list->ClientToScreen(wxPoint(30, 8)));
            // FindString gives the skin's row counted from 0, which equals the number of key
            // presses needed from the first row: row 3 takes three.
            for (int i = 0; i < list->FindString(kSkin); ++i)
                input.Key(WXK_DOWN);
            input.Pause(300);
            return true;
        },
        [skins] {
            wxListBox* list = skins();
            // The preview is checked along with the selection, because a selected name alone does
            // not show that the skin's picture was loaded. The wizard can be used without a check
            // here, as a list was just found in it.
            return list && list->GetStringSelection() == kSkin &&
                   Wizard()->GetNewFromSkinPage().GetPreviewPane().GetPicture().IsLoaded();
        });
    script.TypeInto(
        "wizard: the target typed", [] { return Wizard() ? &Wizard()->GetNewFromSkinPage() : nullptr; },
        IDC_NEW_PROJECT_PATH, files.firstTarget());
    script.ClickAt(
        "wizard: OK", [] { return ControlRect(Wizard(), IDOK); },
        [&app, files] {
            // Three signs together: the wizard is gone, the project has the typed path, and the
            // first page is showing. The next steps click on that page.
            return !Wizard() && app.GetProjectPath().str() == files.firstTarget() &&
                   PageShown(app, CWorkspaceDlg::kSceneListPage);
        },
        20000);
    // What a new project holds before the map page is used. Map() replaces these three entries
    // while the steps are still being added, so the final comparison sees its values.
    meant["map.picture"] = "";
    meant["map.compasses"] = "0";
    meant["map.objects"] = "0";
}

// The scene list page: one sample of each projection through the Add
// menu's three kinds.
void SceneList(CScriptBuilder& script, const CTourFiles& files, CTourTable& meant)
{
    CTourEditorApp& app = script.App();
    struct CImport {
        int command;
        std::string path;
        const char* kind;
        // The initial pan expected right after the import, before a later step changes it.
        int pan;
    };
    // The order decides the scene numbers for the rest of the run: the sphere is 0, the cylinder 1
    // and the flat picture 2. Later steps pick list rows and write table keys by these numbers.
    const CImport imports[] = {{ID_ADD_SPHERICAL_SCENES, files.sphere(), "sphere", 0},
                               {ID_ADD_CYLINDRICAL_SCENES, files.cylinder(), "cylinder", 0},
                               {ID_ADD_FLAT_SCENES, files.flat(), "flat", 600}}; // the middle of 1200
    int count = 0;
    for (const CImport& import : imports) {
        // Copies the command instead of referring to the loop variable: the step runs long after
        // this function has returned and its array is gone.
        const auto item = [command = import.command] { return MenuLabels(IDR_ADD_SCENES_MENU, command).back(); };
        script.ClickAt(
            std::string("scene list: Add for the ") + import.kind,
            [&app] { return ControlRect(app.GetSceneListPage(), IDC_ADD_SCENES); },
            [item] { return ShownMenuItem(item()).has_value(); });
        script.PopupMenuItem(std::string("scene list: the ") + import.kind + " item", IDR_ADD_SCENES_MENU,
                             import.command, [] { return FileChooserShowing(); });
        // Raised before the next step captures it, so the check after the first import waits for
        // one scene, after the second for two.
        ++count;
        script.ChooseFile(std::string("scene list: the ") + import.kind + " chosen", import.path,
                          [&app, count] { return app.GetProject().GetSceneCount() == count; });
        // Keys count from 0, so the first import, with count 1, is written under "scene.0".
        const std::string key = "scene." + std::to_string(count - 1);
        meant[key + ".file"] = FileNameOf(import.path);
        // The kind's number equals the import's position, because the three projections are added
        // in the order of their numbers.
        meant[key + ".kind"] = std::to_string(count - 1);
        // A fresh scene is expected to be named after its file without the extension.
        // ChooseInSceneDialog later finds the cylinder by such a name.
        meant[key + ".name"] = std::filesystem::path(import.path).stem().string();
        meant[key + ".pan"] = std::to_string(import.pan);
        meant[key + ".hotspots"] = "0";
        // Each imported scene is also expected as a node of the link map, in the same order.
        meant["linkmap.node." + std::to_string(count - 1)] = FileNameOf(import.path);
    }
    meant["scenes"] = "3";
    meant["linkmap.nodes"] = "3";
}

// The scene view page: the sphere chosen, its initial pan set with the
// slider (clicked, then moved by keys), its name typed.
void SceneView(CScriptBuilder& script, const CTourFiles& files, CTourTable& meant)
{
    CTourEditorApp& app = script.App();
    ShowPage(script, "pages: scene view", ID_SHOW_SCENE_VIEW_PAGE, CWorkspaceDlg::kSceneViewPage);
    // Choosing the scene comes first, since the slider and the name field below act on the scene
    // being edited.
    script.ClickAt(
        "scene view: the sphere", [&app] { return Row(&app.GetSceneViewPage()->GetScenePane(), IDC_SCENE_LIST, 0); },
        [&app, files] { return app.GetSceneViewPage()->GetEditedScene().str() == files.sphere(); });
    script.Step(
        "scene view: initial pan by the slider",
        [&app](CInput& input) {
            const std::optional<wxRect> slider = ControlRect(app.GetSceneViewPage(), IDC_PAN);
            if (!slider)
                return false;
            input.ClickIn(*slider);
            for (int i = 0; i < 6; ++i)
                input.Key(WXK_RIGHT);
            input.Pause(300);
            return true;
        },
        [&app, &meant] {
            const int pan = app.GetSceneViewPage()->GetControl<CSliderCtrl>(IDC_PAN)->GetPos();
            // The position is read back and not predicted, because it depends on where the click
            // landed on the slider. It replaces the 0 that SceneList wrote. Asking for more than 0
            // makes sure that the pan really differs from the imported one, so the final
            // comparison can notice a lost change.
            meant["scene.0.pan"] = std::to_string(pan);
            return pan > 0;
        });
    script.TypeInto(
        "scene view: the name typed", [&app] { return app.GetSceneViewPage(); }, IDC_SCENE_NAME, kSphereName);
    // Overwrites the name taken from the file. The map page later looks for the sphere under this
    // new name.
    meant["scene.0.name"] = kSphereName;
}

// The frames of the tour-path page's selected path, in time order.
std::vector<const CPathFrame*> SelectedPathFrames(CTourEditorApp& app)
{
    std::vector<const CPathFrame*> frames;
    CPathTrack* path = app.GetTourPathPage()->GetTimeline().GetSelectedPath();
    const CDrawing& keyframes = app.GetProject().GetKeyframeDrawing();
    // Without a selected path the loop does not start and the result is empty.
    for (int i = 0; path && i < keyframes.GetCount(); ++i) {
        auto* frame = dynamic_cast<const CPathFrame*>(keyframes.GetAt(i));
        // The drawing mixes the keyframes of all paths; a frame belongs to the path whose track
        // lies at the same height.
        if (frame && frame->GetY() == path->GetY())
            frames.push_back(frame);
    }
    return frames;
}

// The tour-path page: a new path; keyframes at 2 s and 4 s of the sphere
// and at 6 s of the cylinder, each by the ruler and the new-frame button.
void TourPath(CScriptBuilder& script, const CTourFiles& files, CTourTable& meant, std::shared_ptr<std::string> pathName)
{
    CTourEditorApp& app = script.App();
    ShowPage(script, "pages: tour paths", ID_SHOW_TOUR_PATH_PAGE, CWorkspaceDlg::kTourPathPage);
    script.ClickAt(
        "tour path: new path", [&app] { return ControlRect(app.GetTourPathPage(), IDC_NEW_PATH); },
        [&app, pathName] {
            CPathTrack* path = app.GetTourPathPage()->GetTimeline().GetSelectedPath();
            // Waits until a path is selected and the path drawing holds exactly two objects. The
            // program chooses the path's name, so it is copied here for the steps that need it
            // later. Until this check has passed, the shared string is empty, and code outside the
            // steps' lambdas must not read it.
            if (!path || app.GetProject().GetPathDrawing().GetCount() != 2)
                return false;
            *pathName = path->GetPathName().str();
            return true;
        });
    struct CFrame {
        int scene;
        std::string path;
        // The x position to click in the ruler's own pixels, followed by the time in seconds that
        // the cursor must then show.
        int rulerX;
        int seconds;
    };
    const CFrame frames[] = {{0, files.sphere(), 15, 2}, {0, files.sphere(), 37, 4}, {1, files.cylinder(), 52, 6}};
    // No scene has the number -1, so the first keyframe always chooses its scene. The second one
    // stays on the sphere and skips the click, and the third changes to the cylinder: two scene
    // clicks for three keyframes.
    int shown = -1;
    int count = 0;
    for (const CFrame& frame : frames) {
        if (frame.scene != shown) {
            shown = frame.scene;
            script.ClickAt(
                "tour path: scene " + FileNameOf(frame.path),
                [&app, row = frame.scene] {
                    return Row(&app.GetTourPathPage()->GetSceneListPane(), IDC_SCENE_LIST, row);
                },
                [&app, path = frame.path] { return app.GetPathViewer().GetImagePath().str() == path; });
        }
        const std::string time = std::to_string(frame.seconds) + "s";
        script.ClickAt(
            "tour path: ruler at " + time,
            [&app, x = frame.rulerX]() -> std::optional<wxRect> {
                wxWindow* ruler = app.GetTourPathPage()->GetTimeRuler().GetWx();
                if (!ruler->IsShownOnScreen())
                    return std::nullopt;
                // A rectangle of one pixel leaves no choice of where to click in it, so the cursor
                // lands on exactly this x.
                return wxRect(ruler->ClientToScreen(wxPoint(x, 10)), wxSize(1, 1));
            },
            [&app, time] { return app.GetTourPathPage()->GetDlgItemText(IDC_CURSOR_TIME).str() == time; });
        // Counted up before the capture, so each check expects one more frame on the selected path
        // than the last.
        ++count;
        script.ClickAt(
            "tour path: keyframe at " + time, [&app] { return ControlRect(app.GetTourPathPage(), IDC_NEW_FRAME); },
            [&app, count] { return static_cast<int>(SelectedPathFrames(app).size()) == count; });
        // The path's times and scenes are known in advance and written now. Its name is not, so
        // "path.0.name" is added by a step in Hotspots().
        const std::string key = "path.0.frame." + std::to_string(count - 1);
        meant[key + ".time"] = std::to_string(frame.seconds);
        meant[key + ".scene"] = FileNameOf(frame.path);
    }
    meant["paths"] = "1";
    meant["path.0.frames"] = "3";
}

CSceneRecord* Sphere(CTourEditorApp& app)
{
    // The sphere was imported first, which makes it scene 0.
    return app.GetProject().GetSceneAt(0);
}

// Gives null when there is no sphere, when fewer hotspots exist than asked for, or when the
// hotspot is of another kind. With CDrawObject as the kind, the cast accepts whatever kind is
// there.
template <class Kind>
Kind* SphereHotspot(CTourEditorApp& app, int index)
{
    CSceneRecord* sphere = Sphere(app);
    return sphere && index < sphere->hotspots.GetCount() ? dynamic_cast<Kind*>(sphere->hotspots.GetAt(index)) : nullptr;
}

// The screen point of a point of a design view's canvas, and that point in
// picture coordinates as the page stores it.
wxPoint OnCanvas(CDesignViewDlg& view, wxPoint point)
{
    return view.GetCanvasWindow().GetWx()->ClientToScreen(point);
}
int InPicture(CDesignViewDlg& view, int coordinate)
{
    // In a fitted view the picture is drawn scaled, so a canvas coordinate is divided by the
    // scale: at a scale of 0.5, 60 on the canvas is 120 in the picture. The result is cut to a
    // whole number and not rounded. Another formula could be one pixel off, and the final
    // comparison would report it.
    return view.IsFitted() ? static_cast<int>(coordinate * (1.0f / view.GetFitScale())) : coordinate;
}

// The parts of a page that places objects: its design view, surface and
// inspector (found when the step runs: the workspace comes later).
struct CPlacingPage {
    std::function<CDesignViewDlg&()> view;
    std::function<CDesignSurface&()> surface;
    std::function<CPropertyPanel&()> panel;
};

// A click on a placed object of a design view: it becomes the selection
// and the inspector shows the row `captionId`.
void SelectObject(CScriptBuilder& script, const std::string& name, const CPlacingPage& page,
                  std::function<CDrawObject*()> object, int captionId)
{
    script.ClickAt(
        name,
        [page, object]() -> std::optional<wxRect> {
            // The object is asked for when the step runs, since it does not exist yet while the
            // steps are being added.
            CDrawObject* shown = object();
            if (!shown || !page.view().GetCanvasWindow().GetWx()->IsShownOnScreen())
                return std::nullopt;
            // The object's position is its corner; 8 pixels further in both directions the click
            // falls inside it and not on its edge. The position is used as a canvas point as it
            // stands, without the conversion that InPicture makes.
            const wxPoint centre = OnCanvas(page.view(), wxPoint(shown->GetX() + 8, shown->GetY() + 8));
            return wxRect(centre, wxSize(1, 1));
        },
        [page, object, captionId] {
            // Being selected is not enough: the step that follows clicks in the inspector's row,
            // so that row must be there as well.
            return object() && page.surface().GetFirstSelected() == object() &&
                   InspectorRow(page.panel(), captionId) >= 0;
        });
}

// The hotspot page on the sphere: an image hotspot linked to the cylinder,
// a web link, the sample sound, and a tour hotspot playing the new path.
void Hotspots(CScriptBuilder& script, const CTourFiles& files, CTourTable& meant, std::shared_ptr<std::string> pathName)
{
    CTourEditorApp& app = script.App();
    ShowPage(script, "pages: hotspots", ID_SHOW_HOTSPOT_PAGE, CWorkspaceDlg::kHotspotPage);
    // The page is looked up on each call. It is dereferenced without a check, so this may be
    // called only from steps that run after the page has been shown.
    const auto page = [program = &app]() -> CHotspotPage& { return *program->GetHotspotPage(); };
    const CPlacingPage placing{[page]() -> CDesignViewDlg& { return page().GetDesignView(); },
                               [page]() -> CDesignSurface& { return page().GetSurface(); },
                               [page]() -> CPropertyPanel& { return page().GetPropertyPanel(); }};
    // A copy, so the lambdas below can hold it after the local structure is gone.
    const auto panel = placing.panel;
    script.ClickAt(
        "hotspots: the sphere", [page] { return Row(&page().GetSceneListPane(), IDC_SCENE_LIST, 0); },
        [page, files] { return page().GetShownScene().str() == files.sphere(); });
    struct CKind {
        int command;
        const char* kind;
        wxPoint at;
    };
    // The order fixes the hotspot numbers: image 0, web link 1, sound 2, tour 3, as used by the
    // steps below. The points lie 100 pixels apart, so no two hotspots are placed on the same
    // spot.
    const CKind kinds[] = {{ID_INSERT_SCENE_IMAGE_HOTSPOT, "image", {60, 60}},
                           {ID_INSERT_SCENE_URL_HOTSPOT, "url", {160, 60}},
                           {ID_INSERT_SCENE_SOUND_HOTSPOT, "sound", {260, 60}},
                           {ID_INSERT_SCENE_TOUR_HOTSPOT, "tour", {360, 60}}};
    int count = 0;
    for (const CKind& kind : kinds) {
        // The tool is chosen anew for each hotspot, and its command must show as checked before
        // the canvas is clicked.
        script.ClickTool(
            std::string("hotspots: the ") + kind.kind + " tool", [page] { return &page().GetToolBar(); }, kind.command,
            [&app, command = kind.command] { return app.GetCommandChecks().IsChecked(command); });
        ++count;
        const std::string key = "scene.0.hotspot." + std::to_string(count - 1);
        script.ClickAt(
            std::string("hotspots: ") + kind.kind + " hotspot placed",
            [page, at = kind.at] { return wxRect(OnCanvas(page().GetDesignView(), at), wxSize(1, 1)); },
            [&app, page, &meant, count, key, at = kind.at] {
                if (Sphere(app)->hotspots.GetCount() != count)
                    return false;
                // The view's scale is known only when the step runs, so the expected position is
                // worked out in the check, once the hotspot exists. The kind does not depend on
                // the view and is written outside.
                meant[key + ".x"] = std::to_string(InPicture(page().GetDesignView(), at.x));
                meant[key + ".y"] = std::to_string(InPicture(page().GetDesignView(), at.y));
                return true;
            });
        meant[key + ".kind"] = kind.kind;
    }
    meant["scene.0.hotspots"] = "4";

    // The image hotspot: its linked scene from the scene dialog.
    SelectObject(
        script, "hotspots: the image hotspot selected", placing, [&app] { return SphereHotspot<CDrawObject>(app, 0); },
        IDS_HOTSPOT_LINKED_SCENE);
    script.ClickAt(
        "hotspots: the linked scene's button",
        [panel] { return InspectorButtonRect(panel(), IDS_HOTSPOT_LINKED_SCENE); },
        [] { return ShownDialog<CScenePickDlg>() != nullptr; });
    // The cylinder kept the name it got from its file, so it is picked by that name. The check
    // then compares the full path of the linked scene.
    ChooseInSceneDialog(script, "hotspots: the cylinder linked", "harbour-cylinder", [&app, files] {
        auto* image = SphereHotspot<CSceneImageHotspot>(app, 0);
        return image && image->GetLinkedScene().str() == files.cylinder();
    });
    meant["scene.0.hotspot.0.link"] = FileNameOf(files.cylinder());

    // The web link: its address typed into the row.
    SelectObject(
        script, "hotspots: the web link selected", placing, [&app] { return SphereHotspot<CDrawObject>(app, 1); },
        IDS_HOTSPOT_HREF);
    script.Step(
        "hotspots: the address typed",
        [panel](CInput& input) {
            const std::optional<wxRect> value = InspectorValueRect(panel(), IDS_HOTSPOT_HREF);
            if (!value)
                return false;
            input.ClickIn(*value);
            input.Pause(300);
            // Selects what the row already contains, so the address replaces it instead of being
            // added to it.
            input.Key('A', wxMOD_CONTROL);
            input.Type(kUrl);
            // Return ends the editing; the check afterwards reads the address from the hotspot
            // itself and not from the row.
            input.Key(WXK_RETURN);
            return true;
        },
        [&app] {
            auto* url = SphereHotspot<CSceneUrlHotspot>(app, 1);
            return url && url->GetHref().str() == kUrl;
        });
    meant["scene.0.hotspot.1.href"] = kUrl;

    // The sound: the sample sound from the row's file chooser.
    SelectObject(
        script, "hotspots: the sound hotspot selected", placing, [&app] { return SphereHotspot<CDrawObject>(app, 2); },
        IDS_HOTSPOT_SOUND);
    script.ClickAt(
        "hotspots: the sound's button", [panel] { return InspectorButtonRect(panel(), IDS_HOTSPOT_SOUND); },
        [] { return FileChooserShowing(); });
    script.ChooseFile("hotspots: the sample sound chosen", files.sound(), [&app, files] {
        auto* sound = SphereHotspot<CSceneSoundHotspot>(app, 2);
        return sound && sound->GetSoundFile().str() == files.sound();
    });
    // The table holds file names without folders, while the check above compared the full path.
    meant["scene.0.hotspot.2.sound"] = FileNameOf(files.sound());

    // The tour hotspot: the new path from the row's drop list.
    SelectObject(
        script, "hotspots: the tour hotspot selected", placing, [&app] { return SphereHotspot<CDrawObject>(app, 3); },
        IDS_HOTSPOT_TOUR_PATH);
    script.ClickAt(
        "hotspots: the tour path's row", [panel] { return InspectorValueRect(panel(), IDS_HOTSPOT_TOUR_PATH); },
        [panel] { return WindowRect(panel().GetGrid().GetDlgItem(CPropertyGrid::kListId)).has_value(); });
    // Choosing from the list is a step of its own, because the row's click has to bring up the
    // drop list first. The action relies on that and uses the list control without testing it for
    // null.
    script.Step(
        "hotspots: the new path chosen",
        [panel, pathName](CInput& input) {
            auto* list = dynamic_cast<wxChoice*>(panel().GetGrid().GetDlgItem(CPropertyGrid::kListId)->GetWx());
            // The name is read here, at run time; when the steps were added it was still empty.
            const int target = list ? list->FindString(*pathName) : wxNOT_FOUND;
            if (target == wxNOT_FOUND || !list->IsShownOnScreen())
                return false;
            input.ClickIn(list->GetScreenRect());
            input.Pause(400);
            // Distance from the current entry to the wanted one: from 0 to 2 it is 2 and takes two
            // presses of Down, from 3 to 1 it is -2 and takes two of Up. With no entry selected
            // the selection is -1, so entry 0 takes one press of Down.
            const int moves = target - list->GetSelection();
            for (int i = 0; i < (moves < 0 ? -moves : moves); ++i)
                input.Key(moves < 0 ? WXK_UP : WXK_DOWN);
            input.Key(WXK_RETURN);
            return true;
        },
        [&app, pathName] {
            auto* tour = SphereHotspot<CSceneTourHotspot>(app, 3);
            return tour && tour->GetTourPath().str() == *pathName;
        });
    // Nothing is waited for here. The path's name exists only during the run, so writing it into
    // the table has to be a step, placed after the one that stored the name and before the final
    // comparison.
    script.WaitFor("hotspots: every hotspot set", [&meant, pathName] {
        meant["scene.0.hotspot.3.path"] = *pathName;
        meant["path.0.name"] = *pathName;
        return true;
    });
}

// The map page: the sample map loaded, a compass placed and linked to the
// sphere.
void Map(CScriptBuilder& script, const CTourFiles& files, CTourTable& meant)
{
    CTourEditorApp& app = script.App();
    ShowPage(script, "pages: map", ID_SHOW_MAP_PAGE, CWorkspaceDlg::kMapPage);
    const auto page = [program = &app]() -> CMapPage& { return *program->GetMapPage(); };
    const CPlacingPage placing{[page]() -> CDesignViewDlg& { return page().GetDesignView(); },
                               [page]() -> CDesignSurface& { return page().GetSurface(); },
                               [page]() -> CPropertyPanel& { return page().GetPropertyPanel(); }};
    const auto panel = placing.panel;
    const auto bar = [page] { return &page().GetToolbarDialog().GetToolBar(); };
    script.ClickTool("map: the load tool", bar, ID_MAP_LOAD_IMAGE, [] { return FileChooserShowing(); });
    // Both conditions matter: a picture has to be loaded, and it has to come from the chosen file.
    script.ChooseFile("map: the sample map chosen", files.map(),
                      [page, files] { return page().HasMapImage() && page().GetMapFilePath().str() == files.map(); });
    script.ClickTool("map: the compass tool", bar, ID_MAP_INSERT_COMPASS,
                     [&app] { return app.GetCommandChecks().IsChecked(ID_MAP_INSERT_COMPASS); });
    const wxPoint at(80, 60);
    script.ClickAt(
        "map: compass placed", [page, at] { return wxRect(OnCanvas(page().GetDesignView(), at), wxSize(1, 1)); },
        [&app, page, &meant, at] {
            // Exactly one object may be on the map. The compass is the first thing placed there,
            // which lets the lambda below take object 0.
            if (app.GetProject().GetMapDrawing().GetCount() != 1)
                return false;
            meant["map.compass.0.x"] = std::to_string(InPicture(page().GetDesignView(), at.x));
            meant["map.compass.0.y"] = std::to_string(InPicture(page().GetDesignView(), at.y));
            return true;
        });
    // Null until something has been placed. The object is returned without regard to its kind; the
    // check of the link casts it and so fails for anything but a compass.
    const auto compass = [&app] {
        const CDrawing& map = app.GetProject().GetMapDrawing();
        return map.GetCount() > 0 ? map.GetAt(0) : nullptr;
    };
    SelectObject(script, "map: the compass selected", placing, compass, IDS_COMPASS_LINKED_PANORAMA);
    script.ClickAt(
        "map: the linked panorama's button",
        [panel] { return InspectorButtonRect(panel(), IDS_COMPASS_LINKED_PANORAMA); },
        [] { return ShownDialog<CScenePickDlg>() != nullptr; });
    // Uses the typed name and not the file's, so SceneView has to come earlier in the run than
    // this.
    ChooseInSceneDialog(script, "map: the sphere linked", kSphereName, [compass, files] {
        auto* linked = dynamic_cast<CCompassHotspot*>(compass());
        return linked && linked->GetLinkedPanorama().str() == files.sphere();
    });
    // Takes the place of the empty map that NewFromSkin wrote.
    meant["map.picture"] = FileNameOf(files.map());
    meant["map.compasses"] = "1";
    meant["map.objects"] = "1";
    meant["map.compass.0.link"] = FileNameOf(files.sphere());
}

} // namespace

void AddRunOneSteps(CScriptBuilder& script)
{
    CTourEditorApp& app = script.App();
    // Kept by the steps' lambdas for the whole run.
    auto meant = std::make_shared<CTourTable>();
    auto pathName = std::make_shared<std::string>();
    const CTourFiles files = TourFiles();
    // These calls only add steps; the steps run later in the same order. The order matters: scenes
    // need a project, keyframes and hotspots need scenes, the tour hotspot needs the path's name,
    // and the compass needs the renamed sphere. Table entries written directly are set now, those
    // written inside a step during the run.
    NewFromSkin(script, files, *meant);
    SceneList(script, files, *meant);
    SceneView(script, files, *meant);
    TourPath(script, files, *meant, pathName);
    Hotspots(script, files, *meant, pathName);
    Map(script, files, *meant);

    CStepScript& steps = script.Script();
    // This step holds the table's shared pointer itself, while the earlier steps have plain
    // references to the table. Its copy is what keeps those references valid after this function
    // returns.
    script.WaitFor("the project is what the steps meant", [&app, &steps, meant, files] {
        const std::string differences = TableDifferences(*meant, DescribeProject(app));
        // A mismatch is reported through Expect and the step still returns true, so a difference
        // is not mistaken for something to wait for. The table is written to its file in either
        // case.
        steps.Expect(differences.empty(), "the project differs from what the steps meant:\n" + differences);
        steps.Expect(WriteTable(files.table(), *meant), "cannot write " + files.table());
        return true;
    });
    script.MenuCommand("file: save as", ID_FILE_SAVE_AS, [] { return FileChooserShowing(); });
    // The typed name and the file it should lead to are given separately, so the check is on the
    // resulting file and on the path that the program now holds.
    script.ChooseFile("file: the name typed", files.typedName(), [&app, files] {
        return std::filesystem::is_regular_file(files.project()) && app.GetProjectPath().str() == files.project();
    });
    // Comes right after saving, when there are no unsaved changes to ask about. The check waits
    // until the main frame has no window any more, which an open question would hold up.
    script.MenuCommand("file: exit, no question", ID_APP_EXIT, [&app] { return !app.GetMainFrame()->HasWindow(); });
}

} // namespace e2e
