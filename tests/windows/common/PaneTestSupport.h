#pragma once

// What the tests of the shared small windows have in common: a top-level
// host dialog with placeholders, pictures of one colour, and colours read
// from a screenshot.
#include "tests/support/GuiTestHelpers.h"

#include "base/Color.h"
#include "base/Rect.h"
#include "gdi/Bitmap.h"
#include "gdi/DC.h"
#include "res/ResourceTypes.h"
#include "windows/common/PreviewFileDlg.h"

#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include <functional>
#include <string>
#include <vector>

namespace panetest {

constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kBlue = 0xFF0000;

// A popup dialog of that size holding a hidden placeholder per rectangle,
// ids 1100, 1101, ...
inline CDialogTemplate HostTemplate(CSize size, const std::vector<CRect>& placeholders)
{
    CDialogTemplate host;
    host.caption = "Host";
    host.size = size;
    host.styles = {"popup", "caption"};
    int id = 1100;
    for (const CRect& rect : placeholders) {
        CControlTemplate placeholder;
        placeholder.id = id++;
        placeholder.kind = EControlKind::Picture;
        placeholder.rect = rect;
        placeholder.styles = {"hidden"};
        host.controls.push_back(placeholder);
    }
    return host;
}

// Writes a PNG picture of one colour.
inline void WritePicture(const std::string& path, int width, int height, COLORREF color)
{
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(width, height));
    CDC dc(bitmap);
    dc.FillRect(CRect(0, 0, width, height), CBrush(color));
    ASSERT_TRUE(dc.SavePng(path.c_str()));
}

inline COLORREF ColourAt(const wxImage& image, int x, int y)
{
    return RGB(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// How many pixels of the rectangle have the colour.
inline int CountColour(const wxImage& image, const CRect& rect, COLORREF color)
{
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) {
            count += ColourAt(image, x, y) == color ? 1 : 0;
        }
    }
    return count;
}

// Real pointer input: the pointer moved to a screen point, and a click
// there with a mouse button.
inline void PointAt(wxUIActionSimulator& input, wxPoint at)
{
    input.MouseMove(at);
    guitest::Pump(50);
}
inline void ClickAt(wxPoint at, int button = wxMOUSE_BTN_LEFT)
{
    wxUIActionSimulator input;
    PointAt(input, at);
    input.MouseClick(button);
    guitest::Pump(150);
}

// Runs `steps` from inside a picture file dialog's modal loop, once its
// preview pane exists. (The toolkit's file dialog is not among the top-level
// windows that guitest::ModalDialogAction searches.)
class CInsideFileDialog {
public:
    CInsideFileDialog(const CPreviewFileDlg& dialog, std::function<void(wxWindow& top)> steps)
    {
        m_timer.Bind(wxEVT_TIMER, [this, &dialog, steps](wxTimerEvent&) {
            if (m_done || !dialog.GetPreviewPane().HasWindow())
                return;
            m_done = true;
            m_timer.Stop();
            steps(*wxGetTopLevelParent(dialog.GetPreviewPane().GetWx()));
        });
        m_timer.Start(20);
    }
    bool Done() const { return m_done; }

private:
    wxTimer m_timer;
    bool m_done = false;
};

} // namespace panetest
