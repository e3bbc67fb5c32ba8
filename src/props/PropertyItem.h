#pragma once

#include "base/CString.h"
#include "base/Color.h"
#include "props/PropValue.h"

#include <memory>

class CDC;
class CPropertyCategoryItem;
struct CRect;

// One row of the property inspector: a category with an expander, or a
// value row holding one value. Captions and descriptions are strings of the
// language library, loaded by id.
class CPropertyItem {
public:
    virtual ~CPropertyItem();
    CPropertyItem(const CPropertyItem&) = delete;
    CPropertyItem& operator=(const CPropertyItem&) = delete;

    // Resets the value to the text of the chooser kind and answers that text;
    // nothing for a category.
    virtual CString ClearValue() { return {}; }
    virtual void SetParent(CPropertyCategoryItem* category) { m_parent = category; }
    virtual void DrawExpander(CDC& dc, const CRect& rect) const {}
    virtual void DrawValue(CDC& dc, const CRect& rect) const {}
    // Null outside the children (a value row has none).
    virtual CPropertyItem* GetChild(int index) const { return nullptr; }
    virtual int GetChildCount() const { return 0; }
    virtual bool IsCategory() const { return false; }

    // The value (null for a category) and its number, text and colour
    // (0, empty and 0 without a value).
    CPropValue* GetValue() const { return m_value.get(); }
    long GetNumberValue() const;
    CString GetTextValue() const;
    COLORREF GetColorValue() const;
    // Shows a number that the element corrected (a minimum size, a picture's
    // size).
    void SetIntValue(int value);

    const CString& GetCaption() const { return m_caption; }
    int GetDisplayKind() const { return m_displayKind; }
    int GetEditKind() const { return m_editKind; }
    bool IsReadOnly() const { return m_readOnly; }
    void SetReadOnly() { m_readOnly = true; }
    const CString& GetDescription() const { return m_description; }
    void SetDescription(int stringId);
    bool IsShown() const { return m_shown; }
    void SetShown() { m_shown = true; }
    int GetChooserKind() const { return m_chooserKind; }
    void SetChooserKind(int kind) { m_chooserKind = kind; }
    CPropertyCategoryItem* GetParent() const { return m_parent; }
    // Categories only: expanded is fixed at construction (a heading of the
    // panel); open is switched by the panel and the grid; summary rows show
    // their children's values while closed.
    bool IsExpanded() const { return m_expanded; }
    bool IsOpen() const { return m_open; }
    void SetOpen(bool open) { m_open = open; }
    bool HasSummary() const { return m_summary; }

    // Expires when the row is destroyed, so that elements can tell whether
    // the rows they kept still exist.
    std::weak_ptr<const void> GetLifeToken() const { return m_life; }

protected:
    CPropertyItem(int captionId, int displayKind, int editKind, bool expanded, bool summary,
                  std::unique_ptr<CPropValue> value);

private:
    int m_chooserKind = 0;
    bool m_open = false;
    CString m_caption;
    int m_displayKind;
    int m_editKind;
    bool m_expanded;
    bool m_readOnly = false;
    CString m_description;
    bool m_shown = false;
    bool m_summary;
    std::unique_ptr<CPropValue> m_value;
    CPropertyCategoryItem* m_parent = nullptr;
    std::shared_ptr<const int> m_life = std::make_shared<const int>(0);
};
