#pragma once

#include "props/KeptRows.h"

#include <memory>

class CDrawObject;
class CPropertyCategoryItem;

// The head that every drawable's property list starts with: the placement
// category holding a Position sub-category (X, Y) and a Size sub-category
// (width, height), numbers that are read-only while the object is locked.
// It keeps the four rows for reading them back.
class CPlacementRows {
public:
    // The whole head, from the object's current bounds.
    std::unique_ptr<CPropertyCategoryItem> Build(const CDrawObject& object, int positionDescriptionId,
                                                 int sizeDescriptionId);
    // A head with the Size sub-category only (a canvas, which does not move).
    std::unique_ptr<CPropertyCategoryItem> BuildSizeOnly(int width, int height, bool readOnly, int sizeDescriptionId);

    // X, Y, and (unless told not to) width and height of the rows through
    // the object's setters; only the rows that were built and still exist.
    void Apply(CDrawObject& object, bool withSize = true) const;
    void ApplySize(CDrawObject& object) const;

    // Null when not built or gone.
    CPropertyItem* GetX() const { return m_rows.Get(kX); }
    CPropertyItem* GetY() const { return m_rows.Get(kY); }
    CPropertyItem* GetWidth() const { return m_rows.Get(kWidth); }
    CPropertyItem* GetHeight() const { return m_rows.Get(kHeight); }
    // Shows a size that the object corrected.
    void ShowSize(int width, int height) const;
    void SetSizeReadOnly() const;

private:
    enum Slot { kX, kY, kWidth, kHeight };
    std::unique_ptr<CPropertyCategoryItem> SizeCategory(int width, int height, bool readOnly, int sizeDescriptionId);

    CKeptRows m_rows;
};
