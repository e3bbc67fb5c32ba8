// Compile-time checks over the schema table: every class has exactly the
// members of each child's pattern, with the family's signatures, and the
// constructors of its kind. A class that gained or lost a member, or a
// pattern macro that expands wrongly, fails the build of this file.

#include "tests/xml/TestSchema.h"
#include "xml/SchemaClasses.h"

#include <gtest/gtest.h>

#include <concepts>
#include <type_traits>

// Whether class C has the member, and it is of exactly this pointer type.
#define QM_MEMBER_IS(C, member, ...)                                                                                   \
    ([]<class X>(X*) {                                                                                                 \
        return requires                                                                                                \
        {                                                                                                              \
            {                                                                                                          \
                &X::member                                                                                             \
                } -> std::same_as<__VA_ARGS__>;                                                                        \
        };                                                                                                             \
    }(static_cast<C*>(nullptr)))

#define QM_HAS_COUNT(C, El, T) QM_MEMBER_IS(C, Get##El##Count, int (X::*)() const)
#define QM_HAS_ADD(C, El, T) QM_MEMBER_IS(C, Add##El, void (X::*)(SchemaAddArgument<T>))
#define QM_HAS_INSERT(C, El, T) QM_MEMBER_IS(C, Insert##El##At, void (X::*)(T, int))
#define QM_HAS_REPLACE(C, El, T) QM_MEMBER_IS(C, Replace##El##At, void (X::*)(T, int))
#define QM_HAS_GETAT(C, El, T) QM_MEMBER_IS(C, Get##El##At, T (X::*)(int) const)
#define QM_HAS_GET(C, El, T) QM_MEMBER_IS(C, Get##El, T (X::*)() const)
#define QM_HAS_REMOVE(C, El, T) QM_MEMBER_IS(C, Remove##El##At, void (X::*)(int))

#define QM_CHECK_MEMBER(member, C, El, T, P)                                                                           \
    static_assert(QM_HAS_##member(C, El, T) == (((0 QM_PATTERN_##P(QM_MEMBER_BIT, C, El, T)) & QM_BIT_##member) != 0), \
                  #C ": member " #member " of child " #El " does not match the pattern " #P);

#define QM_CHECK_CLASS(C)                                                                                              \
    static_assert(std::is_base_of_v<CNode, C> && sizeof(C) == sizeof(CNode), #C ": a handle only");                    \
    static_assert(std::is_copy_constructible_v<C> && std::is_copy_assignable_v<C>, #C ": copies share");

#define QM_ELEMENT(C, binds)                                                                                           \
    QM_CHECK_CLASS(C)                                                                                                  \
    static_assert(std::is_default_constructible_v<C> && std::is_constructible_v<C, const CNode&, CDomNode> &&          \
                      !std::is_constructible_v<C, CDomNode>,                                                           \
                  #C ": default and bound constructors");
#define QM_ROOT(C, binds)                                                                                              \
    QM_CHECK_CLASS(C)                                                                                                  \
    static_assert(std::is_default_constructible_v<C> && std::is_constructible_v<C, const CNode&, CDomNode> &&          \
                      std::is_constructible_v<C, CDomNode> && !std::is_convertible_v<CDomNode, C>,                     \
                  #C ": default, bound and loaded-document constructors");
#define QM_LOADED_ROOT(C, binds)                                                                                       \
    QM_CHECK_CLASS(C)                                                                                                  \
    static_assert(!std::is_default_constructible_v<C> && !std::is_constructible_v<C, const CNode&, CDomNode> &&        \
                      std::is_constructible_v<C, CDomNode>,                                                            \
                  #C ": only the loaded-document constructor");
#define QM_CHILD(C, El, T, P)                                                                                          \
    QM_CHECK_MEMBER(COUNT, C, El, T, P)                                                                                \
    QM_CHECK_MEMBER(ADD, C, El, T, P)                                                                                  \
    QM_CHECK_MEMBER(INSERT, C, El, T, P)                                                                               \
    QM_CHECK_MEMBER(REPLACE, C, El, T, P)                                                                              \
    QM_CHECK_MEMBER(GETAT, C, El, T, P)                                                                                \
    QM_CHECK_MEMBER(GET, C, El, T, P)                                                                                  \
    QM_CHECK_MEMBER(REMOVE, C, El, T, P)                                                                               \
    static_assert(!(kIsSchemaValueClass<T> && std::is_base_of_v<CNode, T>), #C "::" #El);                              \
    static_assert(kIsSchemaValueClass<T> ||                                                                            \
                      ((0 QM_PATTERN_##P(QM_MEMBER_BIT, C, El, T)) & (kSchemaInsert | kSchemaReplace)) == 0,           \
                  #C ": an element child " #El " cannot be inserted or replaced from a value");
#define QM_END(C)

#include "tests/xml/TestSchema.inc"
#include "xml/SchemaTable.inc"

#undef QM_ELEMENT
#undef QM_ROOT
#undef QM_LOADED_ROOT
#undef QM_CHILD
#undef QM_END

// The check itself must notice a member that is missing or has another shape.
static_assert(QM_HAS_REMOVE(CFileMRUType, FilePath, CSchemaString));
static_assert(!QM_HAS_GET(CFileMRUType, FilePath, CSchemaString));
static_assert(!QM_HAS_ADD(CFileMRUType, FilePath, CSchemaInt));
static_assert(!QM_HAS_COUNT(CSettingsRootType, FileMRU, CFileMRUType));

TEST(SchemaPatterns, CheckedAtCompileTime)
{
    SUCCEED();
}
