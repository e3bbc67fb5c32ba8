/*
 * Carries out edits and lookups of named child elements directly on a DOM node. Indexed edits
 * resolve their position through FindChild before building anything. Insertion and replacement
 * then fill a detached element and link it last, so text refused by SetText leaves the tree as it
 * was.
 */
#include "xml/Node.h"

#include "xml/DomError.h"
#include "xml/ScratchArea.h"
#include "xml/XmlException.h"

CNode::CNode() : m_node(CScratchArea::NewElement()) {}

CNode::CNode(const CNode& parent, CDomNode node) : m_node(std::move(node))
{
    // The node carries its document; the parent only vouches for where it was found.
    (void)parent;
}

CDomNode CNode::DocumentElementOf(const CDomNode& document)
{
    return document.GetDocumentElement();
}

int CNode::ChildCount(std::string_view name) const
{
    return m_node.CountChildElements(name);
}

CDomNode CNode::FindChild(std::string_view name, int index) const
{
    int matches = 0;
    CDomNode child = m_node.FindChildElement(name, index, matches);
    if (child.IsNull()) {
        // With two matches, index 2 gives matches 2 and reports the range error.
        throw CXmlException(matches == 0 ? "Not found" : "Index out of range");
    }
    return child;
}

CDomNode CNode::NewValueElement(std::string_view name, const CSchemaType& value) const
{
    CDomNode element = m_node.CreateElement(name);
    element.SetText(value.ToString());
    return element;
}

void CNode::AddChild(std::string_view name, const CSchemaType& value)
{
    m_node.AppendNewElement(name, value.ToString());
}

void CNode::AddChild(std::string_view name, CNode& child)
{
    // Hold this element apart: child may be this very object.
    CDomNode parent = m_node;
    CDomNode source = child.m_node;
    // This must precede MoveContentTo, since a refusal by AppendChild would come after the content
    // had moved. IsInside is strict, so adding an object to itself passes.
    if (parent.IsInside(source)) {
        throw CDomError("An element cannot be added beneath itself");
    }
    CDomNode element = parent.CreateElement(name);
    // The source element itself stays where it was, emptied.
    source.MoveContentTo(element);
    // If child is this object, m_node changes here, so the append below needs the saved parent.
    child.m_node = element;
    parent.AppendChild(element);
}

void CNode::InsertChildAt(std::string_view name, const CSchemaType& value, int index)
{
    CDomNode before = FindChild(name, index);
    m_node.InsertBefore(NewValueElement(name, value), before);
}

void CNode::ReplaceChildAt(std::string_view name, const CSchemaType& value, int index)
{
    CDomNode old = FindChild(name, index);
    m_node.ReplaceChild(NewValueElement(name, value), old);
}

void CNode::RemoveChildAt(std::string_view name, int index)
{
    m_node.RemoveChild(FindChild(name, index));
}
