#pragma once

#include "xml/DomNode.h"
#include "xml/SchemaType.h"

#include <concepts>
#include <string>
#include <string_view>

class CNode;

template <class T>
concept SchemaValue = std::derived_from<T, CSchemaType>;
template <class T>
concept SchemaElement = std::derived_from<T, CNode>;

// The base of every element class: a handle on one element of a DOM tree.
// The object keeps no copy of the data; every accessor reads or changes the
// tree at once. Copies share the element. Destroying an object never changes
// the tree; the document lives as long as anything refers to it.
//
// The protected members implement the accessor family for a child element
// named El. Children match by exact name and an empty namespace; text and
// comments never match. A lookup by index throws CXmlException "Not found"
// when no child matches at all and "Index out of range" when there are
// matches but not index + 1 of them; a failed lookup changes nothing.
class CNode {
public:
    // Binds to a new element of the scratch area.
    CNode();
    // Binds to node, a child found beneath parent.
    CNode(const CNode& parent, CDomNode node);
    CNode(const CNode&) = default;
    CNode& operator=(const CNode&) = default;
    virtual ~CNode() = default;

    // The element this object stands for.
    const CDomNode& GetDomNode() const { return m_node; }

protected:
    explicit CNode(CDomNode node) : m_node(std::move(node)) {}
    // The document element of a loaded document, or a null handle.
    static CDomNode DocumentElementOf(const CDomNode& document);

    int ChildCount(std::string_view name) const;

    // A new last child holding the value's text.
    void AddChild(std::string_view name, const CSchemaType& value);
    // A new last child into which the object's children and attributes move;
    // the object is then bound to it, so that later changes through it land
    // in this tree.
    void AddChild(std::string_view name, CNode& child);
    // A new child holding the value's text, before the index-th match.
    void InsertChildAt(std::string_view name, const CSchemaType& value, int index);
    // A new child holding the value's text, in place of the index-th match,
    // which leaves the tree with everything beneath it.
    void ReplaceChildAt(std::string_view name, const CSchemaType& value, int index);
    void RemoveChildAt(std::string_view name, int index);

    // The index-th match: its text read by the value class, or an object
    // bound to it.
    template <class T>
    T ChildAt(std::string_view name, int index) const
    {
        if constexpr (SchemaValue<T>) {
            return T::FromText(FindChild(name, index).GetText());
        } else {
            static_assert(SchemaElement<T>);
            return T(*this, FindChild(name, index));
        }
    }

private:
    friend class CXmlDoc;

    CDomNode FindChild(std::string_view name, int index) const;
    CDomNode NewValueElement(std::string_view name, const CSchemaType& value) const;

    CDomNode m_node;
};
