// A skin file of any bytes loaded over the skin: it loads or fails with an
// error the command reports, and never crashes.
#include "tests/fuzz/FuzzSupport.h"

#include "projectfiles/SkinFile.h"
#include "tests/projectfiles/ProjectTestServices.h"
#include "tests/support/ScratchFolder.h"
#include "tourproject/TourProject.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzUseEnglishLibrary();
    const ScratchFolder folder;
    const std::string path = folder.Write("blue.sk", FuzzText(data, size));
    CTourProject project;
    CProjectTestServices services(folder.Path(), project.GetSkinDrawing());
    try {
        LoadSkinFile(CString(path), services.window, CString(), project.GetSkinDrawing(), services);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
