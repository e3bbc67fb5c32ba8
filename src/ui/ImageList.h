#pragma once

#include "base/Color.h"
#include "ui/UiBitmap.h"

#include <memory>

class wxImageList;

// A list of equally sized pictures for a list view or a tool bar.
class CImageList {
public:
    CImageList();
    ~CImageList();
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    // An empty list of cx x cy pictures (any former content goes).
    bool Create(int cx, int cy, int initial = 1);
    // Cuts `strip` into pictures of the list's width, left to right; pixels
    // of `mask` colour are transparent. Returns the index of the first one,
    // -1 when nothing was added (an empty strip).
    int Add(const CUiBitmap& strip, COLORREF mask);
    // One picture (an icon), scaled to the list's size when it differs.
    int Add(const CUiBitmap& picture);

    int GetImageCount() const;
    CSize GetImageSize() const { return m_size; }
    // Picture `index`, empty when there is none.
    CUiBitmap GetBitmap(int index) const;
    wxImageList* GetWx() const { return m_list.get(); }

private:
    std::unique_ptr<wxImageList> m_list;
    CSize m_size;
};
