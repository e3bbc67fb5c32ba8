#include "xml/DomDocument.h"

#include <cstdint>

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

namespace {

std::size_t ListedAt(xmlNodePtr node)
{
    return static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(node->_private));
}

void SetListedAt(xmlNodePtr node, std::size_t position)
{
    node->_private = reinterpret_cast<void*>(static_cast<std::uintptr_t>(position));
}

} // namespace

bool CDomDocument::IsListed(xmlNodePtr node) const
{
    // A position left from another document's list does not count.
    const std::size_t at = ListedAt(node);
    return at != 0 && at <= m_detached.size() && m_detached[at - 1] == node;
}

void CDomDocument::KeepDetached(xmlNodePtr node)
{
    std::lock_guard lock(m_mutex);
    if (IsListed(node))
        return;
    m_detached.push_back(node);
    SetListedAt(node, m_detached.size());
}

void CDomDocument::ForgetDetached(xmlNodePtr node)
{
    std::lock_guard lock(m_mutex);
    if (!IsListed(node))
        return;
    const std::size_t at = ListedAt(node);
    // The last node takes the place of the one that leaves.
    xmlNodePtr last = m_detached.back();
    m_detached[at - 1] = last;
    SetListedAt(last, at);
    m_detached.pop_back();
    SetListedAt(node, 0);
}
