#pragma once

#include "skin/SkinKindOps.h"
#include "skin/SkinWindowBinding.h"
#include "surface/SkinElement.h"

#include <memory>
#include <utility>

// The operations that a kind's table (E::Kind(), skin/SkinField.h) gives an
// element of class E whose XML form is the control C, added to a SkinElement
// by Add: its property rows and their read-back, its XML form, and placing a
// new one with the kind's default size (E::kDefaultWidth, E::kDefaultHeight).
// Kinds override what their Parts add.
template <class E, class C, void (CSkinElementType::*Add)(C&), class Base = CSkinElement>
class CTabledSkinElement : public Base {
public:
    void FillProperties() override { FillSkinProperties(Self(), E::Kind(), m_rows); }
    // The rows through the setters, then the resources again.
    void ApplyProperties() override
    {
        ApplySkinProperties(Self(), E::Kind(), m_rows);
        this->ReloadResources();
    }
    std::unique_ptr<CDrawObject> CreateAt(int x, int y) const override
    {
        auto element = std::make_unique<E>();
        element->SetSkinWindow(m_skinWindow);
        element->SetBoundsChecked(x, y, E::kDefaultWidth, E::kDefaultHeight);
        return element;
    }
    // Position, Size and the table's children; the folder is the path of the
    // file being written.
    CSkinElementType SaveXml(const CString& folder) const override
    {
        return SaveSkinXml(Self(), E::Kind(), folder, Add);
    }
    // The bounds and every child of the control through the setters; a
    // missing child throws the binding's "Not found".
    void LoadXml(const C& control, const CSkinPathResolver& resolve = {})
    {
        LoadSkinXml(Self(), E::Kind(), control, resolve);
    }

    // The window of the skin the element belongs to (BindToSkinWindow),
    // whose scroll-bar look lists draw and whose project's scenes and tour
    // paths the rows name; null (the default) leaves the default look and
    // no names. Copies and the elements a place tool makes from this one
    // keep it.
    const CWindowElement* GetSkinWindow() const { return m_skinWindow; }
    void SetSkinWindow(const CWindowElement* window) { m_skinWindow = window; }
    const CTourProject* GetSkinProject() const { return ProjectOfSkin(m_skinWindow); }

protected:
    template <class... Args>
    explicit CTabledSkinElement(Args&&... args) : Base(std::forward<Args>(args)...)
    {
    }

    E& Self() { return static_cast<E&>(*this); }
    const E& Self() const { return static_cast<const E&>(*this); }

    CSkinRowState m_rows;

private:
    const CWindowElement* m_skinWindow = nullptr;
};
