/*
 * Maps command ids to operations on the editor pages, the launcher and the check marks. The
 * constructor fills the table once; afterwards state queries and Run look a row up by its id. A
 * row's shape decides how Run treats the check marks around the operation, while its enable rule
 * is evaluated afresh for each state query. The tool selection methods work beside the table,
 * updating the checks and the pages directly.
 */
#include "editing/CommandTable.h"

#include "base/Launcher.h"
#include "editing/WizardStringIds.h"
#include "res/ResourceLibrary.h"
#include "services/CommandChecks.h"
#include "services/CommandIds.h"
#include "services/FolderServices.h"
#include "tourproject/TourProject.h"

#include <algorithm>

// The table keeps references to all five arguments, so they must outlive it. The rows are added in
// the body, when the references are already bound.
CCommandTable::CCommandTable(CCommandChecks& checks, const CTourProject& project, CEditorPages& pages,
                             CLauncher& launcher, const CFolderServices& folders)
    : m_checks(checks),
      m_project(project),
      m_pages(pages),
      m_launcher(launcher),
      m_folders(folders)
{
    AddRows();
}

// Ids are not tested for duplicates. Find returns the first match, so a second row with the same
// id would never run, though the id lists would contain it twice.
void CCommandTable::Add(int id, EShape shape, EEnable enable, bool hasUpdate, std::function<void()> operation)
{
    m_rows.push_back({id, shape, enable, hasUpdate, std::move(operation)});
}

void CCommandTable::AddRows()
{
    // The lambdas outlive this method. Capturing this local reference by reference is still valid,
    // since it binds to the pages object itself; the page number is a parameter of the helper and
    // has to be captured by value.
    CEditorPages& pages = m_pages;
    const auto show = [&pages](int page) { return [&pages, page] { pages.ShowPage(page); }; };

    // The publish page takes the tour paths as the tour-path page has them.
    Add(ID_SHOW_PUBLISH_PAGE, EShape::Page, EEnable::Scenes, true, [&pages] {
        pages.TourPathCommit();
        pages.ShowPage(CEditorPages::kPublishPage);
    });
    Add(ID_SHOW_SKIN_PAGE, EShape::Page, EEnable::Always, true, show(CEditorPages::kSkinPage));
    Add(ID_SHOW_SCENE_VIEW_PAGE, EShape::Page, EEnable::Scenes, true, show(CEditorPages::kSceneViewPage));
    Add(ID_SHOW_TOUR_PATH_PAGE, EShape::Page, EEnable::Scenes, true, show(CEditorPages::kTourPathPage));
    Add(ID_SHOW_HOTSPOT_PAGE, EShape::Page, EEnable::Scenes, true, show(CEditorPages::kHotspotPage));
    Add(ID_SHOW_MAP_PAGE, EShape::Page, EEnable::Scenes, true, show(CEditorPages::kMapPage));
    Add(ID_OPEN_HOME_PAGE, EShape::Action, EEnable::Always, false, [this] { OnOpenHomePage(); });

    Add(ID_MAP_LOAD_IMAGE, EShape::Action, EEnable::Always, false, [&pages] { pages.MapLoadImage(); });
    Add(ID_MAP_REMOVE_IMAGE, EShape::Action, EEnable::MapPicture, true, [&pages] { pages.MapRemoveImage(); });
    Add(ID_MAP_FIT_VIEW, EShape::ViewMode, EEnable::MapPicture, true, [&pages] { pages.MapFitView(); });
    Add(ID_MAP_ACTUAL_SIZE, EShape::ViewMode, EEnable::MapPicture, true, [&pages] { pages.MapActualSize(); });
    Add(ID_HOTSPOT_FIT_VIEW, EShape::ViewMode, EEnable::Always, true, [&pages] { pages.HotspotFitView(); });
    Add(ID_HOTSPOT_ACTUAL_SIZE, EShape::ViewMode, EEnable::Always, true, [&pages] { pages.HotspotActualSize(); });
    Add(ID_HELP_CONTENTS, EShape::Action, EEnable::Always, false, [this] { OnHelpContents(); });
    Add(ID_SHOW_SCENE_LIST_PAGE, EShape::Page, EEnable::Always, true, show(CEditorPages::kSceneListPage));
    // The language menu's builder removes this item; it does nothing.
    Add(ID_LANGUAGE_PLACEHOLDER, EShape::Action, EEnable::Always, false, [] {});
}

// The pointer refers into the row vector and would dangle if a row were added while it is in use.
const CCommandTable::CRow* CCommandTable::Find(int id) const
{
    const auto row = std::find_if(m_rows.begin(), m_rows.end(), [id](const CRow& r) { return r.id == id; });
    return row == m_rows.end() ? nullptr : &*row;
}

std::vector<int> CCommandTable::GetCommandIds() const
{
    std::vector<int> ids;
    for (const CRow& row : m_rows)
        ids.push_back(row.id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// These are the ids for which GetState gives a value; commands registered without an update, such
// as the help contents, are left out.
std::vector<int> CCommandTable::GetUpdateIds() const
{
    std::vector<int> ids;
    for (const CRow& row : m_rows) {
        if (row.hasUpdate)
            ids.push_back(row.id);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

bool CCommandTable::IsEnabled(EEnable enable) const
{
    switch (enable) {
    case EEnable::Always: return true;
    case EEnable::Scenes: return m_project.GetSceneCount() > 0;
    case EEnable::MapPicture: return m_pages.MapHasImage();
    }
    // Reached only by a value that none of the cases names, which counts as enabled.
    return true;
}

std::optional<CCommandState> CCommandTable::GetState(int id) const
{
    const CRow* row = Find(id);
    // An unknown id and a command without an update look the same to the caller: both give
    // nothing.
    if (!row || !row->hasUpdate)
        return std::nullopt;
    return CCommandState{IsEnabled(row->enable), m_checks.IsChecked(id)};
}

// True means that the id has a row, not that its operation ran. The enable rule is not consulted
// here; it only shapes what GetState reports.
bool CCommandTable::Run(int id)
{
    const CRow* row = Find(id);
    if (!row)
        return false;
    switch (row->shape) {
    case EShape::ViewMode:
        // Choose decides whether the view operation runs at all; when it returns false, the page
        // is left alone.
        if (m_checks.Choose(id))
            row->operation();
        break;
    case EShape::Page:
        // The old page checks go first, since clearing them after SetCheck could remove the new
        // one as well. Both steps precede the operation, so it already sees the new check.
        m_checks.ClearPageChecks();
        m_checks.SetCheck(id, true);
        row->operation();
        break;
    case EShape::Action: row->operation(); break;
    }
    return true;
}

void CCommandTable::SelectSkinTool()
{
    m_checks.ClearSkinToolChecks();
    m_checks.SetCheck(ID_SKIN_SELECT_TOOL, true);
    m_pages.SkinSelectTool();
}

// Unlike the skin tool, this one clears no other checks before setting its own; the hotspot tool
// does the same.
void CCommandTable::SelectMapTool()
{
    m_checks.SetCheck(ID_MAP_SELECT_TOOL, true);
    m_pages.MapSelectTool();
}

void CCommandTable::SelectHotspotTool()
{
    m_checks.SetCheck(ID_HOTSPOT_SELECT_TOOL, true);
    m_pages.HotspotSelectTool();
}

// The checks are cleared only after the button set is placed, and no tool is checked in their
// stead.
void CCommandTable::InsertButtonSet(int kind)
{
    m_pages.SkinPlaceButtonSet(kind);
    m_checks.ClearSkinToolChecks();
}

void CCommandTable::OnHelpContents()
{
    m_launcher.OpenDocument(m_folders.GetHelpFile());
}

void CCommandTable::OnOpenHomePage()
{
    const CString address = LoadResString(IDS_HOME_PAGE_ADDRESS);
    // An empty address resource turns the home page command into the help command, so the launcher
    // is not given an empty URL.
    if (address.IsEmpty()) {
        OnHelpContents();
    } else {
        m_launcher.OpenUrl(address);
    }
}
