/*
 * Parses the XML files of a language library with libxml2 and fills a CResourceLibrary from them.
 * Read starts at resources.xml; ReadXmlFile fetches and parses one file, and ReadRoot hands its
 * elements to the method for their kind, going back to ReadXmlFile for an include. These methods
 * share the library under construction, the set of XML files read, the running byte count and the
 * file name used in messages. Faults leave as exceptions, so a library is returned complete or not
 * at all. Contents come through m_source, which lets the same code serve an archive and files in
 * memory.
 */
#include "res/ResourceLibraryReader.h"

#include "base/MeterCharge.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>

namespace {

constexpr const char* kRootFile = "resources.xml";
// The root file has depth 0, so a chain may run from resources.xml through eight nested includes.
constexpr int kMaxIncludeDepth = 8;

// The deleters here let libxml2 objects be held by unique_ptr. Fail throws from deep inside a
// document, and the document, the context and attribute texts must be freed on that way out too.
struct DocFree {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
struct ContextFree {
    void operator()(xmlParserCtxt* context) const { xmlFreeParserCtxt(context); }
};
struct XmlFree {
    void operator()(xmlChar* text) const { xmlFree(text); }
};
using DocPtr = std::unique_ptr<xmlDoc, DocFree>;
using TextPtr = std::unique_ptr<xmlChar, XmlFree>;

// Maps the words of a control's kind attribute. The lookup is exact, so "Edit" is unknown, and a
// new control kind needs an entry here before a library can use it.
const std::map<std::string, EControlKind>& ControlKinds()
{
    static const std::map<std::string, EControlKind> kinds = {
        {"pushbutton", EControlKind::PushButton},   {"bitmapbutton", EControlKind::BitmapButton},
        {"static", EControlKind::Static},           {"picture", EControlKind::Picture},
        {"groupbox", EControlKind::GroupBox},       {"edit", EControlKind::Edit},
        {"listbox", EControlKind::ListBox},         {"combobox", EControlKind::ComboBox},
        {"listview", EControlKind::ListView},       {"trackbar", EControlKind::TrackBar},
        {"scrollbar", EControlKind::ScrollBar},     {"checkbox", EControlKind::CheckBox},
        {"radiobutton", EControlKind::RadioButton}, {"tab", EControlKind::Tab},
        {"progress", EControlKind::Progress},       {"tree", EControlKind::Tree},
        {"custom", EControlKind::Custom},
    };
    return kinds;
}

// Styles refuses words outside the set it is given, so a new control style has to be added here
// before a library can name it.
const std::set<std::string>& ControlStyles()
{
    static const std::set<std::string> styles = {
        "multiline", "readonly", "password", "number",  "vscroll",  "hscroll",    "sort",     "multiselect",
        "noselect",  "border",   "group",    "default", "disabled", "hidden",     "vertical", "autohscroll",
        "ownerdraw", "center",   "right",    "notify",  "tabstop",  "wantreturn", "checked",  "showselalways",
    };
    return styles;
}

// Kept apart from the control styles: "caption" is valid for a dialog but refused for a control,
// although "border" is in both sets.
const std::set<std::string>& DialogStyles()
{
    static const std::set<std::string> styles = {"child",   "popup",   "caption", "sysmenu",
                                                 "vscroll", "hscroll", "border"};
    return styles;
}

// The node type is tested first because text and comment nodes also have names in libxml2; callers
// can therefore pass whatever child they meet.
bool IsNamed(const xmlNode* node, const char* name)
{
    return node->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

std::string NameOf(const xmlNode* node)
{
    return reinterpret_cast<const char*>(node->name);
}

// Keeps a missing attribute (no value) apart from an empty one (an empty string). xmlGetNoNsProp
// returns an allocated copy, which TextPtr frees once the std::string is made.
std::optional<std::string> Attribute(xmlNode* node, const char* name)
{
    TextPtr value(xmlGetNoNsProp(node, reinterpret_cast<const xmlChar*>(name)));
    if (!value)
        return std::nullopt;
    return std::string(reinterpret_cast<const char*>(value.get()));
}

// The text of the element's character data. Element children are not text.
std::string TextOf(xmlNode* node, bool& hasElements)
{
    std::string text;
    hasElements = false;
    for (xmlNode* child = node->children; child; child = child->next) {
        // The text is gathered piece by piece, because a comment or a CDATA section splits it into
        // several nodes: "a<!--x-->b" gives "ab".
        if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
            text += reinterpret_cast<const char*>(child->content);
        } else if (child->type == XML_ELEMENT_NODE) {
            hasElements = true;
        }
    }
    return text;
}

// Lets the readers skip comments and the indentation between elements. Other text and CDATA
// sections are not blank, so the callers go on to refuse them as misplaced content.
bool IsBlank(const xmlNode* node)
{
    if (node->type == XML_COMMENT_NODE)
        return true;
    if (node->type != XML_TEXT_NODE)
        return false;
    const char* text = reinterpret_cast<const char*>(node->content);
    return std::all_of(text, text + std::strlen(text),
                       [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

// Splits at spaces and drops empty pieces: " border  group " gives "border" and "group". Testing
// for the space is enough for ordinary files, since an XML parser turns literal tabs and line
// breaks in an attribute value into spaces.
std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ')
            ++i;
        size_t start = i;
        while (i < text.size() && text[i] != ' ')
            ++i;
        if (i > start)
            words.push_back(text.substr(start, i - start));
    }
    return words;
}

// A file name inside the library: relative, without "." or ".." components.
bool IsSafeEntryName(const std::string& name, bool allowFolders)
{
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos)
        return false;
    if (!allowFolders && name.find('/') != std::string::npos)
        return false;
    size_t start = 0;
    // The comparison includes name.size() so that a trailing slash is caught. For "img/" the
    // second round starts at 4, the size, finds an empty part and refuses the name; for "img"
    // start becomes 4, past the size 3, and the loop ends.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos)
            end = name.size();
        std::string part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}

// The picture formats that the codecs decode, told by their signatures.
bool IsPictureFile(const std::string& bytes, bool gifOnly)
{
    auto startsWith = [&](const char* magic, size_t n) {
        return bytes.size() >= n && bytes.compare(0, n, magic, n) == 0;
    };
    // GIF is accepted for every picture kind, while the "gif" kind accepts nothing else.
    if (startsWith("GIF87a", 6) || startsWith("GIF89a", 6))
        return true;
    if (gifOnly)
        return false;
    return startsWith("\x89PNG\r\n\x1a\n", 8) || startsWith("BM", 2) || startsWith("\xff\xd8\xff", 3);
}

void InitLibxml()
{
    static std::once_flag once;
    // call_once makes loads that start at the same time on several threads wait until
    // xmlInitParser has finished.
    std::call_once(once, [] { xmlInitParser(); });
}

// The attributes of one element, checked against the names it may carry;
// faults are reported through the reader.
class Attributes {
public:
    Attributes(xmlNode* node, std::initializer_list<const char*> allowed, const CResourceLibraryReader& reader)
        : m_node(node),
          m_reader(reader)
    {
        // The check runs on construction, so a local that is not used again, as for <separator>,
        // still refuses unknown attributes. m_node and m_reader are already set at this point,
        // which Fail relies on.
        for (xmlAttr* a = node->properties; a; a = a->next) {
            const char* name = reinterpret_cast<const char*>(a->name);
            bool known =
                std::any_of(allowed.begin(), allowed.end(), [&](const char* n) { return std::strcmp(n, name) == 0; });
            if (!known)
                Fail("unknown attribute " + std::string(name) + " of <" + NameOf(node) + ">");
        }
    }

    std::optional<std::string> Optional(const char* name) const { return Attribute(m_node, name); }

    std::string Required(const char* name) const
    {
        std::optional<std::string> value = Attribute(m_node, name);
        // This tests for absence, so an attribute that is present but empty passes; callers that
        // need content check for it themselves.
        if (!value)
            Fail("<" + NameOf(m_node) + "> needs the attribute " + name);
        return *value;
    }

    int Int(const char* name, std::optional<int> fallback = std::nullopt) const
    {
        std::optional<std::string> value = Attribute(m_node, name);
        if (!value) {
            // A fallback covers a missing attribute, not a malformed one: hotspot-x="" still fails
            // below.
            if (fallback)
                return *fallback;
            Fail("<" + NameOf(m_node) + "> needs the attribute " + name);
        }
        int number = 0;
        const char* end = value->data() + value->size();
        auto [ptr, ec] = std::from_chars(value->data(), end, number);
        // from_chars accepts no leading space or plus sign and reports numbers that do not fit an
        // int. Comparing ptr with the end refuses leftovers: "12px" stops after 12 and fails,
        // while "-12" passes.
        if (value->empty() || ec != std::errc() || ptr != end)
            Fail(std::string(name) + "=\"" + *value + "\" is not a whole number");
        return number;
    }

    int NonNegative(const char* name, std::optional<int> fallback = std::nullopt) const
    {
        int number = Int(name, fallback);
        if (number < 0)
            Fail(std::string(name) + " must not be negative");
        return number;
    }

    bool Bool(const char* name) const
    {
        std::optional<std::string> value = Attribute(m_node, name);
        // A missing attribute counts as false. The words are exact, so "1" or "TRUE" is an error
        // and is not quietly taken as false.
        if (!value || *value == "false")
            return false;
        if (*value == "true")
            return true;
        Fail(std::string(name) + "=\"" + *value + "\" must be true or false");
        return false;
    }

    std::set<std::string> Styles(const std::set<std::string>& known) const
    {
        std::set<std::string> styles;
        // A missing style attribute gives no words and so an empty set; a word given twice is kept
        // once.
        for (const std::string& word : Words(Optional("style").value_or(""))) {
            if (!known.count(word))
                Fail("unknown style \"" + word + "\"");
            styles.insert(word);
        }
        return styles;
    }

private:
    // Marked noreturn because callers go on to use the value without a further test, as Required
    // does with *value; the reader's Fail throws on every path.
    [[noreturn]] void Fail(const std::string& message) const { m_reader.Fail(m_node, message); }

    xmlNode* m_node;
    const CResourceLibraryReader& m_reader;
};

} // namespace

CResourceLibraryReader::CResourceLibraryReader(FileSource source, std::string origin)
    : m_source(std::move(source)),
      m_origin(std::move(origin))
{
}

std::unique_ptr<CResourceLibrary> CResourceLibraryReader::Read()
{
    InitLibxml();
    m_library = std::make_unique<CResourceLibrary>();
    // What an earlier Read left behind is dropped. This matters most for m_resourceFiles, whose
    // pointers lead into the library that the earlier call built.
    m_filesRead.clear();
    m_resourceFiles.clear();
    m_bytesRead = 0;
    ReadXmlFile(kRootFile, 0);
    // Ownership passes to the caller, and m_library is null until the next Read.
    return std::move(m_library);
}

// Builds "origin: file:line: message", for instance "English.lang: resources.xml:12: string 5 is
// defined twice". Without a node, as when a document has no root element, the line number is left
// out.
void CResourceLibraryReader::Fail(xmlNode* node, const std::string& message) const
{
    std::string where = m_origin + ": " + m_currentFile;
    if (node)
        where += ":" + std::to_string(xmlGetLineNo(node));
    throw ResourceError(where + ": " + message);
}

void CResourceLibraryReader::ReadXmlFile(const std::string& file, int depth)
{
    // The source is told how much of the library's limit is left. The subtraction cannot wrap,
    // because Charge keeps m_bytesRead at or below the limit.
    std::optional<std::string> bytes = m_source(file, CResourceLibrary::kMaxLibraryBytes - m_bytesRead);
    if (!bytes)
        throw ResourceError(m_origin + ": " + file + " is missing");
    Charge(bytes->size());
    const CMeterCharge held(bytes->size());

    // No network, no DTD loading, no entity substitution; errors are taken
    // from the context instead of being printed.
    std::unique_ptr<xmlParserCtxt, ContextFree> context(xmlNewParserCtxt());
    if (!context)
        throw ResourceError(m_origin + ": out of memory while reading " + file);
    // XML_PARSE_HUGE is left out, so libxml2's own limits on nesting depth and text size stay in
    // force. The depth limit also bounds the recursion of ReadMenuItems.
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    // Charge has already held the size to at most 33554432 bytes, so the cast to int cannot
    // overflow.
    DocPtr doc(xmlCtxtReadMemory(context.get(), bytes->data(), static_cast<int>(bytes->size()), file.c_str(), nullptr,
                                 options));
    if (!doc || !context->wellFormed) {
        const xmlError* error = xmlCtxtGetLastError(context.get());
        std::string reason = error && error->message ? error->message : "not well-formed XML";
        // libxml2 ends its messages with a line break, which would otherwise end up in the
        // exception text.
        while (!reason.empty() && (reason.back() == '\n' || reason.back() == ' '))
            reason.pop_back();
        std::string line = error && error->line > 0 ? ":" + std::to_string(error->line) : "";
        throw ResourceError(m_origin + ": " + file + line + ": " + reason);
    }
    // Refusing the declaration keeps a file from defining entities of its own. With substitution
    // off, such an entity would stay in the tree as a reference node, and TextOf would drop it
    // from the text.
    if (doc->intSubset || doc->extSubset)
        throw ResourceError(m_origin + ": " + file + ": a document type declaration is not allowed");

    // Includes are read recursively, so the outer name is put back afterwards; otherwise a fault
    // that follows an <include> would be reported under the included file's name.
    std::string outerFile = m_currentFile;
    m_currentFile = file;
    xmlNode* root = xmlDocGetRootElement(doc.get());
    if (!root || !IsNamed(root, "resources"))
        Fail(root, "the document element must be <resources>");
    ReadRoot(root, file, depth);
    m_currentFile = outerFile;
}

void CResourceLibraryReader::ReadRoot(xmlNode* root, const std::string& file, int depth)
{
    // The name is entered before the children are read, so a file that includes itself, directly
    // or through others, is refused as included twice and does not recurse.
    m_filesRead.insert(file);
    if (depth == 0) {
        std::optional<std::string> language = Attribute(root, "language");
        // The name comes from the root file alone; a language attribute in an included file has no
        // effect. Without the attribute, the origin "lang/English.lang" gives "English".
        m_library->m_name = language ? CString(*language) : CString(std::filesystem::path(m_origin).stem().string());
    }
    for (xmlNode* node = root->children; node; node = node->next) {
        if (IsBlank(node))
            continue;
        if (node->type != XML_ELEMENT_NODE)
            Fail(node, "unexpected text in <resources>");
        if (IsNamed(node, "include")) {
            Attributes nodeAttributes(node, {"file"}, *this);
            std::string name = nodeAttributes.Required("file");
            if (!IsSafeEntryName(name, false))
                Fail(node, "<include> needs a file of the library's own folder");
            if (m_filesRead.count(name))
                Fail(node, name + " is included twice");
            if (depth + 1 > kMaxIncludeDepth)
                Fail(node, "includes are nested too deeply");
            // The included file is read in full before the next sibling. Its resources go into the
            // same maps, so an id of one kind must not recur in another file.
            ReadXmlFile(name, depth + 1);
        } else if (IsNamed(node, "string")) {
            ReadString(node);
        } else if (IsNamed(node, "menu")) {
            ReadMenu(node);
        } else if (IsNamed(node, "toolbar")) {
            ReadToolbar(node);
        } else if (IsNamed(node, "dialog")) {
            ReadDialog(node);
        } else if (IsNamed(node, "bitmap") || IsNamed(node, "icon") || IsNamed(node, "cursor") ||
                   IsNamed(node, "gif")) {
            ReadFileResource(node, NameOf(node), true);
        } else if (IsNamed(node, "data")) {
            std::optional<std::string> type = Attribute(node, "type");
            // A colon in the type would make keys ambiguous: type "x:1" with id 5 and type "x"
            // with the name "1:5" would both become "x:1:5".
            if (!type || type->empty() || type->find(':') != std::string::npos)
                Fail(node, "<data> needs a type");
            ReadFileResource(node, *type, false);
        } else {
            Fail(node, "unknown element <" + NameOf(node) + ">");
        }
    }
}

void CResourceLibraryReader::ReadString(xmlNode* node)
{
    Attributes nodeAttributes(node, {"id"}, *this);
    int id = nodeAttributes.Int("id");
    bool hasElements = false;
    // The text is kept as written, including outer blanks and line breaks.
    std::string text = TextOf(node, hasElements);
    if (hasElements)
        Fail(node, "string " + std::to_string(id) + " holds an element; write markup characters as &lt; and &amp;");
    // emplace leaves an existing entry alone and reports it, so a second definition is an error
    // and does not replace the first.
    if (!m_library->m_strings.emplace(id, CString(std::move(text))).second)
        Fail(node, "string " + std::to_string(id) + " is defined twice");
}

// Appends the children of a menu or popup to items in document order and calls itself for each
// popup's own list. The kinds share one type: a separator is marked by its flag, a command by an
// id above 0, and a popup by a list of sub-items that is not empty.
void CResourceLibraryReader::ReadMenuItems(xmlNode* parent, std::vector<CMenuItemTemplate>& items)
{
    for (xmlNode* node = parent->children; node; node = node->next) {
        if (IsBlank(node))
            continue;
        CMenuItemTemplate item;
        if (IsNamed(node, "separator")) {
            Attributes nodeAttributes(node, {}, *this);
            item.separator = true;
        } else if (IsNamed(node, "item")) {
            Attributes nodeAttributes(node, {"id", "text", "checked", "grayed"}, *this);
            item.commandId = nodeAttributes.Int("id");
            // Zero and negative ids are refused, so a valid command can be told from the entries
            // that have none.
            if (item.commandId <= 0)
                Fail(node, "a menu item needs a command id above 0");
            item.text = nodeAttributes.Required("text");
            item.checked = nodeAttributes.Bool("checked");
            item.grayed = nodeAttributes.Bool("grayed");
        } else if (IsNamed(node, "popup")) {
            Attributes nodeAttributes(node, {"text", "grayed"}, *this);
            item.text = nodeAttributes.Required("text");
            item.grayed = nodeAttributes.Bool("grayed");
            ReadMenuItems(node, item.subItems);
            // An empty sub-menu could not be told from an item without a command.
            if (item.subItems.empty())
                Fail(node, "a <popup> needs at least one item");
        } else {
            Fail(node, "a menu holds <popup>, <item> and <separator>, not this");
        }
        items.push_back(std::move(item));
    }
}

void CResourceLibraryReader::ReadMenu(xmlNode* node)
{
    Attributes nodeAttributes(node, {"id"}, *this);
    CMenuTemplate menu;
    menu.id = nodeAttributes.Int("id");
    ReadMenuItems(node, menu.items);
    // The id is copied out first, since menu has been moved from by the time the message about a
    // duplicate is built.
    int id = menu.id;
    if (menu.items.empty())
        Fail(node, "menu " + std::to_string(id) + " is empty");
    if (!m_library->m_menus.emplace(id, std::move(menu)).second)
        Fail(node, "menu " + std::to_string(id) + " is defined twice");
}

void CResourceLibraryReader::ReadToolbar(xmlNode* node)
{
    Attributes nodeAttributes(node, {"id", "button-width", "button-height", "bitmaps"}, *this);
    CToolbarTemplate toolbar;
    toolbar.id = nodeAttributes.Int("id");
    toolbar.buttonSize = CSize(nodeAttributes.NonNegative("button-width"), nodeAttributes.NonNegative("button-height"));
    // bitmaps="101 102" gives the ids 101 and 102 in that order. Whether such bitmaps exist is not
    // checked here, so they may be defined further down or in a later include.
    for (const std::string& word : Words(nodeAttributes.Optional("bitmaps").value_or(""))) {
        int bitmap = 0;
        auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), bitmap);
        if (ec != std::errc() || ptr != word.data() + word.size())
            Fail(node, "bitmaps lists ids, not \"" + word + "\"");
        toolbar.bitmapIds.push_back(bitmap);
    }
    for (xmlNode* child = node->children; child; child = child->next) {
        if (IsBlank(child))
            continue;
        // A separator is stored as a button that keeps the template's default values, while a real
        // button must have a command id above 0. The order of buttons and separators is that of
        // the file.
        CToolbarButtonTemplate button;
        if (IsNamed(child, "separator")) {
            Attributes childAttributes(child, {}, *this);
        } else if (IsNamed(child, "button")) {
            Attributes childAttributes(child, {"id", "text"}, *this);
            button.commandId = childAttributes.Int("id");
            if (button.commandId <= 0)
                Fail(child, "a toolbar button needs a command id above 0");
            button.text = childAttributes.Optional("text").value_or("");
        } else {
            Fail(child, "a toolbar holds <button> and <separator>, not this");
        }
        toolbar.buttons.push_back(std::move(button));
    }
    int id = toolbar.id;
    if (!m_library->m_toolbars.emplace(id, std::move(toolbar)).second)
        Fail(node, "toolbar " + std::to_string(id) + " is defined twice");
}

CControlTemplate CResourceLibraryReader::ReadControl(xmlNode* node)
{
    Attributes nodeAttributes(node, {"id", "kind", "x", "y", "width", "height", "text", "style"}, *this);
    CControlTemplate control;
    control.id = nodeAttributes.Int("id");
    std::string kind = nodeAttributes.Required("kind");
    auto found = ControlKinds().find(kind);
    if (found == ControlKinds().end())
        Fail(node, "unknown control kind \"" + kind + "\"");
    control.kind = found->second;
    // A position may be negative; a width or height may not.
    int x = nodeAttributes.Int("x");
    int y = nodeAttributes.Int("y");
    control.rect =
        CRect(CPoint(x, y), CSize(nodeAttributes.NonNegative("width"), nodeAttributes.NonNegative("height")));
    control.text = nodeAttributes.Optional("text").value_or("");
    control.styles = nodeAttributes.Styles(ControlStyles());
    for (xmlNode* child = node->children; child; child = child->next) {
        if (IsBlank(child))
            continue;
        if (!IsNamed(child, "item"))
            Fail(child, "a control holds only <item> list entries");
        // Constructed for its check alone: an <item> of a control may carry no attributes.
        Attributes childAttributes(child, {}, *this);
        bool hasElements = false;
        std::string text = TextOf(child, hasElements);
        if (hasElements)
            Fail(child, "a list entry holds text only");
        control.items.emplace_back(std::move(text));
    }
    return control;
}

void CResourceLibraryReader::ReadDialog(xmlNode* node)
{
    Attributes nodeAttributes(node, {"id", "width", "height", "caption", "style"}, *this);
    CDialogTemplate dialog;
    dialog.id = nodeAttributes.Int("id");
    dialog.size = CSize(nodeAttributes.NonNegative("width"), nodeAttributes.NonNegative("height"));
    dialog.caption = nodeAttributes.Optional("caption").value_or("");
    dialog.styles = nodeAttributes.Styles(DialogStyles());
    for (xmlNode* child = node->children; child; child = child->next) {
        if (IsBlank(child))
            continue;
        if (!IsNamed(child, "control"))
            Fail(child, "a dialog holds only <control> elements");
        // ReadControl checks a control by itself; the test for repeated ids needs the controls
        // read so far and is therefore made here.
        CControlTemplate control = ReadControl(child);
        // Ids at or below 0 mark texts and frames that nothing looks up.
        if (control.id > 0 && dialog.FindControl(control.id))
            Fail(child,
                 "control " + std::to_string(control.id) + " appears twice in dialog " + std::to_string(dialog.id));
        // The control is added after the duplicate test, which would otherwise find the control
        // itself.
        dialog.controls.push_back(std::move(control));
    }
    int id = dialog.id;
    if (!m_library->m_dialogs.emplace(id, std::move(dialog)).second)
        Fail(node, "dialog " + std::to_string(id) + " is defined twice");
}

void CResourceLibraryReader::Charge(size_t bytes)
{
    // Comparing with what is left avoids a sum that could wrap. With 30000000 bytes read, 3554432
    // more are accepted, which reaches the limit exactly, and 3554433 are refused. m_bytesRead
    // thus stays within the limit, as the subtractions elsewhere require.
    if (bytes > CResourceLibrary::kMaxLibraryBytes - m_bytesRead)
        throw ResourceError(m_origin + ": the library holds more than " +
                            std::to_string(CResourceLibrary::kMaxLibraryBytes >> 20) + " MB");
    m_bytesRead += bytes;
}

std::string CResourceLibraryReader::FileBytes(xmlNode* node, const std::string& name)
{
    if (!IsSafeEntryName(name, true))
        Fail(node, "file \"" + name + "\" must be a relative path inside the library");
    // A file that an earlier resource named is copied from the library under construction and not
    // fetched again, but its size is charged each time. A 1 MB file used by three cursors counts
    // as 3 MB, which matches the three copies held.
    auto read = m_resourceFiles.find(name);
    if (read != m_resourceFiles.end()) {
        Charge(read->second->size());
        return *read->second;
    }
    std::optional<std::string> bytes = m_source(name, CResourceLibrary::kMaxLibraryBytes - m_bytesRead);
    if (!bytes)
        Fail(node, "file " + name + " is not in the library");
    Charge(bytes->size());
    // The first use moves the bytes out to the caller; ReadFileResource records where they are
    // finally stored.
    return std::move(*bytes);
}

void CResourceLibraryReader::ReadFileResource(xmlNode* node, const std::string& kind, bool picture)
{
    bool cursor = picture && kind == "cursor";
    // The list covers the attributes of all file resources together; the two tests that follow
    // refuse those that do not belong to this kind.
    Attributes nodeAttributes(node, {"id", "name", "file", "type", "hotspot-x", "hotspot-y"}, *this);
    if (picture && nodeAttributes.Optional("type"))
        Fail(node, "only <data> has a type");
    if (!cursor && (nodeAttributes.Optional("hotspot-x") || nodeAttributes.Optional("hotspot-y")))
        Fail(node, "only a cursor has a hot spot");

    std::optional<std::string> name = nodeAttributes.Optional("name");
    bool hasId = nodeAttributes.Optional("id").has_value();
    // The two flags are equal when both attributes are present or both are missing, and either
    // case is an error.
    if (hasId == name.has_value())
        Fail(node, "<" + NameOf(node) + "> needs either an id or a name");
    if (name && name->empty())
        Fail(node, "an empty name");
    // The label keeps the spelling of the file for messages, while the key folds case for lookups:
    // the name "sortcu" is reported as "bitmap sortcu" and stored as "bitmap:SORTCU".
    std::string label = kind + " " + (name ? *name : std::to_string(nodeAttributes.Int("id")));
    std::string key = name ? ResourceKey(kind, *name) : ResourceKey(kind, nodeAttributes.Int("id"));

    CPictureResource resource;
    const std::string file = nodeAttributes.Required("file");
    resource.bytes = FileBytes(node, file);
    // The content decides, not the file's extension, so a wrong file is reported while the library
    // loads and not when the picture is first drawn.
    if (picture && !IsPictureFile(resource.bytes, kind == "gif"))
        Fail(node, label + ": the file is not a picture of a known format");
    if (cursor)
        resource.hotSpot =
            CPoint(nodeAttributes.NonNegative("hotspot-x", 0), nodeAttributes.NonNegative("hotspot-y", 0));
    // The size is taken now because the bytes are moved into the map on the next line.
    const size_t size = resource.bytes.size();
    // Pictures and data share this map, with the kind as part of the key: "bitmap" 5 and "icon" 5
    // can stand side by side, but two resources of one kind and id cannot.
    auto [stored, added] = m_library->m_pictures.emplace(key, std::move(resource));
    if (!added)
        Fail(node, label + " is defined twice");
    m_library->m_charge.Add(size);
    // The pointer leads to the bytes inside the map, not to the local resource. It stays valid
    // while more resources are added, because std::map does not move its elements. If the file is
    // already recorded, the first pointer is kept.
    m_resourceFiles.emplace(file, &stored->second.bytes);
}
