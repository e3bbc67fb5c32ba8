#include "base/AtomicFileWriter.h"
#include "tests/xml/XmlTestSupport.h"
#include "xml/DomError.h"
#include "xml/ProjectDoc.h"
#include "xml/SchemaClasses.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>

namespace fs = std::filesystem;

namespace {

// Makes every write of this process to a file fail once the file would grow
// past `bytes` (the system's file size limit, with the signal that would end
// the process ignored): a writer made to fail after N bytes, wherever in
// the file N falls.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_signal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved{};
    void (*m_signal)(int) = nullptr;
};

std::size_t EntryCount(const std::string& folder)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

} // namespace

// A project saved over its previous file and interrupted after each number
// of bytes from none to all but the last: the previous file stays byte for
// byte and no temporary file is left; with room for every byte the save
// goes through.
TEST(InterruptedSave, EveryInterruptionLeavesThePreviousFileAndNoTemporaryFile)
{
    XmlTempFolder folder;
    const std::string target = folder.Path("tour.vtp");
    const std::string previous = ReadWholeFile(XmlFixturePath("project.vtp"));
    WriteFileAtomically(target, previous);

    CProjectDoc doc;
    CProjectRootType root(doc.Load(target));
    root.AddSoftware(CSchemaString("the next version"));
    const std::string next = root.GetDomNode().GetOwnerDocument().Serialize();
    ASSERT_NE(next, previous);

    int failures = 0;
    for (std::size_t bytes = 0; bytes < next.size(); ++bytes) {
        bool failed = false;
        {
            FileSizeLimit limit(bytes);
            try {
                doc.Save(target, root);
            } catch (const CDomError& error) {
                failed = error.GetKind() == CDomError::Kind::WriteFailed;
            }
        }
        if (!failed || EntryCount(folder.Path("")) != 1 || ReadWholeFile(target) != previous) {
            ADD_FAILURE() << "interrupted after " << bytes << " bytes";
            if (++failures == 5)
                return;
        }
    }
    {
        FileSizeLimit limit(next.size());
        doc.Save(target, root);
    }
    EXPECT_EQ(ReadWholeFile(target), next);
    EXPECT_EQ(EntryCount(folder.Path("")), 1u);
}
