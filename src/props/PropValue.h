#pragma once

#include "base/CString.h"
#include "props/FontSpec.h"
#include "xml/ActionKind.h"

#include <array>

class CChoiceListControl;

// The value of one property row: its text, number or colour by kind, and the
// extra data that dialog rows carry (the image area's five numbers, a link's
// kind, texts and target, a font). The base holds no value of its own: its
// number and integer are 0, its text is empty and it ignores texts.
class CPropValue {
public:
    virtual ~CPropValue() = default;

    virtual long GetNumber() const { return 0; }
    virtual void SetText(const CString& text) {}
    virtual void SetInt(int value) {}
    virtual void FillChoices(CChoiceListControl& list) const {}
    virtual int GetInt() const { return 0; }
    virtual CString GetText() const { return {}; }

    // The dialog that a dialog row opens (kDialog... of PropertyKinds.h).
    int GetDialogKind() const { return m_dialogKind; }
    void SetDialogKind(int kind) { m_dialogKind = kind; }
    // The image area's x, y, width, height and a fifth number (its colour).
    int GetAreaNumber(int index) const { return m_area.at(index); }
    void SetAreaNumber(int index, int value) { m_area.at(index) = value; }

    const CFontSpec& GetFont() const { return m_font; }
    void SetFont(const CFontSpec& font) { m_font = font; }
    // The second text: the image path of image and link rows.
    const CString& GetImagePath() const { return m_imagePath; }
    void SetImagePath(const CString& path) { m_imagePath = path; }
    EActionKind GetLinkKind() const { return m_linkKind; }
    void SetLinkKind(EActionKind kind) { m_linkKind = kind; }
    // A link's address, scene or path name.
    const CString& GetLinkText() const { return m_linkText; }
    void SetLinkText(const CString& text) { m_linkText = text; }
    int GetLinkTarget() const { return m_linkTarget; }
    void SetLinkTarget(int target) { m_linkTarget = target; }

    static constexpr int kAreaNumbers = 5;

private:
    int m_dialogKind = 0;
    std::array<int, kAreaNumbers> m_area = {};
    EActionKind m_linkKind = EActionKind::PanoramaScene;
    CString m_imagePath;
    CString m_linkText;
    int m_linkTarget = 0;
    CFontSpec m_font;
};
