#include "xml/DomDocument.h"

CDomDocument::CDomDocument(xmlDocPtr doc) : m_doc(doc)
{
    doc->_private = this;
}

CDomDocument::~CDomDocument()
{
    // Detached nodes first: freeing a node consults its document's dictionary.
    for (xmlNodePtr node : m_detached) {
        xmlFreeNode(node);
    }
}

CDomDocument& CDomDocument::Of(const xmlNode* node)
{
    return *static_cast<CDomDocument*>(node->doc->_private);
}

void CDomDocument::KeepDetached(xmlNodePtr node)
{
    std::lock_guard lock(m_mutex);
    m_detached.insert(node);
}

void CDomDocument::ForgetDetached(xmlNodePtr node)
{
    std::lock_guard lock(m_mutex);
    m_detached.erase(node);
}
