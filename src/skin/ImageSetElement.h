#pragma once

#include "pictures/DisplayPicture.h"
#include "skin/SkinAction.h"
#include "skin/SkinField.h"
#include "skin/TabledSkinElement.h"
#include "surface/SkinElement.h"
#include "xml/SizeMode.h"

// A picture placed on the tour window, numbered per kind, with an optional
// action, sized by its size mode (a mode outside the three stretches).
// Saved as SkinElement/ImageSet.
class CImageSetElement
    : public CTabledSkinElement<CImageSetElement, CImageControlType, &CSkinElementType::AddImageSet> {
public:
    // The kind's table.
    static const CSkinKind<CImageSetElement>& Kind();

    static constexpr int kDefaultWidth = 50;
    static constexpr int kDefaultHeight = 50;

    // Loads the picture from its path.
    void ReloadResources() override;
    bool Accept(CSkinElementVisitor& visitor) override;
    // Takes the next image-set number.
    void AssignNumber() override;
    CString GetName() const override;
    void FillProperties() override;
    void ApplyProperties() override;
    // A copy at (x, y) of the same size with the next number.
    std::unique_ptr<CDrawObject> Duplicate(int x, int y) const override;
    // A locked image set keeps its bounds; one that keeps its picture's size
    // takes only the position.
    void SetBoundsChecked(int x, int y, int width, int height) override;
    void Draw(CDC& dc) override;

    int GetNumber() const { return m_number; }
    // Full path; empty for none.
    const CString& GetImage() const { return m_image; }
    void SetImage(const CString& path) { m_image = path; }
    ESizeMode GetSizeMode() const { return m_sizeMode; }
    void SetSizeMode(ESizeMode mode) { m_sizeMode = mode; }
    const CSkinAction& GetAction() const { return m_action; }
    void SetAction(const CSkinAction& action) { m_action = action; }
    void SetActionKind(EActionKind kind) { m_action.kind = kind; }
    void SetActionImagePath(const CString& path) { m_action.imagePath = path; }
    void SetActionHref(const CString& href) { m_action.href = href; }
    void SetActionTargetKind(int kind) { m_action.targetKind = kind; }
    const CDisplayPicture& GetPicture() const { return m_picture; }

private:
    // Fitted to a loaded picture: the size is the picture's.
    bool KeepsPictureSize() const { return m_sizeMode == ESizeMode::FitPicture && m_picture.IsLoaded(); }

    CDisplayPicture m_picture;
    CString m_image;
    ESizeMode m_sizeMode = ESizeMode::FitPicture;
    CSkinAction m_action;
    int m_number = 0;
};
