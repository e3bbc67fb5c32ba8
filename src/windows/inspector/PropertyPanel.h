#pragma once

#include "props/PropertyPanelInterface.h"
#include "ui/Dialog.h"
#include "ui/ToolTipCtrl.h"
#include "windows/common/CaptionLabel.h"
#include "windows/inspector/PropertyScroller.h"
#include "windows/shell/SplitterBar.h"

#include <memory>
#include <vector>

class CDesignSurface;
class CDocumentContext;

// The property inspector beside a page or inside a dialog (template 1136):
// an object selector, two sort buttons (by category, alphabetically), the
// scrolling grid, a splitter and the description of the selected row. It
// owns the rows added to it until the next Clear. The selector and the
// sort buttons ask the grid's owner to show an object by name.
class CPropertyPanel : public CDialog, public CPropertyPanelInterface {
public:
    static constexpr int kTemplateId = 1136;
    static constexpr int kCaptionId = 1226;
    static constexpr int kSortByCategoryId = 1018;
    static constexpr int kSortAlphabeticallyId = 1019;
    static constexpr int kSelectorId = 1138;
    static constexpr int kScrollerPlaceId = 1141;
    static constexpr int kDescriptionId = 1142;
    static constexpr int kSplitterId = 1143;

    CPropertyPanel();
    ~CPropertyPanel() override;

    // Empties the grid, then destroys the rows added since the last Clear;
    // an open editor is dropped without committing.
    void Clear() override;
    // Lists the row (a category opened two levels deep) and keeps it.
    void AddItem(std::unique_ptr<CPropertyItem> row) override;
    // No row selected, no editor, scrolled to the top and laid out for the
    // rows.
    void Refresh() override;
    void InvalidateGrid() override;

    CPropertyGrid& GetGrid() { return m_scroller.GetGrid(); }
    CPropertyScroller& GetScroller() { return m_scroller; }
    // The grid's owner and document (CPropertyGrid::SetOwner, SetDocument).
    void SetOwner(CDesignSurface* surface) { GetGrid().SetOwner(surface); }
    void SetDocument(CDocumentContext* document) { GetGrid().SetDocument(document); }

    // The object selector: emptied, a name appended, the entry equal to the
    // name selected (none when there is none).
    void ClearObjectList();
    void AddObjectName(const CString& name);
    void SelectObjectName(const CString& name);
    // For a dialog that shows one object: the selector hidden and the rest
    // moved up into its room (LayOutWithoutSelector).
    void HideObjectSelector();
    // For a panel inside a dialog, before Create: its parts keep the
    // template's layout instead of growing with the main window's room.
    void KeepTemplateLayout() { m_growsWithMainWindow = false; }
    // Moves the right edges of the selector, caption, description, scroller
    // and splitter by d, back at the top.
    void ShiftLayout(int d);

    // Enter and Escape do not close the panel.
    void OnOK() override {}
    void OnCancel() override {}

protected:
    bool OnInitDialog() override;
    void OnDestroy() override;
    void OnKillFocus() override;

private:
    void MapCommands();
    // Asks the owner to show the selector's object again, its rows in their
    // natural order.
    void ShowSelectedObject();
    void SortAlphabetically();
    void SplitterMoved(int distance);

    CCaptionLabel m_caption;
    CPropertyScroller m_scroller;
    CSplitterBar m_splitter;
    CToolTipCtrl m_tips;
    std::vector<std::unique_ptr<CPropertyItem>> m_items;
    bool m_growsWithMainWindow = true;
};
