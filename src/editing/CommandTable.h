#pragma once

#include "editing/EditorPages.h"
#include "editing/ToolSelector.h"

#include <functional>
#include <optional>
#include <vector>

class CCommandChecks;
class CFolderServices;
class CLauncher;
class CTourProject;

// What an update handler shows of a command.
struct CCommandState {
    bool enabled = true;
    bool checked = false;

    friend bool operator==(const CCommandState&, const CCommandState&) = default;
};

// The application's commands of pages, view modes, the map picture and
// help: what each does and when it is enabled and checked, and the return
// to a select tool that the tool commands' pages ask for. The check flags
// keep one page and one view mode per pair; the scene pages and the
// publish page wait for a scene; the map's view modes and the removal of
// its picture wait for a picture. The tool commands are their pages' own;
// the file, exit, about and preview commands the application's.
class CCommandTable : public CToolSelector {
public:
    CCommandTable(CCommandChecks& checks, const CTourProject& project, CEditorPages& pages, CLauncher& launcher,
                  const CFolderServices& folders);

    // The commands with a handler, in id order.
    std::vector<int> GetCommandIds() const;
    // The commands with an update handler, in id order.
    std::vector<int> GetUpdateIds() const;
    // Runs the command's handler; false when it has none here.
    bool Run(int id);
    // The state its update handler gives; none without an update handler
    // (such a command is always enabled).
    std::optional<CCommandState> GetState(int id) const;

    // Back to a select tool: the skin's after a project or skin was read or
    // an element placed; the map's and the hotspot page's after a hotspot
    // was placed (the pages clear their tool flags first).
    void SelectSkinTool() override;
    void SelectMapTool() override;
    void SelectHotspotTool() override;
    // The place tool of a button set of kind 1 to 17.
    void InsertButtonSet(int kind);
    // The help page; the maker's web page (the help page while the language
    // library names none).
    void OnHelpContents();
    void OnOpenHomePage();

private:
    enum class EShape {
        ViewMode, // nothing when already chosen, else the pair's flag and the page
        Page,     // the page flags, then the page shown
        Action,   // the operation alone
    };
    enum class EEnable { Always, Scenes, MapPicture };
    struct CRow {
        int id;
        EShape shape;
        EEnable enable;
        bool hasUpdate;
        std::function<void()> operation;
    };

    void AddRows();
    void Add(int id, EShape shape, EEnable enable, bool hasUpdate, std::function<void()> operation);
    const CRow* Find(int id) const;
    bool IsEnabled(EEnable enable) const;

    CCommandChecks& m_checks;
    const CTourProject& m_project;
    CEditorPages& m_pages;
    CLauncher& m_launcher;
    const CFolderServices& m_folders;
    std::vector<CRow> m_rows;
};
