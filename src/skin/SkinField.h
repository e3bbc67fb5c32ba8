#pragma once

#include "base/CString.h"
#include "base/Color.h"
#include "props/FontSpec.h"
#include "skin/SkinAction.h"
#include "xml/SchemaClasses.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

class CPropertyItem;

// The table that describes one kind of skin element: each field once (its
// property row, how the row is read back, its XML child and how that child
// is read), and the kind's two orders, that of its rows and that of its XML
// children, which differ between kinds. skin/SkinKindOps.h runs a table.

// How the skin readers treat a stored path: a picture (which a skin file's
// reader also copies) or a link to a file (only made absolute).
enum class CSkinPathRole { kPicture, kLink };
// Turns a path read from a file into the one the element keeps; none keeps
// the path as stored.
using CSkinPathResolver = std::function<CString(const CString& stored, CSkinPathRole role)>;

// One row of a property list: it makes the row from the element (null when
// the element shows no such row) and reads the row back into the element
// (none: the row is not read back).
template <class E>
struct CSkinRow {
    std::function<std::unique_ptr<CPropertyItem>(const E&)> make;
    std::function<void(E&, const CPropertyItem&)> read;
};

// One child of an element's XML form: it appends the child to `parent` (the
// folder text is the path of the file being written) and reads it back from
// `parent`.
template <class E>
struct CSkinXml {
    std::function<void(const E&, const CNode& parent, const CString& folder)> write;
    std::function<void(E&, const CNode& parent, const CSkinPathResolver& resolve)> read;
};

template <class E>
struct CSkinField {
    CSkinRow<E> row;
    CSkinXml<E> xml;
};

// A category of the property list after the placement head (expanded, with
// a summary), with its rows.
template <class E>
struct CSkinCategory {
    int caption;
    int description;
    std::vector<CSkinRow<E>> rows;
};

template <class E>
struct CSkinKind {
    // The descriptions of the Position and Size sub-categories of the head.
    int positionDescription;
    int sizeDescription;
    std::vector<CSkinCategory<E>> categories;
    // The control's children after Position (X, Y) and Size (Height, Width).
    std::vector<CSkinXml<E>> xml;
};

// A choice row over an integer or a typed number of the files
// (xml/FileNumber.h): the text ids of its entries with their values, the
// value that a text outside the entries reads back as, and whether a value
// outside the entries shows that fallback's entry (else no entry).
template <class V = int>
struct CSkinChoices {
    std::vector<std::pair<int, V>> entries; // text id, value
    V fallback;
    bool showFallback = false;
};

// The same object of the element class C bound to the element of `node`,
// so that C's accessors work on it.
template <class C>
C BindAs(const CNode& node)
{
    return C(node, node.GetDomNode());
}

// Factories of the fields of the element class E. Getters and setters are
// E's members or callables taking the element; the XML accessors are those
// of the control's class (or of a nested element's), which the parent node
// is bound to.
template <class E>
struct CSkinFields {
    template <class T>
    using Get = std::function<T(const E&)>;
    template <class T>
    using Set = std::function<void(E&, T)>;

    template <class C>
    static CSkinField<E> Color(Get<COLORREF> get, Set<COLORREF> set, int caption, int description,
                               void (C::*add)(CColorType&), CColorType (C::*fetch)() const);
    template <class C>
    static CSkinField<E> Font(Get<CFontSpec> get, Set<const CFontSpec&> set, int caption, int description,
                              void (C::*add)(CFontType&), CFontType (C::*fetch)() const);
    // A text typed in place; `unsetShown` shows an empty text as the
    // unset-value text, which reads back as empty.
    template <class C>
    static CSkinField<E> Text(Get<CString> get, Set<const CString&> set, int caption, int description,
                              void (C::*add)(CSchemaString), CSchemaString (C::*fetch)() const,
                              bool unsetShown = false);
    // A path beside a file dialog. With kClearToDefaultImage the stored text
    // (a path or the no-file text) shows and reads back as it is; with
    // kClearToUnset an empty path shows as the unset-value text, which reads
    // back as empty.
    template <class C>
    static CSkinField<E> File(Get<CString> get, Set<const CString&> set, int caption, int description, int chooserKind,
                              CSkinPathRole role, void (C::*add)(CSchemaString), CSchemaString (C::*fetch)() const);
    template <class C>
    static CSkinField<E> Number(Get<int> get, Set<int> set, int caption, int description, void (C::*add)(CSchemaInt),
                                CSchemaInt (C::*fetch)() const);
    // Stored as the value's number; the value's type comes from the choices.
    template <class C, class V = int>
    static CSkinField<E> Choice(std::type_identity_t<Get<V>> get, std::type_identity_t<Set<V>> set, int caption,
                                int description, CSkinChoices<V> choices, void (C::*add)(CSchemaInt),
                                CSchemaInt (C::*fetch)() const);
    // Two entries: the first reads back as true, anything else as false.
    template <class C>
    static CSkinField<E> Flag(Get<bool> get, Set<bool> set, int caption, int description, int trueText, int falseText,
                              void (C::*add)(CSchemaBoolean), CSchemaBoolean (C::*fetch)() const);
    // A choice of fixed texts, stored as the text.
    template <class C>
    static CSkinField<E> TextChoice(Get<CString> get, Set<const CString&> set, int caption, int description,
                                    std::vector<CString> choices, void (C::*add)(CSchemaString),
                                    CSchemaString (C::*fetch)() const);
    // The link row of an action; in XML an Action with ActionImagePath
    // (relative to the folder of the file written), TargetKind, Href, Kind.
    template <class C>
    static CSkinField<E> Action(Get<CSkinAction> get, Set<const CSkinAction&> set, int caption, int description,
                                void (C::*add)(CActionType&), CActionType (C::*fetch)() const);

    // XML children without a row.
    template <class C>
    static CSkinXml<E> XmlInt(Get<int> get, Set<int> set, void (C::*add)(CSchemaInt), CSchemaInt (C::*fetch)() const);
    template <class C>
    static CSkinXml<E> XmlText(Get<CString> get, Set<const CString&> set, void (C::*add)(CSchemaString),
                               CSchemaString (C::*fetch)() const);
    // A nested element holding the children, in their order.
    template <class C, class Sub>
    static CSkinXml<E> XmlGroup(void (C::*add)(Sub&), Sub (C::*fetch)() const, std::vector<CSkinXml<E>> children);

    // A sub-category (collapsed) holding the rows; they must all be shown.
    static CSkinRow<E> SubCategory(int caption, bool summary, int description, std::vector<CSkinRow<E>> rows);
    // The row only for the elements that `when` accepts.
    static CSkinRow<E> OnlyWhen(std::function<bool(const E&)> when, CSkinRow<E> row);
    // The row read-only and not read back.
    static CSkinRow<E> ReadOnly(CSkinRow<E> row);
};

#include "skin/SkinField.inl"
