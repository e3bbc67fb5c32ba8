/*
 * Turns files into DOM documents and writes a bound tree back through an atomic replacement. Load
 * reports read and parse failures alike as CXmlException, while Save reports a failed write as
 * CDomError. A root still in a fragment is first moved by CreateDocument into a document of its
 * own.
 */
#include "xml/XmlDoc.h"

#include "base/AtomicFileWriter.h"
#include "base/FileError.h"
#include "base/RegularFile.h"
#include "xml/DomError.h"
#include "xml/XmlException.h"

namespace {

const char* const kSchemaInstanceNamespace = "http://www.w3.org/2001/XMLSchema-instance";

} // namespace

CDomNode CXmlDoc::Load(const std::string& path) const
{
    std::string bytes;
    try {
        bytes = ReadWholeFile(path, kMaxXmlFileBytes);
    } catch (const FileError& error) {
        throw CXmlException(error.what());
    }
    std::string reason;
    CDomNode document = CDomNode::ParseDocument(bytes, path, reason);
    if (document.IsNull()) {
        throw CXmlException(reason);
    }
    return document;
}

void CXmlDoc::SetRootElementName(const std::string& namespaceUri, const std::string& name)
{
    m_rootNamespaceUri = namespaceUri;
    m_rootElementName = name;
}

void CXmlDoc::Save(const std::string& path, CNode& root)
{
    CDomNode parent = root.m_node.GetParent();
    // A fragment parent marks a root built from nothing; once CreateDocument has run, the parent
    // is the document and later saves skip this step.
    if (!parent.IsNull() && parent.GetType() == CDomNode::Type::Fragment) {
        CreateDocument(root);
    }
    try {
        // Written as it is made: no copy of the whole file is held.
        AtomicFileWriter file(path);
        root.m_node.GetOwnerDocument().SerializeTo([&](std::string_view piece) { file.Write(piece); });
        file.Commit();
    } catch (const FileError& error) {
        throw CDomError(error.what(), CDomError::Kind::WriteFailed);
    }
}

void CXmlDoc::CreateDocument(CNode& root)
{
    if (m_rootElementName.empty()) {
        throw CXmlException("Call SetRootElementName first");
    }
    CDomNode document = CDomNode::NewDocument();
    CDomNode element = document.CreateElement(m_rootElementName, m_rootNamespaceUri);
    // The content moves before the rebinding, while root.m_node still names the old element.
    root.m_node.MoveContentTo(element);
    root.m_node = element;
    document.AppendChild(element);
    element.DeclareNamespace("xsi", kSchemaInstanceNamespace);
    DeclareNamespaces(root);
}
