// A language library file of any bytes: it loads or is refused with a
// ResourceError, within the library's budget, and never crashes.
#include "tests/fuzz/FuzzSupport.h"

#include "res/ResourceLibrary.h"
#include "tests/support/ScratchFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ScratchFolder folder;
    const std::string path = folder.Write("Fuzz.lang", FuzzText(data, size));
    try {
        CResourceLibrary::Load(path);
    } catch (const ResourceError&) {
    }
    return 0;
}
