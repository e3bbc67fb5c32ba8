#pragma once

#include "xml/DomNode.h"
#include "xml/Node.h"

#include <string>

// Loads XML files into DOM documents and saves trees of binding objects.
// A document object holds no document itself: Load returns one, and Save
// writes the document that the root object is bound to, first creating it
// when the root was built from nothing.
class CXmlDoc {
public:
    virtual ~CXmlDoc() = default;

    // Parses the file into a new document, without network access and
    // without loading a DTD or expanding entities. Only a regular file of at
    // most kMaxXmlFileBytes is read (a device or a FIFO is refused at once).
    // Throws CXmlException with the reason when the file cannot be read or
    // is not well-formed XML.
    CDomNode Load(const std::string& path) const;

    // The document element that the next Save of a new tree creates.
    void SetRootElementName(const std::string& namespaceUri, const std::string& name);

    // Writes root's document to the file. A root built from nothing first
    // gets a document of its own: the declaration, a document element with
    // the root element name and the "xmlns:xsi" declaration, into which the
    // root's children and attributes move; root is bound to it from then on.
    // The file is replaced atomically: on failure the previous file is left
    // intact and CDomError is thrown; a read-only file is not replaced.
    // Throws CXmlException "Call SetRootElementName first" for a new tree
    // before a name was set, without touching the file.
    void Save(const std::string& path, CNode& root);

    // Called with the root after Save has created a new document element.
    virtual void DeclareNamespaces(CNode& root) = 0;

private:
    void CreateDocument(CNode& root);

    std::string m_rootElementName;
    std::string m_rootNamespaceUri;
    std::string m_schemaLocation; // never set; nothing is written for it
};
