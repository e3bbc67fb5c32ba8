#pragma once

#include "editing/SceneListColumnWidth.h"
#include "editing/SceneListItems.h"
#include "ui/BitmapButton.h"
#include "ui/ImageList.h"
#include "ui/ToolTipCtrl.h"
#include "windows/common/CaptionLabel.h"
#include "windows/common/PaneDialog.h"

class CDocumentContext;
class CListCtrl;
class CSceneListPaneOwner;
struct CNotifyInfo;

// The list of the project's scenes on the scene view, hotspot and tour-path
// pages (template 158): one row per scene showing its image path beside the
// icon of its projection, two buttons that sort the rows by projection or by
// path, and a caption. Choosing a row tells the owner, by image path. The
// pane follows the project's scene array when its page is entered, and only
// after it was marked out of step; until then it touches no scene record.
class CSceneListPane : public CPaneDialog {
public:
    // The document and the owner outlive the pane.
    CSceneListPane(CWnd* parent, const CDocumentContext& context, CSceneListPaneOwner& owner);

    // The project's scene array has changed: the next SyncWithProject
    // rebuilds the rows.
    void EnableSelectionNotify() { m_items.SetStale(true); }
    bool IsStale() const { return m_items.IsStale(); }
    // Forgets the rows' scenes, leaving the rows shown (the project reader
    // before it replaces the scenes).
    void ClearItems() { m_items.Clear(); }

    // When the page is entered: after a change of the scene array the rows
    // follow it (deleted scenes go, new ones come last) and the first row is
    // chosen; otherwise the selected row, or else the first, is chosen again.
    // The owner is told in every case where a row is selected.
    void SyncWithProject();
    // Rebuilds the rows from the pane's scenes in their order.
    void Refill();
    void SortItems(CSceneListItems::ESort mode);

    // The first selected row; -1 when none.
    int GetSelectedIndex() const;
    // Selects and focuses the row and gives the list the focus; a row that
    // does not exist changes nothing. The owner is not told.
    void SelectItem(int index);
    // Chooses the row of that image path, telling the owner when it was not
    // selected already; nothing when no row has it.
    void SelectScene(const CString& imagePath);
    // The image path of the selected row; empty when none.
    CString GetSelectedScene() const;

    // The column width shared by every pane.
    static int GetColumnWidth() { return s_columnWidth.GetWidth(); }

protected:
    bool OnInitDialog() override;

private:
    CListCtrl* List() const;
    void InsertRow(const CString& text, int icon);
    void OnSortCommand(CSceneListItems::ESort mode);
    void OnItemChanged(const CNotifyInfo& info);
    void NotifyOwner();

    const CDocumentContext& m_context;
    CSceneListPaneOwner& m_owner;
    CToolTipCtrl m_tips;
    CBitmapButton m_sortByKind;
    CBitmapButton m_sortByPath;
    CCaptionLabel m_caption;
    CSceneListItems m_items;
    CImageList m_icons;
    // Set while the pane changes the rows or the selection itself: the
    // owner is told once, by the pane, not by every state change of the list.
    bool m_changingRows = false;

    static CSceneListColumnWidth s_columnWidth;
};
