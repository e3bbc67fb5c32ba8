// The resources of a language library ("resources.xml" of any bytes, with a
// few files it may name or include): they load or are refused with a
// ResourceError naming the place, and never crash.
#include "tests/fuzz/FuzzSupport.h"

#include "res/ResourceLibrary.h"

#include <map>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::map<std::string, std::string> files = {
        {"dot.png", std::string("\x89PNG\r\n\x1a\n", 8) + "not decoded here"},
        {"dot.gif", "GIF89a"},
        {"part.xml", "<resources><string id=\"7\">seven</string><include file=\"resources.xml\"/></resources>"},
        {"data/empty.xml", "<VirtualTour/>"},
    };
    std::map<std::string, std::string> library = files;
    library["resources.xml"] = FuzzText(data, size);
    try {
        CResourceLibrary::FromFiles(library, "Fuzz.lang");
    } catch (const ResourceError& error) {
        FuzzCheck(std::string(error.what()).rfind("Fuzz.lang: ", 0) == 0, "an error names the library");
    }
    return 0;
}
