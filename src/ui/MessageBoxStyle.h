#pragma once

// The toolkit's message-dialog style for a box type (mb:: buttons, icon and
// default button).
long MessageBoxStyle(unsigned type);

// The box's answer (IDOK, IDCANCEL, IDYES, IDNO) for the toolkit's result;
// a box closed without a button gives its cancelling answer.
int MessageBoxResult(unsigned type, int wxResult);

// The answer of a box that was never shown (no user-interface thread to
// show it): cancel where the box has it, else no, else OK.
int MessageBoxFallback(unsigned type);
