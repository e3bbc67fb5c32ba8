/*
 * Checks how file filter strings are split into label and pattern pairs and joined with '|' for
 * wx, and when a default extension is added to a path.
 */
#include "ui/FileFilter.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

TEST(FileFilter, ReadsLabelPatternPairsEndedByNul)
{
    // The s suffix keeps the text after the first NUL; a plain literal turned into a string would
    // stop there. A digit must not follow \0 directly, as it would be read as part of the octal
    // escape.
    const std::string filter = "Pictures(.jpg,.bmp,.gif)\0*.jpg;*.bmp;*.gif\0Sounds(.au)\0*.au\0\0"s;
    const auto pairs = ParseFileFilter(filter);
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].first, "Pictures(.jpg,.bmp,.gif)");
    EXPECT_EQ(pairs[0].second, "*.jpg;*.bmp;*.gif");
    EXPECT_EQ(pairs[1].second, "*.au");
    EXPECT_EQ(FileFilterToWildcard(filter), "Pictures(.jpg,.bmp,.gif)|*.jpg;*.bmp;*.gif|Sounds(.au)|*.au");

    struct Case {
        std::string filter;
        std::string wildcard;
    };
    const Case cases[] = {
        {"Skin(*.sk)\0*.sk\0"s, "Skin(*.sk)|*.sk"},
        {"Skin(*.sk)|*.sk||"s, "Skin(*.sk)|*.sk"},                        // the older '|' form
        {"Web page(.htm)\0*.htm;*.html"s, "Web page(.htm)|*.htm;*.html"}, // no final NUL
        {"All\0\0"s, "All|*"},                                            // an empty pattern matches everything
        {"A|B\0*.a\0"s, "A B|*.a"},                                       // '|' cannot stay inside a field
        {""s, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileFilterToWildcard(c.filter), c.wildcard) << c.wildcard;
}

TEST(FileFilter, DefaultExtensionOnlyForNamesWithout)
{
    struct Case {
        const char* path;
        const char* ext;
        const char* result;
    };
    // Only a dot inside the file name counts: the one in "my.folder" and the leading one in
    // ".hidden" do not make an extension. An empty extension leaves the path unchanged.
    const Case cases[] = {
        {"/tmp/tour", "vtp", "/tmp/tour.vtp"},       {"/tmp/tour", ".vtp", "/tmp/tour.vtp"},
        {"/tmp/tour.xml", "vtp", "/tmp/tour.xml"},   {"/tmp/my.folder/tour", "vtp", "/tmp/my.folder/tour.vtp"},
        {"/tmp/.hidden", "vtp", "/tmp/.hidden.vtp"}, {"/tmp/tour", "", "/tmp/tour"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithDefaultExtension(c.path, c.ext), c.result) << c.path;
}
