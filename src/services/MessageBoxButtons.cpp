/*
 * Works out from the bits of a box type which buttons it has, which one is the default and which
 * one declines. All answers come from one list in button order, so they agree with each other.
 */
#include "services/MessageBoxButtons.h"

#include "base/MessageBoxPresenter.h"

#include <vector>

namespace {

std::vector<int> ButtonsOf(unsigned type)
{
    switch (type & mb::TYPEMASK) {
    case mb::OKCANCEL: return {IDOK, IDCANCEL};
    case mb::YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case mb::YESNO: return {IDYES, IDNO};
    default: return {IDOK};
    }
}

} // namespace

int DefaultButtonOf(unsigned type)
{
    std::vector<int> buttons = ButtonsOf(type);
    // The shift turns the default-button bits into a list index. For YESNO, DEFBUTTON2 gives index
    // 1, No; DEFBUTTON3 gives index 2, which is past the end, so Yes is returned.
    size_t index = (type & mb::DEFMASK) >> 8;
    return index < buttons.size() ? buttons[index] : buttons.front();
}

int DeclineButtonOf(unsigned type)
{
    if (HasButton(type, IDCANCEL))
        return IDCANCEL;
    if (HasButton(type, IDNO))
        return IDNO;
    return IDOK;
}

bool HasButton(unsigned type, int button)
{
    for (int b : ButtonsOf(type)) {
        if (b == button)
            return true;
    }
    return false;
}
