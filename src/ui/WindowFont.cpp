/*
 * Builds a drawing-layer font from a window's toolkit font, falling back to the stock GUI font.
 */
#include "ui/WindowFont.h"

#include "gdi/StockObjects.h"
#include "ui/Wnd.h"

#include <wx/window.h>

CFont WindowFont(const CWnd& window)
{
    CFont font;
    if (window.GetWx()) {
        const wxFont& windowFont = window.GetWx()->GetFont();
        if (windowFont.IsOk()) {
            // CreatePointFont counts in tenths of a point, so a 9 point font is passed as 90.
            font.CreatePointFont(windowFont.GetPointSize() * 10, windowFont.GetFaceName().utf8_str());
        }
    }
    if (!font.IsCreated()) {
        font.CreateStockObject(DEFAULT_GUI_FONT);
    }
    return font;
}
