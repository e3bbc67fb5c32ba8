#pragma once

// The buttons of a box type (mb::OK, mb::OKCANCEL, mb::YESNO,
// mb::YESNOCANCEL; any other button set counts as OK alone).

// The button that Enter presses: the one that mb::DEFBUTTON1 to 3 name, the
// first when the type names one the box does not have.
int DefaultButtonOf(unsigned type);

// The answer that agrees to nothing: Cancel where there is one, else No,
// else OK.
int DeclineButtonOf(unsigned type);

// True when a box of this type can be closed with `button`.
bool HasButton(unsigned type, int button);
