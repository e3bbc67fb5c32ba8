/*
 * Implements node handles over libxml2 trees: parsing, navigation, editing and saving. A handle
 * pairs a raw node pointer with a share in the lifetime that owns the document, and handles
 * reached from it share that lifetime. A node outside a tree is kept on its document's detached
 * list, so an edit must take it off that list before linking it and put it on after unlinking it.
 * PrepareChild does the first part for nodes that callers hand in. Text and names are checked
 * before a tree is changed, and failures are thrown as CDomError, except parse failures, which
 * come back as a reason.
 */
#include "xml/DomNode.h"

#include "xml/DomDocument.h"
#include "xml/DomError.h"
#include "xml/DomLifetime.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <exception>

namespace {

// The pointer is borrowed from the string and is valid only while that string lives unchanged.
// libxml2 reads it up to the first zero byte.
const xmlChar* Xml(const std::string& text)
{
    return reinterpret_cast<const xmlChar*>(text.c_str());
}

// A null from libxml2, such as the name or content a node lacks, becomes an empty string.
std::string Text(const xmlChar* text)
{
    return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

// The comma expression runs xmlInitParser as part of initialising the static, which C++ does
// exactly once even when threads arrive together.
void EnsureLibraryInitialised()
{
    // Once, before any thread uses the library.
    static const bool initialised = (xmlInitParser(), true);
    (void)initialised;
}

struct ParserDeleter {
    void operator()(xmlParserCtxtPtr context) const { xmlFreeParserCtxt(context); }
};

// Keeps the first error of a parse, which names the fault; later ones are
// often only its consequences. The parser context's _private points at it.
struct FirstParseError {
    // Empty until an error is kept; CollectParseError uses that to tell whether it is seeing the
    // first one.
    std::string message;
    // Stays 0 when no error was reported, and the reason is then given without a line.
    int line = 0;
};

// libxml2 calls this with the parser context as its user data, which is how the record set by
// ParseDocument is found again.
void CollectParseError(void* context, xmlErrorPtr error)
{
    auto* parser = static_cast<xmlParserCtxtPtr>(context);
    auto* first = static_cast<FirstParseError*>(parser->_private);
    // Warnings rank below XML_ERR_ERROR and are passed over, so a warning before the real fault
    // does not take its place.
    if (first && error && error->level >= XML_ERR_ERROR && first->message.empty() && error->message) {
        first->message = error->message;
        first->line = error->line;
    }
}

// Frees a string that libxml2 allocated, which must go back through xmlFree. Each object frees its
// text, so one text belongs to one object.
struct LibraryString {
    xmlChar* text;
    ~LibraryString() { xmlFree(text); }
};

// Why a text cannot be stored in XML 1.0, or an empty string when it can:
// it must be well-formed UTF-8 and hold only characters that XML allows.
std::string TextProblem(std::string_view text)
{
    size_t i = 0;
    while (i < text.size()) {
        // The leading bits of the first byte give the sequence length, and the remaining bits
        // start the code. A continuation byte in this place matches no case and is refused.
        unsigned char lead = static_cast<unsigned char>(text[i]);
        uint32_t code = 0;
        size_t length = 0;
        if (lead < 0x80) {
            code = lead;
            length = 1;
        } else if ((lead & 0xE0) == 0xC0) {
            code = lead & 0x1F;
            length = 2;
        } else if ((lead & 0xF0) == 0xE0) {
            code = lead & 0x0F;
            length = 3;
        } else if ((lead & 0xF8) == 0xF0) {
            code = lead & 0x07;
            length = 4;
        } else {
            return "The text is not valid UTF-8";
        }
        // A sequence cut off by the end of the text is caught here, before its missing bytes would
        // be read.
        if (i + length > text.size()) {
            return "The text is not valid UTF-8";
        }
        for (size_t k = 1; k < length; ++k) {
            unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return "The text is not valid UTF-8";
            }
            // Each further byte adds six bits. For E2 82 AC the code goes from 0x2 to 0x82 and
            // then to 0x20AC.
            code = (code << 6) | (next & 0x3F);
        }
        // The smallest code that needs each length, indexed by the length. C1 BF decodes to 0x7F,
        // which is under 0x80, so this overlong form is refused. Surrogates and codes above
        // 0x10FFFF are refused with it.
        static const uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return "The text is not valid UTF-8";
        }
        // Tab, line feed and carriage return are the only control characters allowed below 0x20.
        // U+0000 is refused too, so checked text is not cut short where it is passed on as a
        // zero-terminated string.
        bool allowed = code == 0x9 || code == 0xA || code == 0xD ||
                       (code >= 0x20 && code <= 0xFFFD && code != 0xFFFE) || code >= 0x10000;
        if (!allowed) {
            char message[80];
            std::snprintf(message, sizeof message, "The text holds the character U+%04X, which XML cannot store",
                          static_cast<unsigned>(code));
            return message;
        }
        i += length;
    }
    return {};
}

// Turns the reason into an exception. Callers run it before they touch the tree, so refused text
// leaves the node as it was.
void CheckText(std::string_view text)
{
    std::string problem = TextProblem(text);
    if (!problem.empty()) {
        throw CDomError(problem);
    }
}

// Looks strictly above the node: a node is not its own ancestor, so callers that must rule that
// out compare the two as well. The climb ends at a document or at the top of a detached subtree,
// whose parent is null.
bool IsAncestor(const xmlNode* ancestor, const xmlNode* node)
{
    for (const xmlNode* up = node->parent; up != nullptr; up = up->parent) {
        if (up == ancestor) {
            return true;
        }
    }
    return false;
}

// Documents, fragments and attributes are refused. Attributes hang on an element's property list
// and are moved by MoveContentTo without this check.
bool CanHaveParent(const xmlNode* node)
{
    switch (node->type) {
    case XML_ELEMENT_NODE:
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE: return true;
    default: return false;
    }
}

bool CanHaveChildren(const xmlNode* node)
{
    return node->type == XML_ELEMENT_NODE || node->type == XML_DOCUMENT_FRAG_NODE || node->type == XML_DOCUMENT_NODE;
}

// The node after `node` in document order within the subtree of `root`, or
// null after its last node; `descend` false skips node's children.
xmlNodePtr NextInSubtree(xmlNodePtr node, const xmlNode* root, bool descend = true)
{
    // Only elements are entered. The child pointer of an entity reference leads to the entity's
    // declaration, which is not part of the subtree.
    if (descend && node->children != nullptr && node->type == XML_ELEMENT_NODE) {
        return node->children;
    }
    // Climbs until an ancestor has a next sibling, and stops at the root so that the root's own
    // siblings are not visited. For a root holding a, which holds b, and then c, the order is
    // root, a, b, c.
    while (node != root) {
        if (node->next != nullptr) {
            return node->next;
        }
        node = node->parent;
    }
    return nullptr;
}

// True when moving the subtree into the other document needs nothing but
// its nodes' document pointer: neither document interns names or texts in
// a dictionary, and the subtree holds only elements without namespaces or
// attributes, and character data, comments and processing instructions.
// A new tree saved into its own document is so, with millions of nodes.
bool MovesByDocumentAlone(xmlDocPtr from, xmlDocPtr to, xmlNodePtr root)
{
    // A string held in a dictionary belongs to that dictionary and not to the node, so changing
    // the document pointer alone would leave the node relying on the wrong one.
    if (from->dict != nullptr || to->dict != nullptr) {
        return false;
    }
    for (xmlNodePtr node = root; node != nullptr; node = NextInSubtree(node, root)) {
        switch (node->type) {
        case XML_ELEMENT_NODE:
            // Attributes have document pointers of their own, which the walk over children does
            // not reach, and namespaces may be declared outside the subtree.
            if (node->ns != nullptr || node->nsDef != nullptr || node->properties != nullptr) {
                return false;
            }
            break;
        case XML_TEXT_NODE:
        case XML_CDATA_SECTION_NODE:
        case XML_COMMENT_NODE:
        case XML_PI_NODE: break;
        default: return false;
        }
    }
    return true;
}

void SetDocument(xmlNodePtr root, xmlDocPtr doc)
{
    for (xmlNodePtr node = root; node != nullptr; node = NextInSubtree(node, root)) {
        node->doc = doc;
    }
}

// Takes child out of wherever it is (a tree, or its document's detached
// nodes) so that it can be linked beneath parent, adopting it into parent's
// document when it comes from another one. Checks come first: on failure
// nothing has changed.
void PrepareChild(xmlNodePtr parent, xmlNodePtr child)
{
    // The checks run before the child is unlinked, so a refused move leaves it in its old place.
    if (!CanHaveChildren(parent) || !CanHaveParent(child)) {
        throw CDomError("This node cannot be put there");
    }
    // Linking a node under its own descendant would make a cycle that no walk could finish.
    if (child == parent || IsAncestor(child, parent)) {
        throw CDomError("A node cannot be put beneath itself");
    }
    if (parent->type == XML_DOCUMENT_NODE && child->type == XML_ELEMENT_NODE &&
        xmlDocGetRootElement(reinterpret_cast<xmlDocPtr>(parent)) != nullptr) {
        throw CDomError("A document holds only one document element");
    }
    // Both are looked up now because adoption changes child->doc, after which the source could not
    // be found from the child.
    CDomDocument& source = CDomDocument::Of(child);
    CDomDocument& target = CDomDocument::Of(parent);
    // A child with a parent is in a tree and is unlinked; one without is on the detached list.
    // Left on that list, it would be freed once there and again with the tree it joins.
    if (child->parent != nullptr) {
        xmlUnlinkNode(child);
    } else {
        source.ForgetDetached(child);
    }
    if (&source == &target) {
        return;
    }
    // Handles made earlier on the child still share only the source's lifetime, so the lifetimes
    // are tied before the node changes documents.
    CDomLifetime::Join(target, source);
    if (MovesByDocumentAlone(source.Get(), target.Get(), child)) {
        SetDocument(child, target.Get());
        return;
    }
    // A document is no element to look up namespaces from, so the adoption is then told of no
    // parent.
    xmlNodePtr newParent = parent->type == XML_DOCUMENT_NODE ? nullptr : parent;
    if (xmlDOMWrapAdoptNode(nullptr, source.Get(), child, target.Get(), newParent, 0) != 0) {
        // The child is already unlinked here, so it is listed as detached to keep it owned and its
        // handles valid. Its document is looked up afresh.
        CDomDocument::Of(child).KeepDetached(child);
        throw CDomError("The node could not be moved into the other document");
    }
}

// libxml2 would unlink a node from whatever parent it has, so a wrong pairing of parent and child
// has to be caught before the call.
void RequireChildOf(const xmlNode* parent, const xmlNode* child)
{
    if (child->parent != parent) {
        throw CDomError("The node is not a child of this node");
    }
}

// Appends text and CDATA in document order, going down into nested elements. Comments and
// processing instructions add nothing: an element holding "a", a comment and a child with "b"
// gives "ab".
void CollectText(const xmlNode* node, std::string& out)
{
    for (const xmlNode* child = node->children; child != nullptr; child = child->next) {
        if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
            if (child->content) {
                out += reinterpret_cast<const char*>(child->content);
            }
        } else if (child->type == XML_ELEMENT_NODE) {
            CollectText(child, out);
        }
    }
}

} // namespace

CDomNode::CDomNode(std::shared_ptr<CDomLifetime> lifetime, _xmlNode* node)
    : m_lifetime(std::move(lifetime)),
      m_node(node)
{
}

CDomNode CDomNode::NewDocument()
{
    EnsureLibraryInitialised();
    xmlDocPtr doc = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
    if (doc == nullptr) {
        throw CDomError("A document could not be created");
    }
    // libxml2's document and node structures begin with the same fields, so a document can be held
    // as a node as long as the type is checked before other fields are used.
    return CDomNode(CDomLifetime::Create(doc), reinterpret_cast<xmlNodePtr>(doc));
}

// Failures are reported by an unbound handle and a reason in failureReason, not by CDomError. The
// reason is left untouched on success.
CDomNode CDomNode::ParseDocument(std::string_view bytes, const std::string& url, std::string& failureReason)
{
    EnsureLibraryInitialised();
    // libxml2 takes the length as an int, so larger input is refused before the cast below could
    // change its value.
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        failureReason = "The file is too large";
        return {};
    }
    std::unique_ptr<xmlParserCtxt, ParserDeleter> context(xmlNewParserCtxt());
    if (!context) {
        failureReason = "The parser could not be created";
        return {};
    }
    FirstParseError firstError;
    // Both the record and the callback must be in place before the read, and the record must live
    // until the read ends.
    context->_private = &firstError;
    context->sax->serror = CollectParseError;
    // No XML_PARSE_NOENT, DTDLOAD or DTDATTR: entities stay references and no
    // external file or DTD is read; errors are collected, not printed.
    const int options = XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    xmlDocPtr doc =
        xmlCtxtReadMemory(context.get(), bytes.data(), static_cast<int>(bytes.size()), url.c_str(), nullptr, options);
    // Without the recover option a document that is not well-formed yields null, not a partial
    // tree.
    if (doc == nullptr) {
        std::string message = firstError.message.empty() ? "The document could not be parsed" : firstError.message;
        while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) {
            message.pop_back();
        }
        failureReason = firstError.line > 0 ? "line " + std::to_string(firstError.line) + ": " + message : message;
        return {};
    }
    return CDomNode(CDomLifetime::Create(doc), reinterpret_cast<xmlNodePtr>(doc));
}

// The gate for unbound handles: methods take the raw pointer from here, so a missing node raises
// InvalidPointer instead of being dereferenced.
_xmlNode* CDomNode::Checked() const
{
    if (m_node == nullptr) {
        throw CDomError("The object is bound to no node", CDomError::Kind::InvalidPointer);
    }
    return m_node;
}

// The new handle shares this one's lifetime, so it keeps the document alive by itself. Null
// becomes an unbound handle, which is how navigation reports that there is nothing there.
CDomNode CDomNode::Related(_xmlNode* node) const
{
    return node ? CDomNode(m_lifetime, node) : CDomNode();
}

CDomNode::Type CDomNode::GetType() const
{
    switch (Checked()->type) {
    case XML_ELEMENT_NODE: return Type::Element;
    case XML_TEXT_NODE: return Type::Text;
    case XML_CDATA_SECTION_NODE: return Type::CData;
    case XML_COMMENT_NODE: return Type::Comment;
    case XML_PI_NODE: return Type::ProcessingInstruction;
    case XML_DOCUMENT_NODE: return Type::Document;
    case XML_DOCUMENT_FRAG_NODE: return Type::Fragment;
    default: return Type::Other;
    }
}

std::string CDomNode::GetName() const
{
    xmlNodePtr node = Checked();
    // An element with a prefixed namespace is named as it is written, "p:item" for prefix p; one
    // in a default namespace gives only its local name.
    if (node->type == XML_ELEMENT_NODE && node->ns && node->ns->prefix) {
        return Text(node->ns->prefix) + ":" + Text(node->name);
    }
    return node->type == XML_DOCUMENT_NODE ? std::string("#document") : Text(node->name);
}

std::string CDomNode::GetNamespaceUri() const
{
    xmlNodePtr node = Checked();
    bool hasNamespace = (node->type == XML_ELEMENT_NODE || node->type == XML_ATTRIBUTE_NODE) && node->ns;
    return hasNamespace ? Text(node->ns->href) : std::string();
}

CDomNode CDomNode::GetParent() const
{
    return Related(Checked()->parent);
}

CDomNode CDomNode::GetFirstChild() const
{
    return Related(Checked()->children);
}

CDomNode CDomNode::GetNextSibling() const
{
    return Related(Checked()->next);
}

CDomNode CDomNode::GetOwnerDocument() const
{
    // In libxml2 a document's own doc field points at itself, so a document is its own owner
    // document. A node that was moved reports the document it is in now.
    return Related(reinterpret_cast<xmlNodePtr>(Checked()->doc));
}

CDomNode CDomNode::GetDocumentElement() const
{
    xmlNodePtr node = Checked();
    if (node->type != XML_DOCUMENT_NODE) {
        throw CDomError("The node is not a document");
    }
    // Comments and processing instructions before the root are skipped; a document without a root
    // gives an unbound handle.
    return Related(xmlDocGetRootElement(reinterpret_cast<xmlDocPtr>(node)));
}

// Elements in a namespace do not match, even when the local name is the same.
bool CDomNode::IsElementNamed(std::string_view name) const
{
    xmlNodePtr node = Checked();
    return node->type == XML_ELEMENT_NODE && node->ns == nullptr && node->name &&
           std::string_view(reinterpret_cast<const char*>(node->name)) == name;
}

namespace {

bool MatchesElement(xmlNodePtr node, std::string_view name)
{
    return node->type == XML_ELEMENT_NODE && node->ns == nullptr &&
           std::string_view(reinterpret_cast<const char*>(node->name)) == name;
}

// The first of node and its following siblings that is an element named so.
xmlNodePtr FirstMatchFrom(xmlNodePtr node, std::string_view name)
{
    while (node != nullptr && !MatchesElement(node, name)) {
        node = node->next;
    }
    return node;
}

} // namespace

CDomNode CDomNode::FirstChildElement(std::string_view name) const
{
    return Related(FirstMatchFrom(Checked()->children, name));
}

CDomNode CDomNode::NextSiblingElement(std::string_view name) const
{
    // The search starts after this node, so repeated calls move forward and end with an unbound
    // handle.
    return Related(FirstMatchFrom(Checked()->next, name));
}

// When the match is found, matchCount equals index; otherwise it is the number of matches there
// are. With three matches, index 5 gives an unbound handle and a count of 3.
CDomNode CDomNode::FindChildElement(std::string_view name, int index, int& matchCount) const
{
    matchCount = 0;
    for (xmlNodePtr child = Checked()->children; child != nullptr; child = child->next) {
        if (MatchesElement(child, name)) {
            if (matchCount == index) {
                return Related(child);
            }
            ++matchCount;
        }
    }
    return {};
}

int CDomNode::CountChildElements(std::string_view name) const
{
    int count = 0;
    // Index -1 equals no count, so the search runs through all the children and leaves the total.
    FindChildElement(name, -1, count);
    return count;
}

bool CDomNode::IsInside(const CDomNode& ancestor) const
{
    return IsAncestor(ancestor.Checked(), Checked());
}

std::string CDomNode::GetText() const
{
    xmlNodePtr node = Checked();
    if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) {
        return Text(node->content);
    }
    std::string text;
    CollectText(node, text);
    return text;
}

// Replaces the whole content, child elements included, by one text node. Empty text leaves the
// element with no children.
void CDomNode::SetText(std::string_view text) const
{
    xmlNodePtr node = Checked();
    if (node->type != XML_ELEMENT_NODE) {
        throw CDomError("Only an element holds text");
    }
    CheckText(text);
    xmlNodePtr textNode = nullptr;
    if (!text.empty()) {
        if (text.size() > static_cast<size_t>(INT_MAX)) {
            throw CDomError("The text is too long");
        }
        // The new node is made before the old content is taken out, so a failure here leaves the
        // element unchanged.
        textNode =
            xmlNewDocTextLen(node->doc, reinterpret_cast<const xmlChar*>(text.data()), static_cast<int>(text.size()));
        if (textNode == nullptr) {
            throw CDomError("A text node could not be created");
        }
    }
    CDomDocument& document = CDomDocument::Of(node);
    while (node->children != nullptr) {
        xmlNodePtr old = node->children;
        xmlUnlinkNode(old);
        // Old children are kept, not freed, because handles may still refer to them or to nodes
        // beneath them.
        document.KeepDetached(old);
    }
    if (textNode != nullptr) {
        xmlAddChild(node, textNode);
    }
}

namespace {

// True for a name of ASCII letters, digits, '_', '-' and '.' that starts
// with a letter or '_': always an XML name, and every schema name is one.
bool IsPlainName(std::string_view name)
{
    // The underscore counts as a letter here, so "_a1" is plain while "1a" and "-a" are not.
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    if (name.empty() || !letter(name.front())) {
        return false;
    }
    for (char c : name) {
        if (!letter(c) && !(c >= '0' && c <= '9') && c != '-' && c != '.') {
            return false;
        }
    }
    return true;
}

void CheckElementName(const std::string& qualified)
{
    // Plain names skip libxml2's fuller check, which decides on the rest, such as prefixed names
    // or names with letters outside ASCII. An empty name fails in either case.
    if (!IsPlainName(qualified) && (qualified.empty() || xmlValidateName(Xml(qualified), 0) != 0)) {
        throw CDomError("\"" + qualified + "\" is not an element name");
    }
}

} // namespace

// Makes, fills and attaches an element in one go. It does not pass through the detached list,
// unlike CreateElement followed by AppendChild.
CDomNode CDomNode::AppendNewElement(std::string_view name, std::string_view text) const
{
    xmlNodePtr parent = Checked();
    const std::string qualified(name);
    CheckElementName(qualified);
    CheckText(text);
    if (text.size() > static_cast<size_t>(INT_MAX)) {
        throw CDomError("The text is too long");
    }
    if (!CanHaveChildren(parent)) {
        throw CDomError("This node cannot be put there");
    }
    if (parent->type == XML_DOCUMENT_NODE && xmlDocGetRootElement(reinterpret_cast<xmlDocPtr>(parent)) != nullptr) {
        throw CDomError("A document holds only one document element");
    }
    xmlNodePtr element = xmlNewDocNode(parent->doc, nullptr, Xml(qualified), nullptr);
    if (element == nullptr) {
        throw CDomError("An element could not be created");
    }
    if (!text.empty()) {
        xmlNodePtr textNode =
            xmlNewDocTextLen(parent->doc, reinterpret_cast<const xmlChar*>(text.data()), static_cast<int>(text.size()));
        if (textNode == nullptr) {
            // The element is on no list and in no tree yet, and no handle refers to it, so it must
            // be freed by hand.
            xmlFreeNode(element);
            throw CDomError("A text node could not be created");
        }
        xmlAddChild(element, textNode);
    }
    // Attached last, so the parent gains a complete element or none.
    xmlAddChild(parent, element);
    return Related(element);
}

CDomNode CDomNode::CreateElement(std::string_view name, std::string_view namespaceUri) const
{
    xmlNodePtr node = Checked();
    std::string qualified(name);
    CheckElementName(qualified);
    xmlNodePtr element = xmlNewDocNode(node->doc, nullptr, Xml(qualified), nullptr);
    if (element == nullptr) {
        throw CDomError("An element could not be created");
    }
    // Listed before the namespace is added: if that step throws, the element still has an owner
    // and is freed with the document.
    CDomDocument::Of(element).KeepDetached(element);
    if (!namespaceUri.empty()) {
        // A null prefix declares the default namespace on the element itself, and xmlSetNs then
        // puts the element into it.
        xmlNsPtr ns = xmlNewNs(element, Xml(std::string(namespaceUri)), nullptr);
        if (ns == nullptr) {
            throw CDomError("The namespace could not be declared");
        }
        xmlSetNs(element, ns);
    }
    return Related(element);
}

CDomNode CDomNode::CreateFragment() const
{
    xmlNodePtr node = Checked();
    xmlNodePtr fragment = xmlNewDocFragment(node->doc);
    if (fragment == nullptr) {
        throw CDomError("A document fragment could not be created");
    }
    // A fragment cannot be given a parent by PrepareChild, so it stays on this list until its
    // document is freed.
    CDomDocument::Of(fragment).KeepDetached(fragment);
    return Related(fragment);
}

void CDomNode::AppendChild(const CDomNode& child) const
{
    xmlNodePtr parent = Checked();
    xmlNodePtr node = child.Checked();
    PrepareChild(parent, node);
    xmlAddChild(parent, node);
}

void CDomNode::InsertBefore(const CDomNode& child, const CDomNode& reference) const
{
    xmlNodePtr parent = Checked();
    xmlNodePtr node = child.Checked();
    xmlNodePtr before = reference.Checked();
    RequireChildOf(parent, before);
    // Unlinking the node would also take away the place it is to be put before, so this case ends
    // here with the order unchanged.
    if (node == before) {
        return;
    }
    PrepareChild(parent, node);
    xmlAddPrevSibling(before, node);
}

void CDomNode::ReplaceChild(const CDomNode& newChild, const CDomNode& oldChild) const
{
    if (newChild.Checked() == oldChild.Checked()) {
        return;
    }
    // The old child marks the position, so the new one goes in first. If the insertion throws, the
    // old child is still in place.
    InsertBefore(newChild, oldChild);
    RemoveChild(oldChild);
}

void CDomNode::RemoveChild(const CDomNode& child) const
{
    xmlNodePtr parent = Checked();
    xmlNodePtr node = child.Checked();
    RequireChildOf(parent, node);
    xmlUnlinkNode(node);
    // From here the document's list owns the node, so the caller's handle stays usable and the
    // node can be attached again.
    CDomDocument::Of(node).KeepDetached(node);
}

void CDomNode::MoveContentTo(const CDomNode& target) const
{
    xmlNodePtr source = Checked();
    xmlNodePtr destination = target.Checked();
    if (source->type != XML_ELEMENT_NODE || destination->type != XML_ELEMENT_NODE) {
        throw CDomError("Only an element's content can be moved to an element");
    }
    // Moving content outward, from an element to one of its ancestors, is allowed; only the
    // reverse would make a cycle.
    if (source == destination || IsAncestor(source, destination)) {
        throw CDomError("A node cannot be put beneath itself");
    }
    // Declarations first, so that moved names keep their prefixes in scope.
    for (xmlNsPtr ns = source->nsDef; ns != nullptr; ns = ns->next) {
        if (xmlSearchNs(destination->doc, destination, ns->prefix) == nullptr) {
            xmlNewNs(destination, ns->href, ns->prefix);
        }
    }
    while (source->children != nullptr) {
        // The first child is taken each time because PrepareChild unlinks it and the next one
        // moves up. Appending in this sequence keeps the order.
        xmlNodePtr child = source->children;
        PrepareChild(destination, child);
        xmlAddChild(destination, child);
    }
    CDomDocument& from = CDomDocument::Of(source);
    CDomDocument& to = CDomDocument::Of(destination);
    // A source without children has not been through PrepareChild, so the lifetimes may still be
    // separate. Joining them a second time does nothing.
    if (&from != &to) {
        CDomLifetime::Join(to, from);
    }
    while (source->properties != nullptr) {
        xmlNodePtr attribute = reinterpret_cast<xmlNodePtr>(source->properties);
        xmlUnlinkNode(attribute);
        if (&from != &to && xmlDOMWrapAdoptNode(nullptr, from.Get(), attribute, to.Get(), destination, 0) != 0) {
            // The unlinked attribute is on no detached list, so nothing else would free it.
            xmlFreeProp(reinterpret_cast<xmlAttrPtr>(attribute));
            throw CDomError("An attribute could not be moved into the other document");
        }
        // libxml2 puts an attribute into the property list instead of among the children, and an
        // attribute of the same name already there is destroyed first.
        xmlAddChild(destination, attribute);
    }
}

int CDomNode::GetAttributeCount() const
{
    int count = 0;
    xmlNodePtr node = Checked();
    if (node->type == XML_ELEMENT_NODE) {
        for (xmlAttrPtr attribute = node->properties; attribute != nullptr; attribute = attribute->next) {
            ++count;
        }
    }
    return count;
}

// A missing attribute and an empty one both give an empty string, as does a node that is not an
// element. Only attributes without a namespace are looked at.
std::string CDomNode::GetAttribute(std::string_view name) const
{
    xmlNodePtr node = Checked();
    if (node->type != XML_ELEMENT_NODE) {
        return {};
    }
    LibraryString value{xmlGetNoNsProp(node, Xml(std::string(name)))};
    return Text(value.text);
}

void CDomNode::SetAttribute(std::string_view name, std::string_view value) const
{
    xmlNodePtr node = Checked();
    std::string attributeName(name);
    if (node->type != XML_ELEMENT_NODE || attributeName.empty() || xmlValidateName(Xml(attributeName), 0) != 0) {
        throw CDomError("\"" + attributeName + "\" cannot be set as an attribute here");
    }
    CheckText(value);
    // Replaces the value when the attribute exists and adds it otherwise. libxml2 copies both
    // strings, so the temporaries may end with the call.
    if (xmlSetNsProp(node, nullptr, Xml(attributeName), Xml(std::string(value))) == nullptr) {
        throw CDomError("The attribute could not be set");
    }
}

void CDomNode::DeclareNamespace(std::string_view prefix, std::string_view uri) const
{
    xmlNodePtr node = Checked();
    if (node->type != XML_ELEMENT_NODE) {
        throw CDomError("Only an element declares namespaces");
    }
    std::string prefixText(prefix);
    std::string uriText(uri);
    // An empty prefix stands for the default namespace, which libxml2 stores as a null prefix.
    // xmlStrEqual takes two nulls as equal, so the search below covers that case too.
    const xmlChar* prefixXml = prefixText.empty() ? nullptr : Xml(prefixText);
    for (xmlNsPtr ns = node->nsDef; ns != nullptr; ns = ns->next) {
        if (xmlStrEqual(ns->prefix, prefixXml)) {
            // Repeating a declaration is harmless; giving the same prefix another URI on this
            // element is an error.
            if (xmlStrEqual(ns->href, Xml(uriText))) {
                return;
            }
            throw CDomError("The prefix \"" + prefixText + "\" is declared already");
        }
    }
    if (xmlNewNs(node, Xml(uriText), prefixXml) == nullptr) {
        throw CDomError("The namespace could not be declared");
    }
}

std::string CDomNode::Serialize() const
{
    std::string text;
    SerializeTo([&](std::string_view piece) { text += piece; });
    return text;
}

namespace {

// Gathers libxml2's small writes into pieces for the sink; an exception of
// the sink is kept, since it cannot pass through libxml2.
struct SerialSink {
    // The size at which a piece is handed on: 2 to the power 20, or 1,048,576 bytes.
    static constexpr std::size_t kPiece = std::size_t{1} << 20;

    const std::function<void(std::string_view)>& sink;
    std::string piece;
    std::exception_ptr failure;

    // Returns false once the sink has thrown, and does not call the sink again after that. The
    // piece is emptied in both cases.
    bool Flush()
    {
        if (!failure && !piece.empty()) {
            try {
                sink(piece);
            } catch (...) {
                failure = std::current_exception();
            }
        }
        piece.clear();
        return !failure;
    }

    // With 1,048,000 bytes gathered, a write of 4,000 would pass the limit, so the gathered bytes
    // go out first and the 4,000 start the next piece. A single write above the limit is kept
    // whole. Returning -1 tells libxml2 that writing failed.
    static int Write(void* context, const char* bytes, int length)
    {
        auto& self = *static_cast<SerialSink*>(context);
        if (self.piece.size() + static_cast<std::size_t>(length) > kPiece && !self.Flush())
            return -1;
        self.piece.append(bytes, static_cast<std::size_t>(length));
        return length;
    }
};

} // namespace

void CDomNode::SerializeTo(const std::function<void(std::string_view)>& sink) const
{
    xmlNodePtr node = Checked();
    if (node->type != XML_DOCUMENT_NODE) {
        throw CDomError("Only a document is serialised");
    }
    SerialSink out{sink, {}, nullptr};
    out.piece.reserve(SerialSink::kPiece);
    xmlSaveCtxtPtr save = xmlSaveToIO(SerialSink::Write, nullptr, &out, "UTF-8", XML_SAVE_FORMAT);
    if (save == nullptr) {
        throw CDomError("The document could not be serialised");
    }
    long written = xmlSaveDoc(save, reinterpret_cast<xmlDocPtr>(node));
    // Closing writes out what libxml2 still buffers, so it must come before the last Flush, which
    // delivers the final piece.
    int closed = xmlSaveClose(save);
    out.Flush();
    // The sink's own exception goes first: it is the cause, and the error codes tested below would
    // hide it behind a general message.
    if (out.failure) {
        std::rethrow_exception(out.failure);
    }
    if (written < 0 || closed < 0) {
        throw CDomError("The document could not be serialised");
    }
}
