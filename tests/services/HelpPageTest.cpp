/*
 * Parses the help page with libxml2 and checks its sections, its links and the texts that must
 * agree with the program. For each test, SetUp builds the tree and a flat list of its elements in
 * document order, which the tests then search by id, name or attribute. The list only points into
 * the tree, so it is usable only as long as the document lives.
 */
#include "services/ProgramFolders.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

// The help page that the Help command opens (help/quillmarch.htm of the
// program folder): well-formed XHTML that a browser shows without the
// network, whose links stay on the page or name files beside it.

namespace fs = std::filesystem;

namespace {

const fs::path kHelp = fs::path(QM_RUNTIME_DIR) / "help" / "quillmarch.htm";

// Frees the whole tree, and with it every node that the element list points to.
struct DocDeleter {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};

// libxml2 hands out node contents and attribute values as copies that the caller must release with
// xmlFree.
struct TextDeleter {
    void operator()(xmlChar* text) const { xmlFree(text); }
};
using XmlText = std::unique_ptr<xmlChar, TextDeleter>;

std::string Text(const xmlNode* node)
{
    // The content includes the text of all nested elements, so markup inside a paragraph does not
    // cut it short.
    XmlText text(xmlNodeGetContent(node));
    return text ? reinterpret_cast<const char*>(text.get()) : "";
}

std::string Attribute(const xmlNode* node, const char* name)
{
    XmlText value(xmlGetProp(node, reinterpret_cast<const xmlChar*>(name)));
    // A missing attribute and an empty one both come back as "", and the callers treat them alike.
    return value ? reinterpret_cast<const char*>(value.get()) : "";
}

std::string Name(const xmlNode* node)
{
    return reinterpret_cast<const char*>(node->name);
}

// The next element after the node among its siblings, or null.
const xmlNode* NextElement(const xmlNode* node)
{
    // Line breaks and indentation between tags are text nodes of their own, so the plain next
    // pointer seldom leads straight to an element.
    for (node = node->next; node; node = node->next) {
        if (node->type == XML_ELEMENT_NODE)
            return node;
    }
    return nullptr;
}

// The first element named so after the section heading with that id.
const xmlNode* AfterHeading(const std::vector<const xmlNode*>& elements, const char* id, const char* name)
{
    for (const xmlNode* e : elements) {
        if (Attribute(e, "id") != id)
            continue;
        // Looks only at siblings of the heading: an element nested inside another is not found,
        // and the search runs on past later headings.
        for (const xmlNode* next = NextElement(e); next; next = NextElement(next)) {
            if (Name(next) == name)
                return next;
        }
    }
    return nullptr;
}

// Adds an element before its children and the children before its next sibling, which gives
// document order. A null node, as for an element without children, adds nothing.
void Collect(const xmlNode* node, std::vector<const xmlNode*>& all)
{
    for (const xmlNode* child = node; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) {
            all.push_back(child);
            Collect(child->children, all);
        }
    }
}

class HelpPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // No network, no DTD, no entities from outside.
        doc.reset(xmlReadFile(kHelp.c_str(), "UTF-8", XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use doc
        // without a check.
        ASSERT_NE(doc, nullptr) << "the help page is not well-formed XML";
        Collect(xmlDocGetRootElement(doc.get()), elements);
    }

    std::unique_ptr<xmlDoc, DocDeleter> doc;
    std::vector<const xmlNode*> elements;
};

} // namespace

TEST(HelpPageFile, IsWhereTheProgramLooksForIt)
{
    EXPECT_EQ(CProgramFolders::FromProgramFolder(QM_RUNTIME_DIR).helpFile, CString(kHelp.string()));
}

TEST_F(HelpPageTest, IsAnXhtmlPageWithATitleAndItsSections)
{
    const xmlNode* root = xmlDocGetRootElement(doc.get());
    EXPECT_EQ(Name(root), "html");
    // An element without a namespace has a null ns, which the next line would dereference.
    ASSERT_NE(root->ns, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(root->ns->href)), "http://www.w3.org/1999/xhtml");
    std::set<std::string> ids;
    std::string title;
    for (const xmlNode* e : elements) {
        if (!Attribute(e, "id").empty()) {
            // insert answers false in second when the id is already in the set.
            EXPECT_TRUE(ids.insert(Attribute(e, "id")).second) << "id twice: " << Attribute(e, "id");
        }
        if (Name(e) == "title")
            title = Text(e);
    }
    EXPECT_EQ(title, "Quillmarch Help");
    EXPECT_EQ(ids, (std::set<std::string>{"start", "pages", "saving", "preview", "publishing", "viewer"}));
}

TEST_F(HelpPageTest, LinksStayOnThePageOrNameFilesBesideIt)
{
    std::set<std::string> ids;
    // All ids are gathered first, because a link may point to a section further down the page.
    for (const xmlNode* e : elements)
        ids.insert(Attribute(e, "id"));
    int links = 0;
    for (const xmlNode* e : elements) {
        for (const char* attribute : {"href", "src", "action", "data"}) {
            const std::string target = Attribute(e, attribute);
            if (target.empty())
                continue;
            ++links;
            // A colon would mean a scheme such as https: or mailto:, so none is allowed anywhere
            // in the target.
            EXPECT_EQ(target.find(':'), std::string::npos) << "a link out of the program: " << target;
            // Searching backwards from position 0 can match only at the very start, so a result of
            // 0 means the target begins with "//", which a browser takes as another host.
            EXPECT_NE(target.rfind("//", 0), 0u) << target;
            if (target[0] == '#') {
                EXPECT_TRUE(ids.count(target.substr(1))) << "no such section: " << target;
            } else {
                // Relative targets are resolved against the folder of the help page, as a browser
                // does.
                EXPECT_TRUE(fs::exists(kHelp.parent_path() / target)) << "no such file: " << target;
            }
        }
    }
    // Guards against a page whose links are not found at all, where the loop above would pass
    // without checking anything.
    EXPECT_GE(links, 6);
}

TEST_F(HelpPageTest, NamesThePagesInToolbarOrderAndWhereTheViewerArchiveGoes)
{
    std::vector<std::string> pages;
    const xmlNode* list = AfterHeading(elements, "pages", "dl");
    ASSERT_NE(list, nullptr);
    // Walks the direct children of the list and takes only the terms; their descriptions are
    // skipped.
    for (const xmlNode* item = list->children; item; item = item->next) {
        if (item->type == XML_ELEMENT_NODE && Name(item) == "dt")
            pages.push_back(Text(item));
    }
    // Only the first paragraph after the viewer heading is read, so both names checked below have
    // to stay in it.
    const xmlNode* viewerText = AfterHeading(elements, "viewer", "p");
    ASSERT_NE(viewerText, nullptr);
    const std::string viewer = Text(viewerText);
    // The texts of the page tool bar's buttons.
    EXPECT_EQ(pages, (std::vector<std::string>{"Skin", "Scenes", "Scene View", "Hotspots", "Tour Paths", "Map",
                                               "Preview", "Publish"}));
    EXPECT_NE(viewer.find("qmviewer.jar"), std::string::npos);
    EXPECT_NE(viewer.find("resources"), std::string::npos);
}
