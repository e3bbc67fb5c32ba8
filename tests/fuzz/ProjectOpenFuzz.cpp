// A project file of any bytes opened into a fresh project: it opens, or
// fails with an error that the open command reports, and never crashes.
#include "tests/fuzz/FuzzSupport.h"

#include "projectfiles/ProjectReader.h"
#include "tests/projectfiles/ProjectTestServices.h"
#include "tests/support/ScratchFolder.h"
#include "tourproject/TourProject.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzUseEnglishLibrary();
    const ScratchFolder folder;
    const std::string path = folder.Write("tour.vtp", FuzzText(data, size));
    CTourProject project;
    CProjectTestServices services(folder.Path(), project.GetSkinDrawing());
    try {
        OpenProject(CString(path), project, false, services);
    } catch (const std::runtime_error&) {
        // CXmlException, CDomError, a file or resource error: reported by
        // the command, the project left as it was.
    }
    return 0;
}
