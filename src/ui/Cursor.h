#pragma once

#include <wx/cursor.h>

#include <string>

// Standard cursors of CCursor::Standard.
enum class EStandardCursor { Arrow, Cross, Hand, SizeWE, SizeNS, SizeNWSE, SizeNESW, SizeAll, IBeam, Wait, No };

// A mouse cursor: a standard one or one from the library (a picture with
// its hot spot).
class CCursor {
public:
    CCursor() = default;
    explicit CCursor(const wxCursor& cursor) : m_cursor(cursor) {}

    static CCursor Standard(EStandardCursor kind);
    // Cursor resource `id` of the resource source; an empty cursor when it
    // is missing or does not decode.
    static CCursor Load(int id);
    // Decodes picture bytes (PNG, GIF, BMP, ICO, CUR) with the hot spot.
    static CCursor FromBytes(const std::string& bytes, int hotX, int hotY);

    bool IsEmpty() const { return !m_cursor.IsOk(); }
    const wxCursor& GetWx() const { return m_cursor; }

private:
    wxCursor m_cursor;
};
