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
// clang-format off
#define QM_MEMBER_IS(C, member, ...) \
    ([]<class X>(X*) { return requires { { &X::member } -> std::same_as<__VA_ARGS__>; }; }(static_cast<C*>(nullptr)))
// clang-format on

#define QM_HAS_COUNT(C, El, T) QM_MEMBER_IS(C, Get##El##Count, int (X::*)() const)
// X is the template parameter of the lambda in QM_MEMBER_IS, so a class without the member gives
// false instead of a compile error. So does an overloaded name, or a member inherited from a base,
// whose pointer type names the base. Add takes what SchemaAddArgument<T> names, while Insert and
// Replace take T itself.
#define QM_HAS_ADD(C, El, T) QM_MEMBER_IS(C, Add##El, void (X::*)(SchemaAddArgument<T>))
// The value comes before the index; a method declared as (int, T) counts as absent.
#define QM_HAS_INSERT(C, El, T) QM_MEMBER_IS(C, Insert##El##At, void (X::*)(T, int))
#define QM_HAS_REPLACE(C, El, T) QM_MEMBER_IS(C, Replace##El##At, void (X::*)(T, int))
// T is returned by value from a const method. A method returning const T&, or one without the
// const, fails the comparison even though many callers could use it unchanged.
#define QM_HAS_GETAT(C, El, T) QM_MEMBER_IS(C, Get##El##At, T (X::*)(int) const)
// The name carries no At and the method takes no index, so a list can offer GetFilePathAt and
// still have no GetFilePath.
#define QM_HAS_GET(C, El, T) QM_MEMBER_IS(C, Get##El, T (X::*)() const)
// T plays no part in the signature, as in QM_HAS_COUNT. It stays in the parameter list so that
// QM_CHECK_MEMBER can call the seven macros with the same arguments.
#define QM_HAS_REMOVE(C, El, T) QM_MEMBER_IS(C, Remove##El##At, void (X::*)(int))

// Fails in both directions: for a member in the pattern but not in the class, and for one in the
// class but not in the pattern. The leading 0 is the left operand for the terms the pattern
// expands to, which gives a bit mask. For FilePath of CFileMRUType, REMOVE is true on both sides
// and GET false on both; true against false stops the build.
#define QM_CHECK_MEMBER(member, C, El, T, P)                                                                           \
    static_assert(QM_HAS_##member(C, El, T) == (((0 QM_PATTERN_##P(QM_MEMBER_BIT, C, El, T)) & QM_BIT_##member) != 0), \
                  #C ": member " #member " of child " #El " does not match the pattern " #P);

// A field such as a second pointer would make the class larger than CNode and fail the size check.
// Without state of its own, a schema object can be passed by value, as to PutInFront in
// XmlDocTest.cpp, and still edit the same element.
#define QM_CHECK_CLASS(C)                                                                                              \
    static_assert(std::is_base_of_v<CNode, C> && sizeof(C) == sizeof(CNode), #C ": a handle only");                    \
    static_assert(std::is_copy_constructible_v<C> && std::is_copy_assignable_v<C>, #C ": copies share");

// A plain element can start empty or be bound through a CNode and a DOM node. Building one from a
// lone CDomNode must not compile, which keeps that form for document elements.
#define QM_ELEMENT(C, binds)                                                                                           \
    QM_CHECK_CLASS(C)                                                                                                  \
    static_assert(std::is_default_constructible_v<C> && std::is_constructible_v<C, const CNode&, CDomNode> &&          \
                      !std::is_constructible_v<C, CDomNode>,                                                           \
                  #C ": default and bound constructors");
// A root that can be built from scratch as well as read from a loaded document. The constructor
// from a lone CDomNode must be explicit: is_constructible has to hold while is_convertible must
// not, so a DOM node cannot turn into a root silently in a call.
#define QM_ROOT(C, binds)                                                                                              \
    QM_CHECK_CLASS(C)                                                                                                  \
    static_assert(std::is_default_constructible_v<C> && std::is_constructible_v<C, const CNode&, CDomNode> &&          \
                      std::is_constructible_v<C, CDomNode> && !std::is_convertible_v<CDomNode, C>,                     \
                  #C ": default, bound and loaded-document constructors");
// With no default constructor, such a root cannot be started empty; a document has to be loaded or
// parsed first, as XmlDocTest.cpp does for CSettingsRootType. Giving the class a default
// constructor fails here.
#define QM_LOADED_ROOT(C, binds)                                                                                       \
    QM_CHECK_CLASS(C)                                                                                                  \
    static_assert(!std::is_default_constructible_v<C> && !std::is_constructible_v<C, const CNode&, CDomNode> &&        \
                      std::is_constructible_v<C, CDomNode>,                                                            \
                  #C ": only the loaded-document constructor");
// After the seven member checks come two on the child's type. It may not be a value class and a
// CNode at once. If it is no value class, its pattern may not hold INSERT or REPLACE, even when
// the class has matching methods: a CSceneType child with INSERT could pass its member check and
// still fail here.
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
// FilePath is read by count and index, so there is no GetFilePath; this shows that a missing name
// yields false.
static_assert(!QM_HAS_GET(CFileMRUType, FilePath, CSchemaString));
// AddFilePath exists, but with the argument type for CSchemaString. Asking for it with CSchemaInt
// must give false, which shows that the signature is compared and not just the name.
static_assert(!QM_HAS_ADD(CFileMRUType, FilePath, CSchemaInt));
// CSettingsRootType reads its FileMRU through GetFileMRU and GetFileMRUAt, yet has no count.
static_assert(!QM_HAS_COUNT(CSettingsRootType, FileMRU, CFileMRUType));

// The schema's special cases, stated here apart from the table so that a wrong
// pattern in the table shows.
// Written, never read.
static_assert(QM_HAS_ADD(CProjectRootType, Software, CSchemaString) &&
              !QM_HAS_GET(CProjectRootType, Software, CSchemaString) &&
              !QM_HAS_GETAT(CProjectRootType, Version, CSchemaString) && QM_HAS_ADD(CSceneType, SID, CSchemaInt) &&
              !QM_HAS_GET(CSceneType, SID, CSchemaInt) && !QM_HAS_GETAT(CSceneType, SID, CSchemaInt));
// Lists read by count and index only.
static_assert(!QM_HAS_GET(CSceneSetType, Scene, CSceneType) && QM_HAS_GETAT(CSceneSetType, Scene, CSceneType) &&
              !QM_HAS_GET(CTourPathSetType, Path, CPathType) && !QM_HAS_GET(CPathType, FrameSet, CFrameType) &&
              !QM_HAS_GET(CSceneHotspotType, SceneHotspotElement, CSceneHotspotElementType) &&
              !QM_HAS_GET(CMapHotspotType, MapHotspotElement, CMapHotspotElementType) &&
              !QM_HAS_GET(CLinkMapType, LinkMapNode, CLinkMapNodeType) &&
              QM_HAS_COUNT(CLinkMapType, LinkMapNode, CLinkMapNodeType));
// Counted lists that are also read by Get.
static_assert(QM_HAS_COUNT(CProjectRootType, SceneSet, CSceneSetType) &&
              QM_HAS_GET(CProjectRootType, SceneSet, CSceneSetType) &&
              !QM_HAS_COUNT(CProjectRootType, TourPathSet, CTourPathSetType) &&
              QM_HAS_GET(CSkinType, SkinElement, CSkinElementType) &&
              QM_HAS_COUNT(CSkinElementType, LabelSet, CLabelControlType) &&
              QM_HAS_COUNT(CMapHotspotElementType, CompassHotspot, CCompassHotspotType));
// Replace only where the skin copier rewrites.
static_assert(QM_HAS_REPLACE(CWindowControlType, BackImage, CSchemaString) &&
              QM_HAS_REPLACE(CWindowControlType, WaitingImagePath, CSchemaString) &&
              !QM_HAS_REPLACE(CWindowControlType, Title, CSchemaString) &&
              QM_HAS_REPLACE(CScrollbarType, BarImage, CSchemaString) &&
              QM_HAS_REPLACE(CViewerControlType, MaskImage, CSchemaString) &&
              QM_HAS_REPLACE(CImageControlType, Image, CSchemaString) &&
              QM_HAS_REPLACE(CButtonImageType, MDImage, CSchemaString) &&
              QM_HAS_REPLACE(CButtonControlType, HelpFile, CSchemaString) &&
              QM_HAS_REPLACE(CButtonControlType, TourPath, CSchemaString) &&
              QM_HAS_REPLACE(CButtonControlType, LinkImage, CSchemaString) &&
              !QM_HAS_REPLACE(CButtonControlType, Href, CSchemaString) &&
              QM_HAS_REPLACE(CAgentInfoControlType, AgentImage, CSchemaString) &&
              QM_HAS_REPLACE(CActionType, Kind, CSchemaInt) && QM_HAS_REPLACE(CActionType, TargetKind, CSchemaInt) &&
              !QM_HAS_REPLACE(CHotspotType, Image, CSchemaString) &&
              !QM_HAS_REPLACE(CTourHotspotType, TourPath, CSchemaString) &&
              !QM_HAS_REPLACE(CAppletOptionType, CloseButtonImage, CSchemaString) &&
              !QM_HAS_REPLACE(CSceneType, FilePath, CSchemaString));
// The combo box's BackColor belongs to the combo box class, not ButtonImage's.
static_assert(QM_HAS_ADD(CComboboxControlType, BackColor, CColorType) &&
              QM_HAS_GET(CComboboxControlType, BackColor, CColorType) &&
              !QM_HAS_GET(CButtonImageType, BackColor, CColorType));
// Same names, other classes; enumerations stay integers.
static_assert(QM_HAS_GET(CProjectRootType, Map, CMapType) && QM_HAS_GET(CSkinElementType, Map, CMapControlType) &&
              QM_HAS_GET(CSceneHotspotElementType, ImageHotspot, CSceneImageHotspotType) &&
              QM_HAS_GET(CMapHotspotElementType, ImageHotspot, CMapImageHotspotType) &&
              QM_HAS_GET(CUrlHotspotType, Target, CSchemaInt) &&
              QM_HAS_GET(CButtonControlType, Target, CSchemaString) &&
              QM_HAS_GET(CSceneType, SceneDescription, CSchemaString) &&
              QM_HAS_GET(CSkinElementType, SceneDescription, CSceneDescriptionControlType) &&
              QM_HAS_GET(CFontType, Size, CSchemaInt) && QM_HAS_GET(CButtonControlType, Size, CSizeType) &&
              QM_HAS_GET(CSceneType, ImageType, CSchemaInt) &&
              QM_HAS_GET(CButtonControlType, ButtonAction, CSchemaInt) &&
              QM_HAS_GET(CPublishOptionType, CompressRate, CSchemaFloat) && QM_HAS_GET(CFrameType, Time, CSchemaInt) &&
              QM_HAS_GET(CFrameType, Pan, CSchemaFloat));
// No class but CFileMRUType inserts or removes.
static_assert(!QM_HAS_INSERT(CSceneSetType, Scene, CSceneType) &&
              !QM_HAS_REMOVE(CSkinType, SkinElement, CSkinElementType) &&
              QM_HAS_INSERT(CFileMRUType, FilePath, CSchemaString));

// The static_asserts above have held by the time this can run, so the body has nothing left to
// check; it gives the file an entry in the test report.
TEST(SchemaPatterns, CheckedAtCompileTime)
{
    SUCCEED();
}
