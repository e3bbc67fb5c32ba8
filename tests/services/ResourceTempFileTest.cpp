/*
 * Checks that WriteResourceToTempFile gives the path of a real file in every case tried, holding
 * the resource's bytes when it is found and nothing otherwise. Each path goes to a CTempFile,
 * which deletes the file at the end of the test.
 */
#include "services/ResourceTempFile.h"

#include "TestLibrary.h"
#include "base/AtomicFileWriter.h"
#include "services/TempFile.h"
#include "services/TempFileName.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(ResourceTempFile, WritesTheResourceOrAnEmptyFile)
{
    const std::string xml = "<?xml version=\"1.0\"?>\n<VirtualTour/>\n";
    TestLibrary library("<data type=\"XML\" id=\"388\" file=\"empty.xml\"/>", {{"empty.xml", xml}});

    CTempFile written(WriteResourceToTempFile(388, "XML"));
    EXPECT_EQ(ReadWholeFile(written.GetPath().str()), xml);
    // The 3 counts the slash and the letters QM.
    EXPECT_EQ(written.GetPath().Left(GetPrivateTempFolder().GetLength() + 3), GetPrivateTempFolder() + "/QM");

    CTempFile missing(WriteResourceToTempFile(389, "XML"));
    EXPECT_TRUE(std::filesystem::is_regular_file(missing.GetPath().str()));
    EXPECT_EQ(std::filesystem::file_size(missing.GetPath().str()), 0u);
}

TEST(ResourceTempFile, NoLibraryGivesAnEmptyFile)
{
    CTempFile file(WriteResourceToTempFile(388, "XML"));
    EXPECT_EQ(std::filesystem::file_size(file.GetPath().str()), 0u);
}
