/*
 * Wires a window element, canvas, surface, view and drawing together, then fills the drawing and
 * saves it as a skin. The constructor has to finish the wiring before elements are placed, and
 * Save reads whatever the window and drawing hold at that moment.
 */
#include "tools/skinmaker/SkinWorkbench.h"

#include "projectfiles/SkinFile.h"
#include "skin/ButtonSetElement.h"
#include "skin/SkinNumbering.h"

#include <stdexcept>

CSkinWorkbench::CSkinWorkbench(int width, int height, const CString& title)
{
    ResetButtonNumbering();
    ResetImageSetNumbering();
    ResetLabelNumbering();
    ResetTextLinkNumbering();
    m_surface.SetDrawing(&m_drawing);
    m_surface.SetView(&m_view);
    m_surface.SetCanvasObject(&m_window);
    m_canvas.SetSurface(&m_surface);
    m_view.SetWnd(&m_canvas);
    m_view.SetSurface(&m_surface);
    m_window.SetCanvas(&m_canvas);
    // Defaults go in before the size and title, so they cannot overwrite the values passed in.
    m_window.ResetDefaults();
    m_window.SetWidth(width);
    m_window.SetHeight(height);
    m_window.ResetProgressBar();
    m_window.SetTitle(title);
}

CButtonSetElement& CSkinWorkbench::PlaceButton(int kind, int x, int y, int width, int height)
{
    auto button = std::make_unique<CButtonSetElement>();
    button->SetKind(kind);
    // The kind is already set when the button is numbered, so AssignNumber can see it.
    button->AssignNumber();
    button->SetBounds(x, y, width, height);
    return static_cast<CButtonSetElement&>(*m_drawing.Add(std::move(button)));
}

void CSkinWorkbench::Save(const CString& skinPath)
{
    m_window.ReloadResources();
    for (int i = 0; i < m_drawing.GetCount(); ++i)
        m_drawing.GetAt(i)->ReloadResources();
    const CFileNotices notices = SaveSkinFile(skinPath, m_window, m_drawing);
    // Both checks follow the write, so files may already exist when this throws. Uncopied pictures
    // are reported first and hide a preview failure.
    if (!notices.uncopiedImages.empty())
        throw std::runtime_error("pictures not copied for " + skinPath.str() + ", first " +
                                 notices.uncopiedImages.front().str());
    if (!notices.unwrittenPreview.IsEmpty())
        throw std::runtime_error("preview not written: " + notices.unwrittenPreview.str());
}
