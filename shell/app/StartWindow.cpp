#include "shell/app/StartWindow.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>

namespace {

class CQuillmarchApp : public wxApp {
public:
    bool OnInit() override
    {
        CreateStartWindow()->Show();
        return true;
    }
};

}  // namespace

wxFrame* CreateStartWindow()
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Quillmarch", wxDefaultPosition, wxSize(1024, 700));
    frame->Maximize();
    return frame;
}

int RunQuillmarch(int argc, char** argv)
{
    wxApp::SetInstance(new CQuillmarchApp());
    return wxEntry(argc, argv);
}
