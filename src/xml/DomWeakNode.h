#pragma once

#include "xml/DomNode.h"

#include <memory>

// A reference to a node that does not keep its document alive.
class CDomWeakNode {
public:
    CDomWeakNode() = default;
    explicit CDomWeakNode(const CDomNode& node) : m_lifetime(node.m_lifetime), m_node(node.m_node) {}

    // The node, or a null handle once its document is gone.
    CDomNode Lock() const
    {
        std::shared_ptr<CDomLifetime> lifetime = m_lifetime.lock();
        return lifetime ? CDomNode(std::move(lifetime), m_node) : CDomNode();
    }

private:
    std::weak_ptr<CDomLifetime> m_lifetime;
    _xmlNode* m_node = nullptr;
};
