/*
 * Describes two fixture documents as function templates that work on whatever io object they are
 * given. The top ones, DescribeProject and DescribeSkinFile, call the templates for the parts, and
 * these use the FX macros to hand io the member pointers for adding and reading an element
 * together with its value. FixtureBuilder calls the adding members and FixtureChecker the reading
 * ones, so a value is stated in one place for both directions. The order of the statements is the
 * order of elements in a built document, so moving a line changes the built file.
 */
#pragma once

// The content of the hand-written fixtures tests/data/xml/project.vtp and
// skin.sk, told once through the typed classes. With FixtureBuilder the
// description builds the document (default-built children, filled, then
// added, in file order); with FixtureChecker it reads a loaded document and
// compares every value. The macros below act on the local `io` and `node`.

#include "xml/SchemaClasses.h"
#include "xml/XmlException.h"

#include <gtest/gtest.h>

#include <type_traits>

// Stateless writer side. It offers the same method names and parameter lists as FixtureChecker,
// since the templates below are compiled against both; a change to a signature has to be made in
// the two classes together.
class FixtureBuilder {
public:
    // V is deduced from the two member pointers alone. The type_identity_t wrapper keeps the value
    // out of deduction, so an int or a string literal converts to the schema type V instead of
    // clashing with it.
    template <class P, class V>
    void Value(P& parent, void (P::*add)(V), V (P::*)() const, std::type_identity_t<V> value, const char*)
    {
        (parent.*add)(value);
    }
    // Takes no getter, so it also serves elements whose class offers no way to read them in the
    // form the other macros expect.
    template <class P, class V>
    void WriteOnly(P& parent, void (P::*add)(V), std::type_identity_t<V> value, const char*)
    {
        (parent.*add)(value);
    }
    // The child is filled while it still sits in its scratch element and is added last. Adding
    // moves the content into a new element at the end of the parent, so the child appears after
    // everything added to that parent before.
    template <class P, class C, class Fill>
    void Child(P& parent, void (P::*add)(C&), C (P::*)() const, Fill fill, const char*)
    {
        C child;
        fill(child);
        (parent.*add)(child);
    }
    // The index is ignored, because adding can only append. The descriptions must therefore list
    // items in rising index order from 0, or the checker would look for them in other places than
    // the builder put them.
    template <class P, class C, class Fill>
    void Item(P& parent, void (P::*add)(C&), C (P::*)(int) const, int, Fill fill, const char*)
    {
        C child;
        fill(child);
        (parent.*add)(child);
    }
    // Nothing to write: the number of elements follows from the Item calls made before.
    template <class P>
    void Count(P&, int (P::*)() const, int, const char*)
    {
    }
};

// Reader side, run over a loaded document. It goes on after a mismatch or a missing element, so
// one run reports as many differences as it can reach.
class FixtureChecker {
public:
    // Both sides are compared as text. The expected value is first converted to V, so 12.5f is put
    // into text by the same class that gives back the value from the file.
    template <class P, class V>
    void Value(P& parent, void (P::*)(V), V (P::*get)() const, std::type_identity_t<V> value, const char* what)
    {
        Guarded(what, [&] { EXPECT_EQ((parent.*get)().ToString(), value.ToString()) << what; });
    }
    template <class P, class V>
    void WriteOnly(P&, void (P::*)(V), std::type_identity_t<V>, const char*)
    {
        // Nothing reads these back; the byte comparison of the built file covers them.
    }
    // Fetches the child and runs the same fill code on it, which now reads instead of adding. If
    // the child is missing, the getter raises and the whole subtree is reported as one failure
    // without visiting its values.
    template <class P, class C, class Fill>
    void Child(P& parent, void (P::*)(C&), C (P::*get)() const, Fill fill, const char* what)
    {
        Guarded(what, [&] {
            C child = (parent.*get)();
            fill(child);
        });
    }
    // Unlike the builder this one uses the index, which counts children of the same element name
    // from 0. A missing item is reported and the items after it are still tried.
    template <class P, class C, class Fill>
    void Item(P& parent, void (P::*)(C&), C (P::*getAt)(int) const, int index, Fill fill, const char* what)
    {
        Guarded(what, [&] {
            C child = (parent.*getAt)(index);
            fill(child);
        });
    }
    // Catches surplus elements, which the indexed reads cannot notice: with three scenes in a
    // file, reading scenes 0 and 1 would still pass. No match is a count of 0 and not an error, so
    // absence can be checked as well.
    template <class P>
    void Count(P& parent, int (P::*count)() const, int expected, const char* what)
    {
        EXPECT_EQ((parent.*count)(), expected) << what;
    }

private:
    // Turns an accessor's error into a test failure that names the element, and returns normally
    // so that the next sibling is read. Nested calls have their own guard, so a failure is
    // reported at the innermost element concerned. Exceptions other than CXmlException and its
    // subclasses pass through.
    template <class Action>
    static void Guarded(const char* what, Action action)
    {
        try {
            action();
        } catch (const CXmlException& error) {
            ADD_FAILURE() << what << ": " << error.what();
        }
    }
};

// Builds the accessor names by pasting. FX_VALUE(CSizeType, Width, 41) becomes io.Value(node,
// &CSizeType::AddWidth, &CSizeType::GetWidth, 41, "CSizeType::Width"), where the last argument is
// the label seen in failures.
#define FX_VALUE(Class, El, value) io.Value(node, &Class::Add##El, &Class::Get##El, value, #Class "::" #El)
// Names no getter, so a class without a matching Get member still compiles.
#define FX_WRITE_ONLY(Class, El, value) io.WriteOnly(node, &Class::Add##El, value, #Class "::" #El)
// The body becomes a lambda whose parameter is named node and hides the outer one, so macros
// inside it act on the child while the first argument still means the parent. The body is variadic
// because braces do not shield commas from the preprocessor; a block with commas in it arrives as
// several arguments and is put together again.
#define FX_CHILD(Class, El, ChildClass, ...)                                                                           \
    io.Child(                                                                                                          \
        node, &Class::Add##El, &Class::Get##El, [&](ChildClass& node) { __VA_ARGS__; }, #Class "::" #El)
// Pairs the plain Add member with the getter ending in At. The index appears once in the
// expansion, so an argument with a side effect such as entry++ takes effect exactly once.
#define FX_ITEM(Class, El, ChildClass, index, ...)                                                                     \
    io.Item(                                                                                                           \
        node, &Class::Add##El, &Class::Get##El##At, index, [&](ChildClass& node) { __VA_ARGS__; }, #Class "::" #El)
// Place it after the items it counts, next to them, so that an added item and its new total are
// changed together.
#define FX_COUNT(Class, El, expected) io.Count(node, &Class::Get##El##Count, expected, #Class "::" #El)

// Shorthands for children that consist of plain numbers. Their arguments are evaluated inside the
// child's lambda, where node already means the child, so an argument must not refer to the parent
// through that name.
#define FX_COLOR(Class, El, red, green, blue) FX_CHILD(Class, El, CColorType, DescribeColor(io, node, red, green, blue))
#define FX_POSITION(Class, El, x, y) FX_CHILD(Class, El, CLocationType, DescribeLocation(io, node, x, y))
#define FX_SIZE(Class, El, width, height) FX_CHILD(Class, El, CSizeType, DescribeSize(io, node, width, height))
// The element name is fixed to TextFont, so a class using this macro needs AddTextFont and
// GetTextFont. Arguments come as name, size, bold, italic, which differs from the order in which
// the elements are written.
#define FX_FONT(Class, name, size, bold, italic)                                                                       \
    FX_CHILD(Class, TextFont, CFontType, DescribeFont(io, node, name, size, bold, italic))

// Every component is written even when it is 0, so black still has three child elements and the
// checker can tell a zero from a missing value.
template <class Io>
void DescribeColor(Io& io, CColorType& node, int red, int green, int blue)
{
    FX_VALUE(CColorType, Red, red);
    FX_VALUE(CColorType, Green, green);
    FX_VALUE(CColorType, Blue, blue);
}

// X is added before Y; with the builder this fixes their order in the file.
template <class Io>
void DescribeLocation(Io& io, CLocationType& node, int x, int y)
{
    FX_VALUE(CLocationType, X, x);
    FX_VALUE(CLocationType, Y, y);
}

// Adds Width first. The compass hotspot needs the opposite order and so spells out its size by
// hand instead of calling this.
template <class Io>
void DescribeSize(Io& io, CSizeType& node, int width, int height)
{
    FX_VALUE(CSizeType, Width, width);
    FX_VALUE(CSizeType, Height, height);
}

// The font writer's order: Bold, Italic, Name, Size.
template <class Io>
void DescribeFont(Io& io, CFontType& node, const char* name, int size, bool bold, bool italic)
{
    FX_VALUE(CFontType, Bold, bold);
    FX_VALUE(CFontType, Italic, italic);
    FX_VALUE(CFontType, Name, name);
    FX_VALUE(CFontType, Size, size);
}

// An empty imagePath is still added and gives an empty element. The text link below relies on
// this: its path is "", and the checker expects to read back an empty text, not a "Not found"
// error.
template <class Io>
void DescribeAction(Io& io, CActionType& node, int kind, const char* imagePath, const char* href, int targetKind)
{
    FX_VALUE(CActionType, Kind, kind);
    FX_VALUE(CActionType, ActionImagePath, imagePath);
    FX_VALUE(CActionType, Href, href);
    FX_VALUE(CActionType, TargetKind, targetKind);
}

template <class Io>
void DescribeWindow(Io& io, CWindowControlType& node)
{
    // The title holds characters of several UTF-8 bytes, so it checks that bytes survive writing
    // and reading. When editing such a literal, make sure the character after a hex escape is not
    // itself a hex digit, or split the string.
    FX_VALUE(CWindowControlType, Title, "Harbour tour \xE2\x80\x93 Z\xC3\xBCrich");
    FX_VALUE(CWindowControlType, Width, 800);
    FX_VALUE(CWindowControlType, Height, 600);
    FX_COLOR(CWindowControlType, BackColor, 10, 20, 30);
    FX_VALUE(CWindowControlType, BackImage, "./harbour/back.jpg");
    // The two scrollbars share a class and differ in their colours (40, 50, 60 against 70, 80, 90)
    // and image paths, so a mix-up of the two elements shows up as a wrong value.
    FX_CHILD(CWindowControlType, HScrollbar, CScrollbarType, {
        FX_COLOR(CScrollbarType, BackColor, 40, 50, 60);
        FX_VALUE(CScrollbarType, BarImage, "./harbour/hbar.png");
        FX_VALUE(CScrollbarType, MOImage, "./harbour/hbar-mo.png");
        FX_VALUE(CScrollbarType, MDImage, "./harbour/hbar-md.png");
    });
    FX_CHILD(CWindowControlType, VScrollbar, CScrollbarType, {
        FX_COLOR(CScrollbarType, BackColor, 70, 80, 90);
        FX_VALUE(CScrollbarType, BarImage, "./harbour/vbar.png");
        FX_VALUE(CScrollbarType, MOImage, "./harbour/vbar-mo.png");
        FX_VALUE(CScrollbarType, MDImage, "./harbour/vbar-md.png");
    });
    FX_VALUE(CWindowControlType, WaitingImagePath, "./harbour/wait.gif");
    FX_POSITION(CWindowControlType, ProgressBarPosition, 300, 400);
    FX_SIZE(CWindowControlType, ProgressBarSize, 200, 12);
    FX_COLOR(CWindowControlType, WaitingImageColor, 255, 128, 0);
}

// Used in both fixtures, as entry 1 of the short skin and entry 6 of the full one. A change here
// therefore changes both expected files.
template <class Io>
void DescribeButton(Io& io, CButtonControlType& node)
{
    FX_VALUE(CButtonControlType, Text, "Play");
    FX_POSITION(CButtonControlType, Position, 460, 440);
    FX_SIZE(CButtonControlType, Size, 64, 24);
    // Contains the characters that XML must escape or may escape in text; the value given here is
    // the unescaped one that a reader gets back.
    FX_VALUE(CButtonControlType, Hint, "a < b & c > d");
    FX_COLOR(CButtonControlType, HintColor, 255, 255, 225);
    FX_FONT(CButtonControlType, "DejaVu Sans", 80, true, true);
    FX_COLOR(CButtonControlType, Color, 0, 64, 128);
    FX_VALUE(CButtonControlType, Image, "./harbour/btn.png");
    FX_VALUE(CButtonControlType, MOImage, "./harbour/btn-mo.png");
    FX_VALUE(CButtonControlType, MDImage, "./harbour/btn-md.png");
    FX_VALUE(CButtonControlType, HelpFile, "./harbour/help.png");
    FX_VALUE(CButtonControlType, Href, "http://example.com/help");
    FX_VALUE(CButtonControlType, Target, "_self");
    FX_VALUE(CButtonControlType, TourPath, "Slide show");
    FX_VALUE(CButtonControlType, LinkImage, "./scenes/pier.jpg");
    FX_VALUE(CButtonControlType, ButtonAction, 16);
    FX_VALUE(CButtonControlType, TextAlign, 6);
    FX_VALUE(CButtonControlType, ButtonEffect, true);
}

template <class Io>
void DescribeCombobox(Io& io, CComboboxControlType& node)
{
    FX_POSITION(CComboboxControlType, Position, 300, 440);
    FX_SIZE(CComboboxControlType, Size, 150, 24);
    // Bold is false and italic true, so exchanging the two flags would be noticed, which the
    // button's font with both set cannot show.
    FX_FONT(CComboboxControlType, "Liberation Serif", 100, false, true);
    FX_COLOR(CComboboxControlType, TextColor, 0, 0, 0);
    FX_COLOR(CComboboxControlType, TextMOColor, 10, 10, 10);
    FX_COLOR(CComboboxControlType, TextMDColor, 20, 20, 20);
    // BackColor is described here with the combobox class although it belongs in the button
    // image's part of the description. The inner block gives that combobox object the name node,
    // because the macros take their target from this name. Once the block ends, node is the button
    // image again, and the three image paths are added after the colour.
    FX_CHILD(CComboboxControlType, ButtonImage, CButtonImageType, {
        CComboboxControlType onButtonImage = ComboboxOnButtonImage(node);
        {
            CComboboxControlType& node = onButtonImage;
            FX_COLOR(CComboboxControlType, BackColor, 240, 240, 240);
        }
        FX_VALUE(CButtonImageType, Image, "./harbour/drop.png");
        FX_VALUE(CButtonImageType, MOImage, "./harbour/drop-mo.png");
        FX_VALUE(CButtonImageType, MDImage, "./harbour/drop-md.png");
    });
    FX_COLOR(CComboboxControlType, BorderColor, 60, 60, 60);
}

// The skin: entry 0 is the viewer window, then one entry per other control.
template <class Io>
void DescribeSkin(Io& io, CSkinType& node, bool everyKind)
{
    // Serves as the index for the checker and as the running total for both. After the last item
    // it equals the number of entries described, so a new control needs no hand-kept number: the
    // short skin ends at 2, the full one at 13.
    int entry = 0;
    // An entry is a CSkinElementType holding a single control, hence the two nested macros: the
    // outer one picks the entry by position, the inner one the kind of control in it.
    FX_ITEM(CSkinType, SkinElement, CSkinElementType, entry++,
            FX_CHILD(CSkinElementType, Window, CWindowControlType, DescribeWindow(io, node)));
    // The short form stops after a window and a button. It needs its own count before returning,
    // or surplus entries in the skin file would go unnoticed.
    if (!everyKind) {
        FX_ITEM(CSkinType, SkinElement, CSkinElementType, entry++,
                FX_CHILD(CSkinElementType, ButtonSet, CButtonControlType, DescribeButton(io, node)));
        FX_COUNT(CSkinType, SkinElement, entry);
        return;
    }
    // Entries are found by position and then by kind. Swapping two of these blocks makes the
    // checker look for a kind in the wrong entry, which ends in a failure for that control.
    FX_ITEM(CSkinType, SkinElement, CSkinElementType, entry++, FX_CHILD(CSkinElementType, Viewer, CViewerControlType, {
                FX_POSITION(CViewerControlType, Position, 10, 10);
                FX_SIZE(CViewerControlType, Size, 780, 420);
                FX_COLOR(CViewerControlType, BackColor, 0, 0, 0);
                FX_VALUE(CViewerControlType, MaskImage, "./harbour/mask.png");
            }));
    FX_ITEM(CSkinType, SkinElement, CSkinElementType, entry++, FX_CHILD(CSkinElementType, Map, CMapControlType, {
                FX_POSITION(CMapControlType, Position, 600, 440);
                FX_SIZE(CMapControlType, Size, 190, 150);
                FX_COLOR(CMapControlType, BackColor, 255, 255, 255);
                FX_COLOR(CMapControlType, BorderColor, 1, 2, 3);
            }));
    // The action's address contains an ampersand, which has to be escaped in the file and comes
    // back plain.
    FX_ITEM(CSkinType, SkinElement, CSkinElementType, entry++, FX_CHILD(CSkinElementType, ImageSet, CImageControlType, {
                FX_POSITION(CImageControlType, Position, 10, 440);
                FX_SIZE(CImageControlType, Size, 120, 90);
                FX_VALUE(CImageControlType, SizeMode, 1);
                FX_VALUE(CImageControlType, Image, "./harbour/logo.png");
                FX_CHILD(CImageControlType, Action, CActionType,
                         DescribeAction(io, node, 1, "./scenes/pier.jpg", "http://example.com/?a=1&b=2", 3));
            }));
    // The text colours for the three states and the border colour all differ, so a value read from
    // a neighbouring element cannot pass for the right one.
    FX_ITEM(CSkinType, SkinElement, CSkinElementType, entry++,
            FX_CHILD(CSkinElementType, Listbox, CListboxControlType, {
                FX_POSITION(CListboxControlType, Position, 140, 440);
                FX_SIZE(CListboxControlType, Size, 150, 100);
                FX_COLOR(CListboxControlType, BackColor, 250, 250, 240);
                FX_FONT(CListboxControlType, "DejaVu Sans", 90, true, false);
                FX_COLOR(CListboxControlType, TextColor, 20, 20, 20);
                FX_COLOR(CListboxControlType, TextMOColor, 200, 0, 0);
                FX_COLOR(CListboxControlType, TextMDColor, 0, 0, 200);
                FX_COLOR(CListboxControlType, BorderColor, 128, 128, 128);
            }));
    FX_ITEM(CSkinType, SkinElement, CSkinElementType, entry++,
            FX_CHILD(CSkinElementType, Combobox, CComboboxControlType, DescribeCombobox(io, node)));
    FX_ITEM(CSkinType, SkinElement, CSkinElementType, entry++,
            FX_CHILD(CSkinElementType, ButtonSet, CButtonControlType, DescribeButton(io, node)));
    // LineMode is true and SceneNameVisible false, and the three selection colours use one channel
    // apiece, so mixed-up flags, elements or channels give a different value.
    FX_ITEM(CSkinType, SkinElement, CSkinElementType, entry++,
            FX_CHILD(CSkinElementType, Thumbnail, CThumbnailControlType, {
                FX_POSITION(CThumbnailControlType, Position, 10, 540);
                FX_SIZE(CThumbnailControlType, Size, 580, 50);
                FX_COLOR(CThumbnailControlType, BackColor, 30, 30, 30);
                FX_COLOR(CThumbnailControlType, SelectColor, 255, 0, 0);
                FX_COLOR(CThumbnailControlType, MOSelectColor, 0, 255, 0);
                FX_COLOR(CThumbnailControlType, MDSelectColor, 0, 0, 255);
                FX_VALUE(CThumbnailControlType, LineMode, true);
                FX_VALUE(CThumbnailControlType, SceneNameVisible, false);
                FX_VALUE(CThumbnailControlType, ElementWidth, 64);
                FX_VALUE(CThumbnailControlType, ElementHeight, 48);
                FX_COLOR(CThumbnailControlType, BorderColor, 100, 100, 100);
                FX_COLOR(CThumbnailControlType, SceneNameColor, 220, 220, 220);
            }));
    // The empty fax number must be present as an empty element, since a missing one would raise an
    // error on reading. The phone number is text, which keeps its plus sign and spaces.
    FX_ITEM(CSkinType, SkinElement, CSkinElementType, entry++,
            FX_CHILD(CSkinElementType, AgentInfo, CAgentInfoControlType, {
                FX_POSITION(CAgentInfoControlType, Position, 460, 480);
                FX_SIZE(CAgentInfoControlType, Size, 130, 50);
                FX_VALUE(CAgentInfoControlType, Layout, false);
                FX_VALUE(CAgentInfoControlType, Name, "Ana Lima");
                FX_VALUE(CAgentInfoControlType, Phone, "+49 30 1234567");
                FX_VALUE(CAgentInfoControlType, Fax, "");
                FX_VALUE(CAgentInfoControlType, Website, "https://example.org");
                FX_VALUE(CAgentInfoControlType, Email, "ana@example.org");
                FX_VALUE(CAgentInfoControlType, AgentImage, "./harbour/ana.jpg");
            }));
    // Counterpart of the image control's action: here the image path is empty and the address is
    // set.
    FX_ITEM(CSkinType, SkinElement, CSkinElementType, entry++,
            FX_CHILD(CSkinElementType, TextLinkSet, CTextLinkControlType, {
                FX_POSITION(CTextLinkControlType, Position, 300, 480);
                FX_SIZE(CTextLinkControlType, Size, 150, 20);
                FX_VALUE(CTextLinkControlType, Text, "Visit the harbour");
                FX_VALUE(CTextLinkControlType, TextAlign, 0);
                FX_VALUE(CTextLinkControlType, LinkBehavior, 1);
                FX_FONT(CTextLinkControlType, "DejaVu Sans", 90, false, false);
                FX_COLOR(CTextLinkControlType, TextColor, 0, 0, 238);
                FX_COLOR(CTextLinkControlType, TextMOColor, 85, 26, 139);
                FX_COLOR(CTextLinkControlType, TextMDColor, 255, 0, 0);
                FX_CHILD(CTextLinkControlType, Action, CActionType,
                         DescribeAction(io, node, 2, "", "https://example.org/harbour", 0));
            }));
    FX_ITEM(CSkinType, SkinElement, CSkinElementType, entry++,
            FX_CHILD(CSkinElementType, SceneDescription, CSceneDescriptionControlType, {
                FX_POSITION(CSceneDescriptionControlType, Position, 140, 545);
                FX_SIZE(CSceneDescriptionControlType, Size, 300, 40);
                FX_FONT(CSceneDescriptionControlType, "DejaVu Serif", 100, false, false);
                FX_COLOR(CSceneDescriptionControlType, TextColor, 40, 40, 40);
            }));
    FX_ITEM(CSkinType, SkinElement, CSkinElementType, entry++,
            FX_CHILD(CSkinElementType, Statusbar, CStatusbarControlType, {
                FX_POSITION(CStatusbarControlType, Position, 0, 580);
                FX_SIZE(CStatusbarControlType, Size, 800, 20);
                FX_FONT(CStatusbarControlType, "DejaVu Sans Mono", 80, false, false);
                FX_COLOR(CStatusbarControlType, TextColor, 255, 255, 255);
            }));
    // Last entry, with index 12. The text again has a character of two UTF-8 bytes, this time in a
    // label instead of the window title.
    FX_ITEM(CSkinType, SkinElement, CSkinElementType, entry++, FX_CHILD(CSkinElementType, LabelSet, CLabelControlType, {
                FX_POSITION(CLabelControlType, Position, 10, 5);
                FX_SIZE(CLabelControlType, Size, 200, 20);
                FX_VALUE(CLabelControlType, Text, "Welcome to Z\xC3\xBCrich");
                FX_VALUE(CLabelControlType, TextAlign, 2);
                FX_FONT(CLabelControlType, "DejaVu Sans", 120, true, false);
                FX_COLOR(CLabelControlType, TextColor, 255, 255, 0);
            }));
    // Also guards against entries beyond the ones described, which none of the reads above would
    // reach.
    FX_COUNT(CSkinType, SkinElement, entry);
}

// The common part of hotspot number n.
template <class Io>
void DescribeHotspot(Io& io, CHotspotType& node, int n)
{
    // Values are derived from n so that hotspots can be told apart. For n = 3 the position is 103,
    // 203, the colour 30, 0, 0, the image "./hotspots/h3.png" and the hint "Hint 3". The numbers
    // in use run from 1 to 8; the red part, 10 * n, stays within 255 up to n = 25.
    std::string pictures = "./hotspots/h" + std::to_string(n);
    FX_POSITION(CHotspotType, Position, 100 + n, 200 + n);
    FX_SIZE(CHotspotType, Size, 32, 32);
    FX_COLOR(CHotspotType, Color, 10 * n, 0, 0);
    FX_VALUE(CHotspotType, Image, pictures + ".png");
    FX_VALUE(CHotspotType, MOImage, pictures + "-mo.png");
    FX_VALUE(CHotspotType, MDImage, pictures + "-md.png");
    FX_VALUE(CHotspotType, Hint, "Hint " + std::to_string(n));
    FX_COLOR(CHotspotType, HintColor, 255, 255, n);
    // Even numbers are visible and odd ones hidden, so both states occur among the hotspots of the
    // scene and of the map.
    FX_VALUE(CHotspotType, Visible, n % 2 == 0);
}

// For classes that keep the common part in a child element named Hotspot. The macro needs io and
// node in scope like the others, and n is passed on unchanged.
#define FX_HOTSPOT(Class, n) FX_CHILD(Class, Hotspot, CHotspotType, DescribeHotspot(io, node, n))

// The hotspot kinds that scenes and the map share; ImageHotspot differs in class only.
template <class Io>
void DescribeTourHotspot(Io& io, CTourHotspotType& node, int n, const char* tourPath)
{
    // The common part comes before the field special to the kind, and the same holds for the three
    // templates that follow.
    FX_HOTSPOT(CTourHotspotType, n);
    FX_VALUE(CTourHotspotType, TourPath, tourPath);
}

template <class Io>
void DescribeSoundHotspot(Io& io, CSoundHotspotType& node, int n, const char* soundFile)
{
    FX_HOTSPOT(CSoundHotspotType, n);
    FX_VALUE(CSoundHotspotType, SoundFile, soundFile);
}

// The class is deduced from the node that the surrounding macro passes, CSceneImageHotspotType or
// CMapImageHotspotType. Either must offer Add and Get members for Hotspot and Image. Failure
// labels show the parameter's name, "ImageHotspot::Image", not the actual class.
template <class Io, class ImageHotspot>
void DescribeImageHotspot(Io& io, ImageHotspot& node, int n, const char* image)
{
    FX_HOTSPOT(ImageHotspot, n);
    // This Image belongs to the hotspot kind itself and is a different element from the Image
    // inside the common part, which holds one of the pictures built from n.
    FX_VALUE(ImageHotspot, Image, image);
}

template <class Io>
void DescribeUrlHotspot(Io& io, CUrlHotspotType& node, int n, const char* href, int target)
{
    FX_HOTSPOT(CUrlHotspotType, n);
    FX_VALUE(CUrlHotspotType, Href, href);
    FX_VALUE(CUrlHotspotType, Target, target);
}

template <class Io>
void DescribeScenes(Io& io, CSceneSetType& node)
{
    // The full scene: all texts are filled, the description spans two lines, and there is one
    // hotspot of each shared kind, numbered 1 to 4. The image hotspot names "./scenes/Market.jpg"
    // with a capital M while scene 1 has "./scenes/market.jpg"; texts are compared exactly, so the
    // two spellings must stay as they are.
    FX_ITEM(CSceneSetType, Scene, CSceneType, 0, {
        FX_WRITE_ONLY(CSceneType, SID, 0);
        FX_VALUE(CSceneType, FilePath, "./scenes/pier.jpg");
        FX_VALUE(CSceneType, SceneName, "Pier \xE2\x80\x93 \xE6\x9D\xB1\xE4\xBA\xAC");
        FX_VALUE(CSceneType, SceneSound, "./sounds/waves.mp3");
        FX_VALUE(CSceneType, LoadingMode, 1);
        FX_VALUE(CSceneType, ImageType, 0);
        FX_VALUE(CSceneType, SceneDescription, "Line one\nLine two");
        FX_VALUE(CSceneType, InitialPan, 12.5f);
        FX_VALUE(CSceneType, InitialTilt, -3.25f);
        FX_VALUE(CSceneType, InitialFov, 90);
        FX_VALUE(CSceneType, MaxPan, 180);
        FX_VALUE(CSceneType, MaxTilt, 45);
        FX_VALUE(CSceneType, MaxFov, 120);
        FX_VALUE(CSceneType, MinPan, -180);
        FX_VALUE(CSceneType, MinTilt, -45);
        FX_VALUE(CSceneType, MinFov, 30);
        FX_CHILD(CSceneType, SceneHotspot, CSceneHotspotType, {
            FX_ITEM(CSceneHotspotType, SceneHotspotElement, CSceneHotspotElementType, 0,
                    FX_CHILD(CSceneHotspotElementType, TourHotspot, CTourHotspotType,
                             DescribeTourHotspot(io, node, 1, "Slide show")));
            FX_ITEM(CSceneHotspotType, SceneHotspotElement, CSceneHotspotElementType, 1,
                    FX_CHILD(CSceneHotspotElementType, SoundHotspot, CSoundHotspotType,
                             DescribeSoundHotspot(io, node, 2, "./sounds/bell.wav")));
            FX_ITEM(CSceneHotspotType, SceneHotspotElement, CSceneHotspotElementType, 2,
                    FX_CHILD(CSceneHotspotElementType, ImageHotspot, CSceneImageHotspotType,
                             DescribeImageHotspot(io, node, 3, "./scenes/Market.jpg")));
            FX_ITEM(CSceneHotspotType, SceneHotspotElement, CSceneHotspotElementType, 3,
                    FX_CHILD(CSceneHotspotElementType, UrlHotspot, CUrlHotspotType,
                             DescribeUrlHotspot(io, node, 4, "https://example.org/pier", 2)));
            FX_COUNT(CSceneHotspotType, SceneHotspotElement, 4);
        });
    });
    // The sparse scene with edge values: empty sound and description, a large pan limit of 1234567
    // and a small field of view of 0.0001, which try out how numbers are put into text. Its
    // SceneHotspot element is present but holds nothing, so the checker fetches it and expects a
    // count of 0.
    FX_ITEM(CSceneSetType, Scene, CSceneType, 1, {
        FX_WRITE_ONLY(CSceneType, SID, 1);
        FX_VALUE(CSceneType, FilePath, "./scenes/market.jpg");
        FX_VALUE(CSceneType, SceneName, "Market");
        FX_VALUE(CSceneType, SceneSound, "");
        FX_VALUE(CSceneType, LoadingMode, 2);
        FX_VALUE(CSceneType, ImageType, 2);
        FX_VALUE(CSceneType, SceneDescription, "");
        FX_VALUE(CSceneType, InitialPan, 0);
        FX_VALUE(CSceneType, InitialTilt, 0);
        FX_VALUE(CSceneType, InitialFov, 60);
        FX_VALUE(CSceneType, MaxPan, 1234567);
        FX_VALUE(CSceneType, MaxTilt, 20);
        FX_VALUE(CSceneType, MaxFov, 60);
        FX_VALUE(CSceneType, MinPan, -30.5f);
        FX_VALUE(CSceneType, MinTilt, -20);
        FX_VALUE(CSceneType, MinFov, 0.0001f);
        FX_CHILD(CSceneType, SceneHotspot, CSceneHotspotType, FX_COUNT(CSceneHotspotType, SceneHotspotElement, 0));
    });
    FX_COUNT(CSceneSetType, Scene, 2);
}

template <class Io>
void DescribeTourPaths(Io& io, CTourPathSetType& node)
{
    // The first path has two frames, and these differ in direction, angles and time. The frame
    // index starts again at 0 within a path, because lookups count among the children of that
    // path.
    FX_ITEM(CTourPathSetType, Path, CPathType, 0, {
        FX_VALUE(CPathType, PathName, "Slide show");
        FX_VALUE(CPathType, Sound, "./sounds/theme.ogg");
        FX_VALUE(CPathType, Loop, true);
        FX_VALUE(CPathType, AutoPlay, false);
        FX_ITEM(CPathType, FrameSet, CFrameType, 0, {
            FX_VALUE(CFrameType, FileName, "./scenes/pier.jpg");
            FX_VALUE(CFrameType, Fov, 90);
            FX_VALUE(CFrameType, Direction, true);
            FX_VALUE(CFrameType, Pan, 0);
            FX_VALUE(CFrameType, Tilt, 0);
            FX_VALUE(CFrameType, Time, 1);
        });
        FX_ITEM(CPathType, FrameSet, CFrameType, 1, {
            FX_VALUE(CFrameType, FileName, "./scenes/market.jpg");
            FX_VALUE(CFrameType, Fov, 60);
            FX_VALUE(CFrameType, Direction, false);
            FX_VALUE(CFrameType, Pan, 270.5f);
            FX_VALUE(CFrameType, Tilt, -10);
            FX_VALUE(CFrameType, Time, 5);
        });
        FX_COUNT(CPathType, FrameSet, 2);
    });
    // A path without frames is valid: no FrameSet element is written and the count must be 0. Its
    // Loop and AutoPlay flags are the reverse of the first path's.
    FX_ITEM(CTourPathSetType, Path, CPathType, 1, {
        FX_VALUE(CPathType, PathName, "Evening");
        FX_VALUE(CPathType, Sound, "");
        FX_VALUE(CPathType, Loop, false);
        FX_VALUE(CPathType, AutoPlay, true);
        FX_COUNT(CPathType, FrameSet, 0);
    });
    // Refers to a path by its name, here the first one, and is added after both paths. Renaming
    // that path means changing this text too, along with the tour hotspot and the button that
    // carry the same name.
    FX_VALUE(CTourPathSetType, DefaultPath, "Slide show");
    FX_COUNT(CTourPathSetType, Path, 2);
}

// Both nodes name the same picture and differ just in position, 40 against 120 across. Duplicates
// must stay separate entries in their order, not be merged by file name.
template <class Io>
void DescribeLinkMap(Io& io, CLinkMapType& node)
{
    FX_ITEM(CLinkMapType, LinkMapNode, CLinkMapNodeType, 0, {
        FX_VALUE(CLinkMapNodeType, FileName, "./scenes/pier.jpg");
        FX_POSITION(CLinkMapNodeType, Position, 40, 60);
    });
    FX_ITEM(CLinkMapType, LinkMapNode, CLinkMapNodeType, 1, {
        FX_VALUE(CLinkMapNodeType, FileName, "./scenes/pier.jpg");
        FX_POSITION(CLinkMapNodeType, Position, 120, 60);
    });
    FX_COUNT(CLinkMapType, LinkMapNode, 2);
}

// The map writer puts MapHotspot before FilePath, and a compass's Height
// before its Width.
template <class Io>
void DescribeMap(Io& io, CMapType& node)
{
    // Numbers go on from 5 to 8 after the scene's 1 to 4, so the map's hotspots have pictures,
    // positions and hints of their own. The compass at index 4 has no common Hotspot part and
    // describes its fields directly. Its height of 40 and width of 41 differ by one, so exchanging
    // them is noticed.
    FX_CHILD(CMapType, MapHotspot, CMapHotspotType, {
        FX_ITEM(CMapHotspotType, MapHotspotElement, CMapHotspotElementType, 0,
                FX_CHILD(CMapHotspotElementType, TourHotspot, CTourHotspotType,
                         DescribeTourHotspot(io, node, 5, "Evening")));
        FX_ITEM(CMapHotspotType, MapHotspotElement, CMapHotspotElementType, 1,
                FX_CHILD(CMapHotspotElementType, SoundHotspot, CSoundHotspotType,
                         DescribeSoundHotspot(io, node, 6, "./sounds/gull.wav")));
        FX_ITEM(CMapHotspotType, MapHotspotElement, CMapHotspotElementType, 2,
                FX_CHILD(CMapHotspotElementType, ImageHotspot, CMapImageHotspotType,
                         DescribeImageHotspot(io, node, 7, "./scenes/market.jpg")));
        FX_ITEM(CMapHotspotType, MapHotspotElement, CMapHotspotElementType, 3,
                FX_CHILD(CMapHotspotElementType, UrlHotspot, CUrlHotspotType,
                         DescribeUrlHotspot(io, node, 8, "https://example.org/map", 0)));
        FX_ITEM(CMapHotspotType, MapHotspotElement, CMapHotspotElementType, 4,
                FX_CHILD(CMapHotspotElementType, CompassHotspot, CCompassHotspotType, {
                    FX_POSITION(CCompassHotspotType, Position, 50, 50);
                    FX_CHILD(CCompassHotspotType, Size, CSizeType, {
                        FX_VALUE(CSizeType, Height, 40);
                        FX_VALUE(CSizeType, Width, 41);
                    });
                    FX_COLOR(CCompassHotspotType, BorderColor, 0, 0, 255);
                    FX_VALUE(CCompassHotspotType, Brightness, 80);
                    FX_VALUE(CCompassHotspotType, CompassImage, "./map/compass.png");
                    FX_VALUE(CCompassHotspotType, LinkedPanorama, "./scenes/pier.jpg");
                    FX_VALUE(CCompassHotspotType, InitialAngle, -15);
                }));
        FX_COUNT(CMapHotspotType, MapHotspotElement, 5);
    });
    FX_VALUE(CMapType, FilePath, "./map/harbour-map.png");
}

template <class Io>
void DescribePublishOptions(Io& io, CPublishOptionType& node)
{
    FX_CHILD(CPublishOptionType, Local, CLocalOptionType,
             FX_VALUE(CLocalOptionType, OutputPath, "./output/index.html"));
    // Port is text here, not a number, and the password is compared as the text that stands in the
    // file.
    FX_CHILD(CPublishOptionType, Email, CEmailOptionType, {
        FX_VALUE(CEmailOptionType, FileName, "tour.html");
        FX_VALUE(CEmailOptionType, Host, "smtp.example.org");
        FX_VALUE(CEmailOptionType, Port, "587");
        FX_VALUE(CEmailOptionType, UserID, "ana");
        FX_VALUE(CEmailOptionType, Password, "enc1:QUJDREVGRw==");
        FX_VALUE(CEmailOptionType, UserName, "Ana Lima");
        FX_VALUE(CEmailOptionType, EmailAddress, "ana@example.org");
    });
    // The empty port must be read back as an empty text. This differs from the proxy port, which
    // has a value, so the checker would notice if the two were exchanged.
    FX_CHILD(CPublishOptionType, Ftp, CFtpOptionType, {
        FX_VALUE(CFtpOptionType, FileName, "index.html");
        FX_VALUE(CFtpOptionType, Host, "ftp.example.org");
        FX_VALUE(CFtpOptionType, Port, "");
        FX_VALUE(CFtpOptionType, UserID, "upload");
        FX_VALUE(CFtpOptionType, Password, "plain password");
        FX_VALUE(CFtpOptionType, Directory, "/www/tour");
        FX_VALUE(CFtpOptionType, ProxyHost, "proxy.example.org");
        FX_VALUE(CFtpOptionType, ProxyPort, "3128");
        FX_VALUE(CFtpOptionType, UseProxy, true);
    });
    // These plain settings stand between the Ftp and AppletOption children, and a built file has
    // them in exactly this place.
    FX_VALUE(CPublishOptionType, ActiveFormat, 0);
    FX_VALUE(CPublishOptionType, ActiveOutput, 2);
    FX_VALUE(CPublishOptionType, CompressRate, 75);
    FX_VALUE(CPublishOptionType, Encrypt, false);
    FX_VALUE(CPublishOptionType, Autorun, true);
    FX_VALUE(CPublishOptionType, OpenDir, true);
    FX_VALUE(CPublishOptionType, CustApplet, true);
    FX_VALUE(CPublishOptionType, Compressed, false);
    // The four colours differ in channel or strength, blue for the border and green for the title,
    // 128 at rest and 255 for the drag colours, so no two can be confused.
    FX_CHILD(CPublishOptionType, AppletOption, CAppletOptionType, {
        FX_COLOR(CAppletOptionType, BorderColor, 0, 0, 128);
        FX_COLOR(CAppletOptionType, BorderDragColor, 0, 0, 255);
        FX_COLOR(CAppletOptionType, TitleColor, 0, 128, 0);
        FX_COLOR(CAppletOptionType, TitleDragColor, 0, 255, 0);
        FX_VALUE(CAppletOptionType, CloseButtonImage, "./resources/close.gif");
        FX_VALUE(CAppletOptionType, CloseButtonMOImage, "./resources/close-mo.gif");
        FX_VALUE(CAppletOptionType, CloseButtonMDImage, "./resources/close-md.gif");
    });
}

// A project file in the writer's order of the document element's children.
template <class Io>
void DescribeProject(Io& io, CProjectRootType& node)
{
    // Software and Version are not compared by the checker, so a loaded file with other values
    // passes; the byte comparison of a built file is what covers them.
    FX_WRITE_ONLY(CProjectRootType, Software, "Quillmarch");
    FX_WRITE_ONLY(CProjectRootType, Version, "1.0");
    // With true the skin lists all 13 entries, one for each kind of control described above.
    FX_CHILD(CProjectRootType, Skin, CSkinType, DescribeSkin(io, node, true));
    FX_CHILD(CProjectRootType, SceneSet, CSceneSetType, DescribeScenes(io, node));
    FX_CHILD(CProjectRootType, TourPathSet, CTourPathSetType, DescribeTourPaths(io, node));
    FX_CHILD(CProjectRootType, LinkMap, CLinkMapType, DescribeLinkMap(io, node));
    FX_CHILD(CProjectRootType, Map, CMapType, DescribeMap(io, node));
    FX_CHILD(CProjectRootType, PublishOption, CPublishOptionType, DescribePublishOptions(io, node));
    // Reading a child without an index takes the first match, so a second SceneSet would go unseen
    // without this count.
    FX_COUNT(CProjectRootType, SceneSet, 1);
}

// A skin file: Software, Version and the skin of a window and a button.
template <class Io>
void DescribeSkinFile(Io& io, CProjectRootType& node)
{
    FX_WRITE_ONLY(CProjectRootType, Software, "Quillmarch");
    FX_WRITE_ONLY(CProjectRootType, Version, "1.0");
    FX_CHILD(CProjectRootType, Skin, CSkinType, DescribeSkin(io, node, false));
    // A skin file has the same root class as a project but must not contain scenes; the count of 0
    // checks that absence without raising an error.
    FX_COUNT(CProjectRootType, SceneSet, 0);
}
