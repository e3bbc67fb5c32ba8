#include "platform/ui/DialogOwner.h"

#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"

#include <wx/toplevel.h>

namespace {

wxWindow* TopLevelOf(CWnd* wnd)
{
    return wnd && wnd->GetWx() ? wxGetTopLevelParent(wnd->GetWx()) : nullptr;
}

}  // namespace

wxWindow* DialogOwnerWindow(CWnd* parent)
{
    if (wxWindow* owner = TopLevelOf(parent)) return owner;
    CWinApp* app = CWinApp::Current();
    return app ? TopLevelOf(app->GetMainWnd()) : nullptr;
}
