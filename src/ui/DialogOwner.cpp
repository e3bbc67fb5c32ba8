#include "ui/DialogOwner.h"

#include "ui/WinApp.h"
#include "ui/Wnd.h"

#include <wx/toplevel.h>

namespace {

wxWindow* TopLevelOf(CWnd* wnd)
{
    return wnd && wnd->GetWx() ? wxGetTopLevelParent(wnd->GetWx()) : nullptr;
}

} // namespace

wxWindow* DialogOwnerWindow(CWnd* parent)
{
    if (wxWindow* owner = TopLevelOf(parent))
        return owner;
    CWinApp* app = CWinApp::Current();
    return app ? TopLevelOf(app->GetMainWnd()) : nullptr;
}
