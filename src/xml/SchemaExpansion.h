#pragma once

// The machinery that turns the schema table (SchemaTable.inc) into element
// classes; see the comment at the top of the table.

#include "xml/ChildRange.h"
#include "xml/DomNode.h"
#include "xml/Node.h"
#include "xml/SchemaBoolean.h"
#include "xml/SchemaFloat.h"
#include "xml/SchemaInt.h"
#include "xml/SchemaString.h"

#include <type_traits>

// A simple child is added from a value, by value; an element child from an
// object, by reference (the object is re-bound to the new element). Decided
// without completing T, so that classes may name classes declared later.
template <class T>
inline constexpr bool kIsSchemaValueClass = std::is_same_v<T, CSchemaString> || std::is_same_v<T, CSchemaInt> ||
                                            std::is_same_v<T, CSchemaFloat> || std::is_same_v<T, CSchemaBoolean>;
template <class T>
using SchemaAddArgument = std::conditional_t<kIsSchemaValueClass<T>, T, T&>;

// The members of the accessor family, as bits.
enum SchemaAccessor : unsigned {
    kSchemaCount = 1u << 0,   // int Get<El>Count() const, and CChildRange<T> Each<El>() const
    kSchemaAdd = 1u << 1,     // void Add<El>(value or object&)
    kSchemaInsert = 1u << 2,  // void Insert<El>At(value, int index)
    kSchemaReplace = 1u << 3, // void Replace<El>At(value, int index)
    kSchemaGetAt = 1u << 4,   // T Get<El>At(int index) const
    kSchemaGet = 1u << 5,     // T Get<El>() const
    kSchemaRemove = 1u << 6,  // void Remove<El>At(int index)
};

// clang-format off
// Accessor patterns: the members a child has, in family order. Each pattern
// applies M(member, Class, El, Type) to each of its members.
#define QM_PATTERN_Single(M, C, El, T)       M(ADD, C, El, T) M(GETAT, C, El, T) M(GET, C, El, T)
#define QM_PATTERN_Rewritable(M, C, El, T)   M(ADD, C, El, T) M(REPLACE, C, El, T) M(GETAT, C, El, T) M(GET, C, El, T)
#define QM_PATTERN_WriteOnly(M, C, El, T)    M(ADD, C, El, T)
#define QM_PATTERN_List(M, C, El, T)         M(COUNT, C, El, T) M(ADD, C, El, T) M(GETAT, C, El, T)
#define QM_PATTERN_Counted(M, C, El, T)      M(COUNT, C, El, T) M(ADD, C, El, T) M(GETAT, C, El, T) M(GET, C, El, T)
#define QM_PATTERN_EditableList(M, C, El, T) M(COUNT, C, El, T) M(ADD, C, El, T) M(INSERT, C, El, T) \
                                             M(GETAT, C, El, T) M(REMOVE, C, El, T)
#define QM_PATTERN_ReadOnly(M, C, El, T)     M(GETAT, C, El, T) M(GET, C, El, T)

// Member declarations, inside the class. A child that can be counted can
// also be walked once, in order, with Each<El>().
#define QM_DECLARE_MEMBER(member, C, El, T) QM_DECLARE_##member(El, T)
#define QM_DECLARE_COUNT(El, T)   int Get##El##Count() const; CChildRange<T> Each##El() const;
#define QM_DECLARE_ADD(El, T)     void Add##El(SchemaAddArgument<T> value);
#define QM_DECLARE_INSERT(El, T)  void Insert##El##At(T value, int index);
#define QM_DECLARE_REPLACE(El, T) void Replace##El##At(T value, int index);
#define QM_DECLARE_GETAT(El, T)   T Get##El##At(int index) const;
#define QM_DECLARE_GET(El, T)     T Get##El() const;
#define QM_DECLARE_REMOVE(El, T)  void Remove##El##At(int index);

// Member definitions, after every class is complete: each is one call of
// the accessor family in CNode.
#define QM_DEFINE_MEMBER(member, C, El, T) QM_DEFINE_##member(C, El, T)
#define QM_DEFINE_COUNT(C, El, T)   inline int C::Get##El##Count() const { return ChildCount(#El); } \
                                    inline CChildRange<T> C::Each##El() const { return CChildRange<T>(*this, #El); }
#define QM_DEFINE_ADD(C, El, T)     inline void C::Add##El(SchemaAddArgument<T> value) { AddChild(#El, value); }
#define QM_DEFINE_INSERT(C, El, T)  inline void C::Insert##El##At(T value, int index) { InsertChildAt(#El, value, index); }
#define QM_DEFINE_REPLACE(C, El, T) inline void C::Replace##El##At(T value, int index) { ReplaceChildAt(#El, value, index); }
#define QM_DEFINE_GETAT(C, El, T)   inline T C::Get##El##At(int index) const { return ChildAt<T>(#El, index); }
#define QM_DEFINE_GET(C, El, T)     inline T C::Get##El() const { return ChildAt<T>(#El, 0); }
#define QM_DEFINE_REMOVE(C, El, T)  inline void C::Remove##El##At(int index) { RemoveChildAt(#El, index); }
// clang-format on

// The member bits of a pattern: (0 QM_PATTERN_<P>(QM_MEMBER_BIT, C, El, T)).
#define QM_MEMBER_BIT(member, C, El, T) | QM_BIT_##member
#define QM_BIT_COUNT kSchemaCount
#define QM_BIT_ADD kSchemaAdd
#define QM_BIT_INSERT kSchemaInsert
#define QM_BIT_REPLACE kSchemaReplace
#define QM_BIT_GETAT kSchemaGetAt
#define QM_BIT_GET kSchemaGet
#define QM_BIT_REMOVE kSchemaRemove
