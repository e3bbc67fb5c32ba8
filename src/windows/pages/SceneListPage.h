#pragma once

#include "base/CString.h"
#include "ui/BitmapButton.h"
#include "ui/Menu.h"
#include "ui/ToolTipCtrl.h"
#include "windows/common/CaptionLabel.h"
#include "windows/common/PicturePreviewPane.h"
#include "windows/pages/DocumentPage.h"
#include "xml/ProjectionKind.h"

#include <array>
#include <vector>

class CListCtrl;
class CScenePageServices;
class CSceneRecord;
struct CNotifyInfo;

// The scene list page (template 290): the project's scenes, one row each
// in the order of the scene array (file name, projection, scene name,
// path). The author adds pictures as scenes of a projection through the Add
// button's menu and the picture file dialog, moves the selected scenes up
// and down, deletes them, and sets the projection of the selected scene;
// the right-hand column shows the selected picture and its sizes. Every
// change is made in the project's scene array at once; the page keeps only
// its rows. Scenes are named by their image path.
class CSceneListPage : public CDocumentPage {
public:
    explicit CSceneListPage(CDocumentContext& context);

    // The other pages, which the workspace gives before the page is used;
    // without them the page changes no scenes.
    void SetScenePages(CScenePageServices* pages) { m_pages = pages; }

    bool OnInitDialog() override;

    // Rebuilds the rows from the project's scenes; the scenes selected stay
    // selected, by image path.
    void RefreshList();
    // Enables the controls by the number of scenes.
    void ResetDetails();
    // The image path of the last selected row; empty when none is.
    CString GetCurrentSceneName() const;
    // Selects only the row of that image path and shows its details; the
    // text of byte 0xFF (no scene) and a path no scene has leave the
    // selection as it is.
    void SelectScene(const CString& imagePath);

    // The selected rows in ascending order.
    std::vector<int> GetSelectedRows() const;

private:
    CListCtrl* List() const;
    void OnAddButton();
    void OnImport(EProjectionKind kind);
    void OnDelete();
    void OnMove(bool up);
    void OnKindChosen(EProjectionKind kind);
    void OnItemChanged(const CNotifyInfo& info);

    // Deletes every row and inserts one per scene, then selects the rows.
    void FillRows(const std::vector<int>& selected);
    void InsertRow(int scene, int position);
    void SelectRows(const std::vector<int>& rows);
    void ShowDetails();
    void UpdateControlStates();
    void ApplyKind(CSceneRecord& scene, EProjectionKind kind);

    CScenePageServices* m_pages = nullptr;
    CMenu m_addMenu;
    CBitmapButton m_add;
    CBitmapButton m_delete;
    CBitmapButton m_up;
    CBitmapButton m_down;
    std::array<CCaptionLabel, 3> m_captions;
    CToolTipCtrl m_tips;
    CPicturePreviewPane m_preview;
    // Set while the page changes the rows itself: the details are shown
    // once afterwards, not at every change of a row's state.
    bool m_fillingRows = false;

    // The widest text seen in each column, shared by the process; they only
    // grow.
    static std::array<int, 4> s_columnMaxima;
};
