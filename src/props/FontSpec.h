#pragma once

#include "base/CString.h"
#include "gdi/Font.h"

class CFontType;

// The font of every skin element that draws text and of the font rows of the
// property inspector: face, size in tenths of a point, bold, italic and
// underline. A value; copies hold all five fields.
class CFontSpec {
public:
    static constexpr const char* kDefaultFace = "Times New Roman";
    static constexpr int kDefaultSize = 100;

    const CString& GetFaceName() const { return m_faceName; }
    void SetFaceName(const CString& faceName) { m_faceName = faceName; }
    // Tenths of a point.
    int GetSize() const { return m_size; }
    void SetSize(int size) { m_size = size; }
    bool IsBold() const { return m_bold; }
    void SetBold(bool bold) { m_bold = bold; }
    bool IsItalic() const { return m_italic; }
    void SetItalic(bool italic) { m_italic = italic; }
    bool IsUnderline() const { return m_underline; }
    void SetUnderline(bool underline) { m_underline = underline; }

    // The font at the screen's resolution: the em height is the whole points
    // (the size divided by 10 first) at 96 dots per inch, so a size below 10
    // gives the default height. The underline flag applies only when asked
    // for.
    CFont CreateFont(bool withUnderline) const;
    // The face, a comma and the point size: "Times New Roman,10pt",
    // "Arial,10.5pt".
    CString GetDisplayText() const;

    // Bold, Italic, Name and Size, in that order; the underline flag is not
    // stored.
    CFontType SaveXml() const;
    // Face, size, bold and italic from the element; the underline flag off.
    static CFontSpec FromXml(const CFontType& font);

    friend bool operator==(const CFontSpec&, const CFontSpec&) = default;

private:
    CString m_faceName = kDefaultFace;
    int m_size = kDefaultSize;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
};
