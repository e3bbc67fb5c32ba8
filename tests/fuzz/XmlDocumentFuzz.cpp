// A document loaded from a file of any bytes: loading fails with the
// binding's exception or gives a document that saves to text which loads
// back to the same text.
#include "tests/fuzz/FuzzSupport.h"

#include "tests/support/ScratchFolder.h"
#include "xml/DomError.h"
#include "xml/ProjectDoc.h"
#include "xml/XmlException.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ScratchFolder folder;
    const std::string path = folder.Write("document.xml", FuzzText(data, size));
    CDomNode document;
    try {
        document = CProjectDoc().Load(path);
    } catch (const CXmlException&) {
        return 0;
    }
    std::string saved;
    try {
        saved = document.Serialize();
    } catch (const CDomError&) {
        return 0; // text that XML cannot hold
    }
    std::string reason;
    const CDomNode again = CDomNode::ParseDocument(saved, "saved.xml", reason);
    FuzzCheck(!again.IsNull(), "a saved document loads again");
    FuzzCheck(again.Serialize() == saved, "a saved document saves again as it was");
    return 0;
}
