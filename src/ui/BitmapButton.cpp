/*
 * Gives a button its state pictures. Both LoadBitmaps overloads and the stem-based methods end in
 * SetBitmaps, which passes the pictures to the wxWidgets control. SetBitmaps does nothing without
 * such a control, so the subclassing methods wrap it first and load afterwards.
 */
#include "ui/BitmapButton.h"

#include <wx/button.h>

bool CBitmapButton::LoadBitmaps(const std::string& up, const std::string& down, const std::string& focus,
                                const std::string& disabled)
{
    auto load = [](const std::string& name) { return name.empty() ? CUiBitmap() : CUiBitmap::Load(name); };
    CUiBitmap upBitmap = load(up);
    SetBitmaps(upBitmap, load(down), load(focus), load(disabled));
    return !upBitmap.IsEmpty();
}

bool CBitmapButton::LoadBitmaps(int up, int down, int focus, int disabled)
{
    // Id 0 stands for no picture, as an empty name does in the other overload.
    auto load = [](int id) { return id ? CUiBitmap::Load(id) : CUiBitmap(); };
    CUiBitmap upBitmap = load(up);
    SetBitmaps(upBitmap, load(down), load(focus), load(disabled));
    return !upBitmap.IsEmpty();
}

void CBitmapButton::SetBitmaps(const CUiBitmap& up, const CUiBitmap& down, const CUiBitmap& focus,
                               const CUiBitmap& disabled)
{
    auto* button = dynamic_cast<wxAnyButton*>(GetWx());
    if (!button)
        return;
    // An empty picture is skipped rather than set, so that state keeps whatever picture it had
    // before.
    if (!up.IsEmpty())
        button->SetBitmapLabel(up.GetWx());
    if (!down.IsEmpty())
        button->SetBitmapPressed(down.GetWx());
    if (!focus.IsEmpty())
        button->SetBitmapFocus(focus.GetWx());
    if (!disabled.IsEmpty())
        button->SetBitmapDisabled(disabled.GetWx());
}

bool CBitmapButton::LoadBitmapSet(const std::string& stem)
{
    // The stem "SORTC" gives "SORTCU", "SORTCD", "SORTCF" and "SORTCX".
    return LoadBitmaps(stem + "U", stem + "D", stem + "F", stem + "X");
}

bool CBitmapButton::SubclassWithBitmapSet(int id, CWnd* parent, const std::string& stem)
{
    return SubclassDlgItem(id, parent) && LoadBitmapSet(stem);
}

bool CBitmapButton::AutoLoad(int id, CWnd* parent)
{
    if (!SubclassDlgItem(id, parent))
        return false;
    // The text can be read only once the control is wrapped. An empty text stops here, as it would
    // otherwise ask for bitmaps named just "U" or "D"; the control stays wrapped although the
    // answer is false.
    const std::string base = GetWindowText().str();
    return !base.empty() && LoadBitmapSet(base);
}
