#pragma once

#include <libxml/tree.h>

#include <memory>
#include <mutex>
#include <vector>

class CDomLifetime;

// One libxml2 document together with every node of it that stands outside its
// tree: created and not yet attached, removed, replaced, or a fragment. Those
// nodes are freed with the document, never before, so that a handle on a
// removed node stays valid as long as its document. Only the DOM adapter uses
// this class; it is owned by a CDomLifetime.
class CDomDocument {
public:
    // Takes ownership of the document.
    explicit CDomDocument(xmlDocPtr doc);
    ~CDomDocument();
    CDomDocument(const CDomDocument&) = delete;
    CDomDocument& operator=(const CDomDocument&) = delete;

    xmlDocPtr Get() const { return m_doc.get(); }

    // The document object of a node of a document made by the adapter.
    static CDomDocument& Of(const xmlNode* node);

    // A node of this document that left its tree or was never in it.
    void KeepDetached(xmlNodePtr node);
    // A node that joins a tree (of this or another document).
    void ForgetDetached(xmlNodePtr node);

    // The lifetime that owns this document; changed only under the lifetime
    // lock when two lifetimes are joined.
    CDomLifetime* GetLifetime() const { return m_lifetime; }
    void SetLifetime(CDomLifetime* lifetime) { m_lifetime = lifetime; }

private:
    bool IsListed(xmlNodePtr node) const;

    struct DocDeleter {
        void operator()(xmlDocPtr doc) const { xmlFreeDoc(doc); }
    };

    std::unique_ptr<xmlDoc, DocDeleter> m_doc;
    std::mutex m_mutex; // the scratch document is shared by threads
    // Each node here holds its position in the list, plus one, in its
    // _private field (0 for a node not listed): listing and unlisting take
    // no allocation and no search, and a save lists millions of nodes.
    std::vector<xmlNodePtr> m_detached;
    CDomLifetime* m_lifetime = nullptr;
};
