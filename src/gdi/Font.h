#pragma once

#include "base/CString.h"
#include "gdi/LogFont.h"

#include <memory>

class CFontFace;

// A font made from a face name, a height in pixels, weight, italic, underline
// and strike-out (LOGFONT), resolved through fontconfig: a face missing on
// the machine falls back to a metric-compatible one where fontconfig knows
// one ("Times New Roman" to Liberation Serif), else to the generic family of
// lfPitchAndFamily. A font is a value; copies share the resolved face. A
// default-constructed font holds no font; selecting it changes nothing.
class CFont {
public:
    CFont() = default;

    bool CreateFontIndirect(const LOGFONT& description);
    bool CreateFont(int height, int width, int escapement, int orientation, int weight, unsigned char italic,
                    unsigned char underline, unsigned char strikeOut, unsigned char charSet, unsigned char outPrecision,
                    unsigned char clipPrecision, unsigned char quality, unsigned char pitchAndFamily,
                    const char* faceName);
    // A size in tenths of a point at 96 dots per inch: the em height is
    // MulDiv(pointSize, 96, 720) pixels.
    bool CreatePointFont(int pointSize, const char* faceName);
    // SYSTEM_FONT (the default font of a device context) or DEFAULT_GUI_FONT;
    // false for any other index.
    bool CreateStockObject(int index);
    void DeleteObject() { m_face.reset(); }

    bool IsCreated() const { return m_face != nullptr; }
    // The description the font was made from; false when no font is held.
    bool GetLogFont(LOGFONT* description) const;
    // The family fontconfig chose for the face name; empty when no font is held.
    CString GetResolvedFamily() const;

    const CFontFace* Face() const { return m_face.get(); }

    // Copies of one font compare equal.
    bool operator==(const CFont& other) const { return m_face == other.m_face; }

private:
    std::shared_ptr<const CFontFace> m_face;
};
