#pragma once

#include <libxml/tree.h>

#include <memory>
#include <vector>

class CDomDocument;

// Owns documents on behalf of every handle that refers to them. When a node
// moves from one document into another, a handle made before the move still
// refers to it, so from then on the two documents must live as long as either
// is referenced: Join() merges their lifetimes. The merged-away lifetime only
// points at the one that took its documents, so no cycle of references can
// form and everything is freed when the last handle goes.
class CDomLifetime : public std::enable_shared_from_this<CDomLifetime> {
public:
    // A lifetime owning a new document made from doc (ownership passes).
    static std::shared_ptr<CDomLifetime> Create(xmlDocPtr doc);

    // Ties the lifetimes of the two documents together. Thread-safe.
    static void Join(CDomDocument& a, CDomDocument& b);

    CDomLifetime() = default;
    ~CDomLifetime();
    CDomLifetime(const CDomLifetime&) = delete;
    CDomLifetime& operator=(const CDomLifetime&) = delete;

private:
    std::vector<std::unique_ptr<CDomDocument>> m_documents;
    std::shared_ptr<CDomLifetime> m_joinedInto;
};
