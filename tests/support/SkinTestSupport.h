#pragma once

// Doubles and helpers shared by the skin suites (header only: each suite
// compiles the .cpp files of its own folder).

#include "gdi/DC.h"
#include "props/CurrentPropertyPanel.h"
#include "props/PropertyCategoryItem.h"
#include "props/PropertyItem.h"
#include "props/PropertyPanelInterface.h"
#include "res/ResourceLibrary.h"
#include "tests/support/DomOutline.h"
#include "tests/support/ScratchFolder.h"
#include "xml/DomNode.h"
#include "xml/Node.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// Makes the English library the resource module, once per test program.
inline void UseEnglishLibrary()
{
    static const bool loaded = [] {
        SetResourceModule(CResourceLibrary::Load(std::string(QM_LANGUAGE_DIR) + "/English.lang"));
        return true;
    }();
    (void)loaded;
}

// A property panel that keeps the rows added and counts its calls; it is the
// current panel while it exists.
class CTestPropertyPanel : public CPropertyPanelInterface {
public:
    CTestPropertyPanel() { SetCurrentPropertyPanel(this); }
    ~CTestPropertyPanel() override
    {
        if (GetCurrentPropertyPanel() == this) {
            SetCurrentPropertyPanel(nullptr);
        }
    }

    void Clear() override
    {
        rows.clear();
        ++cleared;
    }
    void AddItem(std::unique_ptr<CPropertyItem> row) override { rows.push_back(std::move(row)); }
    void Refresh() override { ++refreshed; }
    void InvalidateGrid() override { ++gridInvalidated; }

    // Every row, depth first, in the order the panel lists them.
    std::vector<CPropertyItem*> All() const
    {
        std::vector<CPropertyItem*> all;
        for (const auto& row : rows) {
            Collect(row.get(), all);
        }
        return all;
    }
    // The value rows only.
    std::vector<CPropertyItem*> Values() const
    {
        std::vector<CPropertyItem*> values;
        for (CPropertyItem* row : All()) {
            if (!row->IsCategory()) {
                values.push_back(row);
            }
        }
        return values;
    }
    // The first row with that caption's text; null when none.
    CPropertyItem* Find(int captionId) const
    {
        CString caption = LoadResString(captionId);
        for (CPropertyItem* row : All()) {
            if (row->GetCaption() == caption) {
                return row;
            }
        }
        return nullptr;
    }

    // The first row with that caption under a category with that caption.
    CPropertyItem* FindIn(int categoryId, int captionId) const
    {
        CString category = LoadResString(categoryId);
        CString caption = LoadResString(captionId);
        for (CPropertyItem* row : All()) {
            if (row->GetCaption() == caption && row->GetParent() && row->GetParent()->GetCaption() == category) {
                return row;
            }
        }
        return nullptr;
    }

    std::vector<std::unique_ptr<CPropertyItem>> rows;
    int cleared = 0;
    int refreshed = 0;
    int gridInvalidated = 0;

private:
    static void Collect(CPropertyItem* row, std::vector<CPropertyItem*>& all)
    {
        all.push_back(row);
        for (int i = 0; i < row->GetChildCount(); ++i) {
            Collect(row->GetChild(i), all);
        }
    }
};

// The outline of an element's children (DomOutline): what a default-built
// element (whose own name is the scratch area's) holds.
inline std::string XmlContent(const CNode& node)
{
    return DomOutline(node.GetDomNode());
}

// A folder of files that a test writes and removes.
class CScratchFiles {
public:
    // A PNG picture of one colour.
    CString Picture(const std::string& name, int width, int height, COLORREF color)
    {
        CBitmap bitmap;
        EXPECT_TRUE(bitmap.CreateBitmap(width, height));
        CDC dc(bitmap);
        dc.FillRect(CRect(0, 0, width, height), CBrush(color));
        CString path = Path(name);
        EXPECT_TRUE(dc.SavePng(path));
        return path;
    }
    CString Path(const std::string& name) const { return CString(m_folder / name); }

private:
    ScratchFolder m_folder;
};

// A white bitmap with a device context drawing into it.
struct CTestImage {
    CTestImage(int width, int height)
    {
        bitmap.CreateBitmap(width, height);
        dc = CDC(bitmap);
        dc.FillRect(CRect(0, 0, width, height), CBrush(0xFFFFFF));
    }
    COLORREF At(int x, int y) const { return dc.GetPixel(x, y); }
    // How many pixels of the rectangle have the colour.
    int Count(const CRect& rect, COLORREF color) const
    {
        int count = 0;
        for (int y = rect.top; y < rect.bottom; ++y) {
            for (int x = rect.left; x < rect.right; ++x) {
                count += dc.GetPixel(x, y) == color ? 1 : 0;
            }
        }
        return count;
    }

    CBitmap bitmap;
    CDC dc;
};
