#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct _xmlNode;
class CDomLifetime;

// The binding's DOM adapter over libxml2: a handle on one node (a document,
// a fragment, an element or character data) that keeps the node's document
// alive. Copies share the node. Every operation on a handle bound to nothing
// throws CDomError with the kind InvalidPointer; a tree operation that is
// refused throws CDomError before it changes anything.
//
// Nodes may move between documents (an object built in the scratch document is
// added to a loaded one; a new tree moves into its own document when saved):
// they go through libxml2's adoption, which re-homes names interned in the
// source document's dictionary, and the two documents' lifetimes are joined.
class CDomNode {
public:
    enum class Type { Element, Text, CData, Comment, ProcessingInstruction, Document, Fragment, Other };

    CDomNode() = default;

    // A new, empty document (version 1.0).
    static CDomNode NewDocument();
    // Parses a whole file's bytes without network access and without loading
    // a DTD or expanding entities; blank text between elements is dropped.
    // On failure returns a null handle and sets failureReason.
    static CDomNode ParseDocument(std::string_view bytes, const std::string& url, std::string& failureReason);

    bool IsNull() const { return m_node == nullptr; }
    Type GetType() const;
    std::string GetName() const;
    std::string GetNamespaceUri() const;
    CDomNode GetParent() const;
    CDomNode GetFirstChild() const;
    CDomNode GetNextSibling() const;
    CDomNode GetOwnerDocument() const;
    // Of a document: its document element, or a null handle.
    CDomNode GetDocumentElement() const;

    // An element with this exact name and no namespace.
    bool IsElementNamed(std::string_view name) const;
    // The index-th child element named so, counted from 0; a null handle when
    // there is none, with matchCount set to the number of such children.
    CDomNode FindChildElement(std::string_view name, int index, int& matchCount) const;
    int CountChildElements(std::string_view name) const;
    // The first child element named so, and the next sibling element named
    // so: a null handle when there is none. Together they walk the matches
    // once, where FindChildElement starts from the first child every time.
    CDomNode FirstChildElement(std::string_view name) const;
    CDomNode NextSiblingElement(std::string_view name) const;
    // True when this node lies strictly beneath ancestor.
    bool IsInside(const CDomNode& ancestor) const;

    // All character data beneath the node (text and CDATA), in document order.
    std::string GetText() const;
    // Replaces the content with one text node; an empty text leaves no content.
    // Throws CDomError for text that is not UTF-8 or holds a character XML
    // cannot store.
    void SetText(std::string_view text) const;

    // A new element of this node's document, not yet in its tree; with a
    // namespace URI the element declares it as its default namespace.
    CDomNode CreateElement(std::string_view name, std::string_view namespaceUri = {}) const;
    CDomNode CreateFragment() const;
    // A new element as this node's last child at once, holding `text` (no
    // content when empty): CreateElement, SetText and AppendChild in one
    // step, with their checks made before anything changes.
    CDomNode AppendNewElement(std::string_view name, std::string_view text = {}) const;

    // Tree changes. A child from elsewhere is taken out of its place first; a
    // child of another document is adopted into this node's document.
    void AppendChild(const CDomNode& child) const;
    void InsertBefore(const CDomNode& child, const CDomNode& reference) const;
    // The old child leaves the tree with everything beneath it.
    void ReplaceChild(const CDomNode& newChild, const CDomNode& oldChild) const;
    void RemoveChild(const CDomNode& child) const;
    // Moves every child and then every attribute of this element, in order,
    // to the end of target's; namespace declarations are copied.
    void MoveContentTo(const CDomNode& target) const;

    int GetAttributeCount() const;
    std::string GetAttribute(std::string_view name) const;
    void SetAttribute(std::string_view name, std::string_view value) const;
    void DeclareNamespace(std::string_view prefix, std::string_view uri) const;

    // Of a document: the declaration (version 1.0, encoding UTF-8) and the
    // tree, indented two spaces where an element holds elements only.
    std::string Serialize() const;
    // The same bytes, handed to `sink` in pieces of about a megabyte as they
    // are made, so that no copy of the whole text is held. What the sink
    // throws ends the serialisation and is thrown again from here.
    void SerializeTo(const std::function<void(std::string_view)>& sink) const;

    friend bool operator==(const CDomNode& a, const CDomNode& b) { return a.m_node == b.m_node; }

private:
    friend class CDomWeakNode;
    CDomNode(std::shared_ptr<CDomLifetime> lifetime, _xmlNode* node);
    _xmlNode* Checked() const;
    CDomNode Related(_xmlNode* node) const;

    std::shared_ptr<CDomLifetime> m_lifetime;
    _xmlNode* m_node = nullptr;
};
