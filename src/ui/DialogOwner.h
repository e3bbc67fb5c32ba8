#pragma once

class CWnd;
class wxWindow;

// The toolkit window that a dialog or box opened for `parent` belongs to:
// the parent's top-level window, else the main window's, else none.
wxWindow* DialogOwnerWindow(CWnd* parent);
