// A skin file of any bytes loaded over the skin of a project without a
// file of its own (so nothing is copied): it loads or fails with an error
// the command reports, and never crashes.
#include "tests/fuzz/FuzzProject.h"

#include "projectfiles/SkinFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ReadIntoFreshProject(data, size, "blue.sk",
                         [](const CString& path, CTourProject& project, CProjectTestServices& services) {
                             LoadSkinFile(path, services.window, CString(), project.GetSkinDrawing(), services);
                         });
    return 0;
}
