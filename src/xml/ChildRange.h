#pragma once

#include "xml/DomNode.h"
#include "xml/Node.h"

#include <cstddef>
#include <iterator>
#include <string_view>

// The matching children of one element, walked once in document order: each
// step moves to the next sibling of that name, so reading all n matches
// costs one pass where n indexed lookups cost n passes. Dereferencing gives
// what the indexed accessor gives: the child's text read by the value class,
// or an object bound to the child. The walk is for reading; a child removed
// from the parent during the walk ends it there.
template <class T>
class CChildRange {
public:
    class CIterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        CIterator() = default;
        CIterator(const CNode* parent, CDomNode node, std::string_view name)
            : m_parent(parent),
              m_node(std::move(node)),
              m_name(name)
        {
        }

        T operator*() const
        {
            if constexpr (SchemaValue<T>) {
                return T::FromText(m_node.GetText());
            } else {
                return T(*m_parent, m_node);
            }
        }
        CIterator& operator++()
        {
            m_node = m_node.NextSiblingElement(m_name);
            return *this;
        }
        CIterator operator++(int)
        {
            CIterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const CIterator& a, const CIterator& b) { return a.m_node == b.m_node; }

    private:
        const CNode* m_parent = nullptr;
        CDomNode m_node;
        std::string_view m_name;
    };

    // `name` must outlive the range (the accessors pass string literals).
    CChildRange(const CNode& parent, std::string_view name) : m_parent(parent), m_name(name) {}

    CIterator begin() const { return CIterator(&m_parent, m_parent.GetDomNode().FirstChildElement(m_name), m_name); }
    CIterator end() const { return {}; }

private:
    CNode m_parent; // a copy: keeps the element's document alive
    std::string_view m_name;
};

static_assert(std::forward_iterator<CChildRange<CNode>::CIterator>);
