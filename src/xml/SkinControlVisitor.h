#pragma once

#include "xml/SchemaClasses.h"

#include <array>
#include <initializer_list>

// The kinds of control that a skin entry (CSkinElementType) holds, expanded
// from xml/SkinControlKinds.inc, and the walks over an entry's kinds.

// clang-format off
enum class ESkinControlKind {
#define QM_SKIN_CONTROL(El, T) El,
#include "xml/SkinControlKinds.inc"
#undef QM_SKIN_CONTROL
};

inline constexpr int kSkinControlKindCount = 0
#define QM_SKIN_CONTROL(El, T) + 1
#include "xml/SkinControlKinds.inc"
#undef QM_SKIN_CONTROL
    ;

// One handler per kind, each pure and none with a default: a visitor that
// leaves a kind out cannot be made, so a place that walks the kinds and
// misses one does not compile. A handler gets the entry's control of its
// kind, bound to the entry's element.
class CSkinControlVisitor {
public:
    virtual ~CSkinControlVisitor() = default;
#define QM_SKIN_CONTROL(El, T) virtual void Visit##El(T& control) = 0;
#include "xml/SkinControlKinds.inc"
#undef QM_SKIN_CONTROL
};
// clang-format on

// The order in which a walk looks at the kinds of an entry. It names every
// kind exactly once, or the program does not compile.
class CSkinControlOrder {
public:
    consteval CSkinControlOrder(std::initializer_list<ESkinControlKind> kinds)
    {
        if (kinds.size() != static_cast<std::size_t>(kSkinControlKindCount)) {
            throw "an order of the skin control kinds names every kind";
        }
        std::array<bool, kSkinControlKindCount> named{};
        std::size_t i = 0;
        for (ESkinControlKind kind : kinds) {
            const int k = static_cast<int>(kind);
            if (k < 0 || k >= kSkinControlKindCount || named[k]) {
                throw "an order of the skin control kinds names each kind once";
            }
            named[k] = true;
            m_kinds[i++] = kind;
        }
    }

    const ESkinControlKind* begin() const { return m_kinds.data(); }
    const ESkinControlKind* end() const { return m_kinds.data() + m_kinds.size(); }

private:
    std::array<ESkinControlKind, kSkinControlKindCount> m_kinds{};
};

// The kinds in the order the schema declares them.
// clang-format off
inline constexpr CSkinControlOrder kSchemaControlOrder{
#define QM_SKIN_CONTROL(El, T) ESkinControlKind::El,
#include "xml/SkinControlKinds.inc"
#undef QM_SKIN_CONTROL
};
// clang-format on

// Whether the entry holds a control of that kind exactly once (an entry
// that holds a kind twice does not count as holding it).
bool HoldsSkinControl(const CSkinElementType& entry, ESkinControlKind kind);

// Hands the entry's control of that kind to the kind's handler; throws the
// binding's "Not found" when the entry holds none.
void VisitSkinControl(const CSkinElementType& entry, ESkinControlKind kind, CSkinControlVisitor& visitor);

// The first kind in `order` that the entry holds exactly once goes to its
// handler; false, with no handler called, when it holds none.
bool VisitFirstSkinControl(const CSkinElementType& entry, CSkinControlVisitor& visitor,
                           const CSkinControlOrder& order = kSchemaControlOrder);

// Every kind that the entry holds exactly once goes to its handler, in
// `order`.
void VisitEachSkinControl(const CSkinElementType& entry, CSkinControlVisitor& visitor,
                          const CSkinControlOrder& order = kSchemaControlOrder);
