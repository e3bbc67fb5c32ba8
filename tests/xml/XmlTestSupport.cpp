/*
 * Supplies what the XML tests share: a temporary folder that removes itself, fixture paths, a text
 * comparison that names the first differing line, and parsing from a string.
 */
#include "tests/xml/XmlTestSupport.h"

#include <unistd.h>

#include <atomic>

namespace fs = std::filesystem;

XmlTempFolder::XmlTempFolder()
{
    // The process id keeps parallel test programs apart, the serial number the folders within one.
    static std::atomic<int> serial{0};
    m_path = fs::temp_directory_path() /
             ("qm_xml_" + std::to_string(::getpid()) + "_" + std::to_string(serial.fetch_add(1)));
    // Process ids are reused, so a folder left by an earlier run may have this name.
    fs::remove_all(m_path);
    fs::create_directories(m_path);
}

XmlTempFolder::~XmlTempFolder()
{
    std::error_code ignored;
    // Tests may take permissions away; they are given back so that the removal can succeed.
    for (const auto& entry : fs::recursive_directory_iterator(m_path, ignored)) {
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::remove_all(m_path, ignored);
}

std::string XmlFixturePath(const std::string& name)
{
    return std::string(QM_TEST_DATA_DIR) + "/xml/" + name;
}

::testing::AssertionResult SameText(const std::string& actual, const std::string& expected)
{
    if (actual == expected) {
        return ::testing::AssertionSuccess();
    }
    size_t start = 0;
    int line = 1;
    while (true) {
        size_t endActual = actual.find('\n', start);
        size_t endExpected = expected.find('\n', start);
        std::string a = actual.substr(start, endActual == std::string::npos ? std::string::npos : endActual - start);
        std::string e =
            expected.substr(start, endExpected == std::string::npos ? std::string::npos : endExpected - start);
        // Must also stop when either text ends: npos + 1 wraps to 0 and would start over.
        if (a != e || endActual == std::string::npos || endExpected == std::string::npos) {
            return ::testing::AssertionFailure()
                   << "line " << line << " differs:\n  actual:   " << a << "\n  expected: " << e;
        }
        start = endActual + 1;
        ++line;
    }
}

CDomNode ParseText(const std::string& xml)
{
    std::string reason;
    CDomNode document = CDomNode::ParseDocument(xml, "test.xml", reason);
    // Not fatal: the caller still receives the null node.
    EXPECT_FALSE(document.IsNull()) << reason;
    return document;
}
