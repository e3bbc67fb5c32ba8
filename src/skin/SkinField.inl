// The factories of skin/SkinField.h.

#include "props/PropValue.h"
#include "props/PropertyCategoryItem.h"
#include "props/PropertyKinds.h"
#include "props/PropertyNames.h"
#include "props/PropertyRowFactory.h"
#include "props/PropertyValueItem.h"
#include "res/ResourceLibrary.h"
#include "skin/SkinPaths.h"
#include "skin/SkinXmlValues.h"
#include "xml/FileNumber.h"

template <class E>
template <class C>
CSkinField<E> CSkinFields<E>::Color(Get<COLORREF> get, Set<COLORREF> set, int caption, int description,
                                    void (C::*add)(CColorType&), CColorType (C::*fetch)() const)
{
    return {{[=](const E& e) { return MakeColorRow(caption, get(e), description); },
             [=](E& e, const CPropertyItem& row) { set(e, row.GetColorValue()); }},
            {[=](const E& e, const CNode& parent, const CString&) {
                 CColorType color = MakeColorXml(get(e));
                 (BindAs<C>(parent).*add)(color);
             },
             [=](E& e, const CNode& parent, const CSkinPathResolver&) {
                 set(e, ColorFromXml((BindAs<C>(parent).*fetch)()));
             }}};
}

template <class E>
template <class C>
CSkinField<E> CSkinFields<E>::Font(Get<CFontSpec> get, Set<const CFontSpec&> set, int caption, int description,
                                   void (C::*add)(CFontType&), CFontType (C::*fetch)() const)
{
    return {{[=](const E& e) { return MakeFontRow(caption, get(e), description); },
             [=](E& e, const CPropertyItem& row) { set(e, row.GetValue()->GetFont()); }},
            {[=](const E& e, const CNode& parent, const CString&) {
                 CFontType font = get(e).SaveXml();
                 (BindAs<C>(parent).*add)(font);
             },
             [=](E& e, const CNode& parent, const CSkinPathResolver&) {
                 set(e, CFontSpec::FromXml((BindAs<C>(parent).*fetch)()));
             }}};
}

template <class E>
template <class C>
CSkinXml<E> CSkinFields<E>::XmlText(Get<CString> get, Set<const CString&> set, void (C::*add)(CSchemaString),
                                    CSchemaString (C::*fetch)() const)
{
    return {
        [=](const E& e, const CNode& parent, const CString&) { (BindAs<C>(parent).*add)(CSchemaString(get(e))); },
        [=](E& e, const CNode& parent, const CSkinPathResolver&) { set(e, CString((BindAs<C>(parent).*fetch)())); }};
}

template <class E>
template <class C>
CSkinXml<E> CSkinFields<E>::XmlInt(Get<int> get, Set<int> set, void (C::*add)(CSchemaInt),
                                   CSchemaInt (C::*fetch)() const)
{
    return {[=](const E& e, const CNode& parent, const CString&) { (BindAs<C>(parent).*add)(CSchemaInt(get(e))); },
            [=](E& e, const CNode& parent, const CSkinPathResolver&) { set(e, (BindAs<C>(parent).*fetch)().Value()); }};
}

template <class E>
template <class C>
CSkinField<E> CSkinFields<E>::Text(Get<CString> get, Set<const CString&> set, int caption, int description,
                                   void (C::*add)(CSchemaString), CSchemaString (C::*fetch)() const, bool unsetShown)
{
    return {{[=](const E& e) {
                 CString text = get(e);
                 auto row = MakeTextRow(caption, unsetShown ? NameOrDefault(text) : text, description);
                 if (unsetShown) {
                     row->SetChooserKind(kClearToUnset);
                 }
                 return row;
             },
             [=](E& e, const CPropertyItem& row) {
                 CString text = row.GetTextValue();
                 set(e, unsetShown ? DefaultToEmpty(text) : text);
             }},
            XmlText(get, set, add, fetch)};
}

template <class E>
template <class C>
CSkinField<E> CSkinFields<E>::File(Get<CString> get, Set<const CString&> set, int caption, int description,
                                   int chooserKind, CSkinPathRole role, void (C::*add)(CSchemaString),
                                   CSchemaString (C::*fetch)() const)
{
    bool unsetShown = chooserKind == kClearToUnset;
    return {{[=](const E& e) {
                 CString path = get(e);
                 return MakeDialogRow(caption, unsetShown ? NameOrDefault(path) : path, kDialogImageFile, chooserKind,
                                      description);
             },
             [=](E& e, const CPropertyItem& row) {
                 CString text = row.GetTextValue();
                 set(e, unsetShown ? DefaultToEmpty(text) : text);
             }},
            {[=](const E& e, const CNode& parent, const CString&) { (BindAs<C>(parent).*add)(CSchemaString(get(e))); },
             [=](E& e, const CNode& parent, const CSkinPathResolver& resolve) {
                 CString stored = (BindAs<C>(parent).*fetch)();
                 set(e, resolve ? resolve(stored, role) : stored);
             }}};
}

template <class E>
template <class C>
CSkinField<E> CSkinFields<E>::Number(Get<int> get, Set<int> set, int caption, int description,
                                     void (C::*add)(CSchemaInt), CSchemaInt (C::*fetch)() const)
{
    return {{[=](const E& e) { return MakeNumberRow(caption, get(e), description); },
             [=](E& e, const CPropertyItem& row) { set(e, static_cast<int>(row.GetNumberValue())); }},
            XmlInt(get, set, add, fetch)};
}

// The number a choice's value is stored as, and the value of a stored number.
template <class V>
int StoredChoice(V value)
{
    if constexpr (std::is_enum_v<V>) {
        return FileValue(value);
    } else {
        return value;
    }
}

template <class V>
V ChoiceFromStored(int number)
{
    if constexpr (std::is_enum_v<V>) {
        return FromFileValue<V>(number);
    } else {
        return number;
    }
}

template <class E>
template <class C, class V>
CSkinField<E> CSkinFields<E>::Choice(std::type_identity_t<Get<V>> get, std::type_identity_t<Set<V>> set, int caption,
                                     int description, CSkinChoices<V> choices, void (C::*add)(CSchemaInt),
                                     CSchemaInt (C::*fetch)() const)
{
    return {{[=](const E& e) {
                 V value = get(e);
                 CString current;
                 std::vector<CString> texts;
                 for (const auto& [textId, entryValue] : choices.entries) {
                     texts.push_back(LoadResString(textId));
                     if (entryValue == value) {
                         current = texts.back();
                     }
                 }
                 if (current.IsEmpty() && choices.showFallback) {
                     for (const auto& [textId, entryValue] : choices.entries) {
                         if (entryValue == choices.fallback) {
                             current = LoadResString(textId);
                         }
                     }
                 }
                 return MakeChoiceRow(caption, current, texts, description);
             },
             [=](E& e, const CPropertyItem& row) {
                 CString text = row.GetTextValue();
                 V value = choices.fallback;
                 for (const auto& [textId, entryValue] : choices.entries) {
                     if (text == LoadResString(textId)) {
                         value = entryValue;
                         break;
                     }
                 }
                 set(e, value);
             }},
            XmlInt([=](const E& e) { return StoredChoice(get(e)); },
                   [=](E& e, int number) { set(e, ChoiceFromStored<V>(number)); }, add, fetch)};
}

template <class E>
template <class C>
CSkinField<E> CSkinFields<E>::Flag(Get<bool> get, Set<bool> set, int caption, int description, int trueText,
                                   int falseText, void (C::*add)(CSchemaBoolean), CSchemaBoolean (C::*fetch)() const)
{
    return {
        {[=](const E& e) {
             CString yes = LoadResString(trueText);
             CString no = LoadResString(falseText);
             return MakeChoiceRow(caption, get(e) ? yes : no, {yes, no}, description);
         },
         [=](E& e, const CPropertyItem& row) { set(e, row.GetTextValue() == LoadResString(trueText)); }},
        {[=](const E& e, const CNode& parent, const CString&) { (BindAs<C>(parent).*add)(CSchemaBoolean(get(e))); },
         [=](E& e, const CNode& parent, const CSkinPathResolver&) { set(e, (BindAs<C>(parent).*fetch)().Value()); }}};
}

template <class E>
template <class C>
CSkinField<E> CSkinFields<E>::TextChoice(Get<CString> get, Set<const CString&> set, int caption, int description,
                                         std::vector<CString> choices, void (C::*add)(CSchemaString),
                                         CSchemaString (C::*fetch)() const)
{
    return {{[=](const E& e) { return MakeChoiceRow(caption, get(e), choices, description); },
             [=](E& e, const CPropertyItem& row) { set(e, row.GetTextValue()); }},
            XmlText(get, set, add, fetch)};
}

template <class E>
template <class C>
CSkinField<E> CSkinFields<E>::Action(Get<CSkinAction> get, Set<const CSkinAction&> set, int caption, int description,
                                     void (C::*add)(CActionType&), CActionType (C::*fetch)() const)
{
    return {
        {[=](const E& e) {
             CSkinAction action = get(e);
             auto row = MakeDialogRow(caption, ActionDisplayText(action, e.GetSkinProject()), kDialogLink,
                                      kClearToUnset, description);
             CPropValue& value = *row->GetValue();
             value.SetLinkKind(action.kind);
             value.SetImagePath(action.imagePath);
             value.SetLinkText(action.href);
             value.SetLinkTarget(action.targetKind);
             return row;
         },
         [=](E& e, const CPropertyItem& row) {
             const CPropValue& value = *row.GetValue();
             set(e, CSkinAction{value.GetLinkKind(), value.GetImagePath(), value.GetLinkText(), value.GetLinkTarget()});
         }},
        {[=](const E& e, const CNode& parent, const CString& folder) {
             CSkinAction action = get(e);
             CActionType xml;
             xml.AddActionImagePath(CSchemaString(RelativeToFile(folder, action.imagePath)));
             xml.AddTargetKind(CSchemaInt(action.targetKind));
             xml.AddHref(CSchemaString(action.href));
             xml.AddKind(CSchemaInt(FileValue(action.kind)));
             (BindAs<C>(parent).*add)(xml);
         },
         [=](E& e, const CNode& parent, const CSkinPathResolver& resolve) {
             CActionType xml = (BindAs<C>(parent).*fetch)();
             CString imagePath = xml.GetActionImagePath();
             set(e, CSkinAction{FromFileValue<EActionKind>(xml.GetKind()),
                                resolve ? resolve(imagePath, CSkinPathRole::kLink) : imagePath, xml.GetHref(),
                                xml.GetTargetKind()});
         }}};
}

template <class E>
template <class C, class Sub>
CSkinXml<E> CSkinFields<E>::XmlGroup(void (C::*add)(Sub&), Sub (C::*fetch)() const, std::vector<CSkinXml<E>> children)
{
    return {[=](const E& e, const CNode& parent, const CString& folder) {
                Sub group;
                for (const CSkinXml<E>& child : children) {
                    child.write(e, group, folder);
                }
                (BindAs<C>(parent).*add)(group);
            },
            [=](E& e, const CNode& parent, const CSkinPathResolver& resolve) {
                Sub group = (BindAs<C>(parent).*fetch)();
                for (const CSkinXml<E>& child : children) {
                    child.read(e, group, resolve);
                }
            }};
}

template <class E>
CSkinRow<E> CSkinFields<E>::SubCategory(int caption, bool summary, int description, std::vector<CSkinRow<E>> rows)
{
    return {[=](const E& e) {
                auto category = MakeCategoryRow(caption, false, summary, description);
                for (const CSkinRow<E>& row : rows) {
                    category->AddItem(row.make(e));
                }
                return std::unique_ptr<CPropertyItem>(std::move(category));
            },
            [=](E& e, const CPropertyItem& category) {
                for (std::size_t i = 0; i < rows.size(); ++i) {
                    const CPropertyItem* child = category.GetChild(static_cast<int>(i));
                    if (child && rows[i].read) {
                        rows[i].read(e, *child);
                    }
                }
            }};
}

template <class E>
CSkinRow<E> CSkinFields<E>::OnlyWhen(std::function<bool(const E&)> when, CSkinRow<E> row)
{
    return {[=](const E& e) { return when(e) ? row.make(e) : nullptr; }, row.read};
}

template <class E>
CSkinRow<E> CSkinFields<E>::ReadOnly(CSkinRow<E> row)
{
    return {[=](const E& e) {
                std::unique_ptr<CPropertyItem> made = row.make(e);
                made->SetReadOnly();
                return made;
            },
            nullptr};
}
