// A project file of any bytes opened into a fresh project: it opens, or
// fails with an error that the open command reports, and never crashes.
#include "tests/fuzz/FuzzProject.h"

#include "projectfiles/ProjectReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ReadIntoFreshProject(data, size, "tour.vtp",
                         [](const CString& path, CTourProject& project, CProjectTestServices& services) {
                             OpenProject(path, project, false, services);
                         });
    return 0;
}
