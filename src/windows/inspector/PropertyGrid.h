#pragma once

#include "editing/PropertyEditSession.h"
#include "editing/PropertyGridGeometry.h"
#include "editing/PropertyRowList.h"
#include "pictures/DisplayPicture.h"
#include "services/RepeatedShortage.h"
#include "surface/PendingEdit.h"
#include "ui/Dialog.h"
#include "windows/inspector/PropertyDialogLauncher.h"

#include <functional>
#include <memory>
#include <optional>

class CClearableEdit;
class CComboBox;
class CDC;
class CDesignSurface;
class CDocumentContext;

// The rows of the property inspector in two columns, name and value, with
// an expander gutter (template 146, inside the scroller). A press on a value
// edits it in place (edit box, drop list), opens the colour dialog, or, for
// a dialog row, the dialog of its value's kind; after every change the
// owner, the design surface, applies the rows. The grid lists rows that the
// panel owns.
class CPropertyGrid : public CDialog, public CPendingEdit {
public:
    static constexpr int kTemplateId = 146;
    static constexpr int kEditId = 1138;
    static constexpr int kListId = 1137;
    static constexpr int kButtonPictureId = 156;
    static constexpr int kHoverTimerId = 1;
    static constexpr int kHoverDelayMilliseconds = 500;
    static constexpr COLORREF kHighlightColor = 0x006A240A;
    static constexpr COLORREF kLineColor = 0x00C8C8C9;

    CPropertyGrid();
    ~CPropertyGrid() override;

    // The surface that selects objects by name and applies the rows; the
    // grid commits its open editor to it before every press on its canvas.
    // Not owned; null clears it.
    void SetOwner(CDesignSurface* surface);
    CDesignSurface* GetOwner() const;
    // The open document, for the dialogs of scene, link, file and image area
    // rows; without one those rows open nothing. Not owned.
    void SetDocument(CDocumentContext* document) { m_dialogs.SetDocument(document); }
    // Where the description of the row pressed goes (the panel's text).
    void SetDescriptionSink(std::function<void(const CString&)> sink) { m_describe = std::move(sink); }
    // Told when rows were opened or closed, so that the scroller fits them.
    void SetRowsChanged(std::function<void()> changed) { m_rowsChanged = std::move(changed); }

    CPropertyRowList& GetRows() { return m_rows; }
    const CPropertyRowList& GetRows() const { return m_rows; }
    const CPropertyGridGeometry& GetGeometry() const { return m_geometry; }
    int GetSelectedRow() const { return m_selected; }
    int GetEditRow() const { return m_session.GetRow(); }

    // No row selected and no editor open.
    void Reset();
    // Commits and closes the open editor, then the owner applies the rows;
    // without one, hides the edit box and the drop list.
    void EndEdit();
    // Closes the open editor without committing it: its rows are about to
    // go.
    void DiscardEdit();
    // Delete in the read-only edit box: the selected row's value cleared
    // (see CPropertyEditSession::ClearValue), the owner told; the text to
    // show, or none.
    std::optional<CString> ClearSelectedValue();
    void HideEdit();
    void HideList();

    void CommitPendingEdit() override { EndEdit(); }

    // Enter commits the open editor; Escape does nothing.
    void OnOK() override { EndEdit(); }
    void OnCancel() override {}

protected:
    bool OnInitDialog() override;
    void OnPaint(CWindowPaint& paint) override;
    void OnSize(int type, int cx, int cy) override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;
    void OnMouseMove(unsigned flags, CPoint point) override;
    bool OnSetCursor() override;
    void OnTimer(int id) override;
    void OnDestroy() override;

private:
    void MapCommands();
    void Draw(CDC& dc, const CSize& size) const;
    void DrawRow(CDC& dc, int index) const;
    void DrawHoverTip(CDC& dc) const;
    void PressValue(const CGridHit& hit);
    void OpenEdit(int row, bool readOnly);
    void OpenList(int row);
    void ChooseColor(int row);
    void OpenDialog(int row);
    void PropertiesChanged();
    void Unregister();
    CClearableEdit* Edit() const;
    CComboBox* List() const;

    CPropertyRowList m_rows;
    CPropertyGridGeometry m_geometry;
    CPropertyEditSession m_session;
    int m_selected = -1;
    bool m_columnDrag = false;
    bool m_onBoundary = false;
    int m_hoverRow = -1;
    bool m_tipPending = false;
    CDesignSurface* m_owner = nullptr;
    std::weak_ptr<const void> m_ownerLife;
    std::unique_ptr<CClearableEdit> m_edit;
    CDisplayPicture m_buttonPicture;
    CPropertyDialogLauncher m_dialogs;
    CRepeatedShortage m_paintShortage;
    std::function<void(const CString&)> m_describe;
    std::function<void()> m_rowsChanged;
};
