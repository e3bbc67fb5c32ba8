/*
 * Describes a tour button's editable rows and saved fields in one table, numbers the buttons of
 * each kind, and draws them. SetKind comes first for a new button, because it draws the number and
 * writes the text, and the hint that AssignNumber sets depends on the kind. Paths and font
 * settings are kept apart from the loaded picture and font handle, so a change to them shows only
 * after ReloadResources. Applying the property rows and duplicating a button both end with that
 * reload or do it on the way.
 */
#include "skin/ButtonSetElement.h"

#include "gdi/DC.h"
#include "gdi/EdgeFlags.h"
#include "services/PlaceholderText.h"
#include "skin/ButtonKindCounters.h"
#include "skin/PictureSize.h"
#include "skin/SkinPaths.h"
#include "skin/SkinStringIds.h"
#include "skin/TextAlignChoices.h"
#include "surface/DrawingIterator.h"
#include "surface/SkinElementVisitor.h"
#include "tourproject/TourProject.h"

namespace {

bool IsKind(const CButtonSetElement& button, int kind)
{
    return button.GetKind() == kind;
}

// The names of the project's tour paths, in row order.
std::vector<CString> TourPathNames(const CTourProject* project)
{
    // Without a project the list stays empty.
    std::vector<CString> names;
    if (project) {
        for (CDrawingIterator it = project->GetPathDrawing().CreateIterator(); !it.IsDone(); it.Next()) {
            names.push_back(it.CurrentItem()->GetName());
        }
    }
    return names;
}

} // namespace

// Most fields are made as a pair, a row for the property list and an xml part for the file, and
// the table at the end takes the two into separate lists. A new field has to be entered in both to
// be editable and saved. Everything is static, so the functions in it get the button as an
// argument and must not hold on to one.
const CSkinKind<CButtonSetElement>& CButtonSetElement::Kind()
{
    using E = CButtonSetElement;
    using C = CButtonControlType;
    using F = CSkinFields<E>;
    static const auto text =
        F::Text(&E::GetText, &E::SetText, IDS_BUTTON_TEXT, IDS_BUTTON_TEXT_DESC, &C::AddText, &C::GetText);
    static const auto align = F::Choice(&E::GetTextAlign, &E::SetTextAlign, IDS_BUTTON_ALIGN, IDS_BUTTON_ALIGN_DESC,
                                        TextAlignChoices(), &C::AddTextAlign, &C::GetTextAlign);
    static const auto font = F::Font(&E::GetTextFont, &E::SetTextFont, IDS_BUTTON_FONT, IDS_BUTTON_FONT_DESC,
                                     &C::AddTextFont, &C::GetTextFont);
    static const auto color =
        F::Color(&E::GetColor, &E::SetColor, IDS_BUTTON_COLOR, IDS_BUTTON_COLOR_DESC, &C::AddColor, &C::GetColor);
    static const auto hint =
        F::Text(&E::GetHint, &E::SetHint, IDS_BUTTON_HINT, IDS_BUTTON_HINT_DESC, &C::AddHint, &C::GetHint);
    static const auto hintColor = F::Color(&E::GetHintColor, &E::SetHintColor, IDS_BUTTON_HINTCOLOR,
                                           IDS_BUTTON_HINTCOLOR_DESC, &C::AddHintColor, &C::GetHintColor);
    static const auto image = F::File(&E::GetImage, &E::SetImage, IDS_BUTTON_IMAGE, IDS_BUTTON_IMAGE_DESC,
                                      kClearToDefaultImage, CSkinPathRole::kPicture, &C::AddImage, &C::GetImage);
    static const auto mouseOverImage =
        F::File(&E::GetMOImage, &E::SetMOImage, IDS_BUTTON_MOIMAGE, IDS_BUTTON_MOIMAGE_DESC, kClearToDefaultImage,
                CSkinPathRole::kPicture, &C::AddMOImage, &C::GetMOImage);
    static const auto pressedImage =
        F::File(&E::GetMDImage, &E::SetMDImage, IDS_BUTTON_MDIMAGE, IDS_BUTTON_MDIMAGE_DESC, kClearToDefaultImage,
                CSkinPathRole::kPicture, &C::AddMDImage, &C::GetMDImage);
    static const auto effect =
        F::Flag(&E::GetButtonEffect, &E::SetButtonEffect, IDS_BUTTON_EFFECT, IDS_BUTTON_EFFECT_DESC, IDS_CHOICE_YES,
                IDS_CHOICE_NO, &C::AddButtonEffect, &C::GetButtonEffect);
    // The kind is set when the button is made (SetKind); the file's value is
    // taken without counting.
    static const auto kind = F::XmlInt(
        &E::GetKind, [](E& e, int value) { e.m_kind = value; }, &C::AddButtonAction, &C::GetButtonAction);
    // The null stands where other rows have the function that takes the edited value back: the
    // kind is shown but cannot be changed here.
    static const CSkinRow<E> kindRow = F::ReadOnly(
        {[](const E& e) { return MakeTextRow(IDS_BUTTON_KIND, GetKindText(e.GetKind()), IDS_BUTTON_KIND_DESC); },
         nullptr});
    static const auto helpFile =
        F::File(&E::GetHelpFile, &E::SetHelpFile, IDS_BUTTON_HELPFILE, IDS_BUTTON_HELPFILE_DESC, kClearToDefaultImage,
                CSkinPathRole::kPicture, &C::AddHelpFile, &C::GetHelpFile);
    static const auto href =
        F::Text(&E::GetHref, &E::SetHref, IDS_BUTTON_HREF, IDS_BUTTON_HREF_DESC, &C::AddHref, &C::GetHref, true);
    static const auto target = F::TextChoice(&E::GetTarget, &E::SetTarget, IDS_BUTTON_TARGET, IDS_BUTTON_TARGET_DESC,
                                             {"_blank", "_parent", "_self", "_top"}, &C::AddTarget, &C::GetTarget);
    static const auto tourPath = F::XmlText(&E::GetTourPath, &E::SetTourPath, &C::AddTourPath, &C::GetTourPath);
    // The row is apart from the xml part because its choices come from the button's project and
    // are collected each time the row is made.
    static const CSkinRow<E> tourPathRow{[](const E& e) {
                                             return MakeChoiceRow(IDS_BUTTON_TOURPATH, e.GetTourPath(),
                                                                  TourPathNames(e.GetSkinProject()),
                                                                  IDS_BUTTON_TOURPATH_DESC);
                                         },
                                         [](E& e, const CPropertyItem& row) { e.SetTourPath(row.GetTextValue()); }};
    // The scene by its image path: the row shows the path, and the scene
    // dialog puts the chosen scene into the value's image path.
    static const CSkinRow<E> linkImageRow{
        [](const E& e) {
            auto row = MakeDialogRow(IDS_BUTTON_LINKIMAGE, NameOrDefault(e.GetLinkImage()), kDialogScene, kClearToUnset,
                                     IDS_BUTTON_LINKIMAGE_DESC);
            // The link travels in the value's image path, and the function below reads it back
            // from there, not from the row's text.
            row->GetValue()->SetImagePath(e.GetLinkImage());
            return row;
        },
        [](E& e, const CPropertyItem& row) { e.SetLinkImage(row.GetValue()->GetImagePath()); }};
    static const CSkinXml<E> linkImage{[](const E& e, const CNode& parent, const CString& folder) {
                                           // The path is written relative to the folder passed in,
                                           // so reading has to resolve it again.
                                           BindAs<C>(parent).AddLinkImage(
                                               CSchemaString(RelativeToFile(folder, e.GetLinkImage())));
                                       },
                                       [](E& e, const CNode& parent, const CSkinPathResolver& resolve) {
                                           CString stored = BindAs<C>(parent).GetLinkImage();
                                           // The resolver may be empty; the stored text is then
                                           // kept as it is.
                                           e.SetLinkImage(resolve ? resolve(stored, CSkinPathRole::kLink) : stored);
                                       }};
    // The wanted kind is captured by value, because the static table keeps the inner function long
    // after this call has returned.
    auto whenKind = [](int wanted) { return [wanted](const E& e) { return IsKind(e, wanted); }; };
    // Only the rows under behaviour depend on the kind: a link button shows address and target, a
    // help button its file. The xml parts carry no such condition here, so the list is the same
    // for all kinds.
    static const CSkinKind<E> table{
        IDS_BUTTON_POSITION_DESC,
        IDS_BUTTON_SIZE_DESC,
        {{IDS_PROP_APPEARANCE,
          IDS_PROP_APPEARANCE_DESC,
          {text.row, align.row, font.row, color.row, hint.row, hintColor.row, image.row, mouseOverImage.row,
           pressedImage.row, effect.row, kindRow}},
         {IDS_PROP_BEHAVIOR,
          IDS_PROP_BEHAVIOR_DESC,
          {F::OnlyWhen(whenKind(kHelpKind), helpFile.row), F::OnlyWhen(whenKind(kLinkKind), href.row),
           F::OnlyWhen(whenKind(kLinkKind), target.row), F::OnlyWhen(whenKind(kTourPathKind), tourPathRow),
           F::OnlyWhen(whenKind(kSceneKind), linkImageRow)}}},
        {text.xml, align.xml, font.xml, color.xml, hint.xml, hintColor.xml, image.xml, mouseOverImage.xml,
         pressedImage.xml, kind, helpFile.xml, href.xml, target.xml, tourPath, linkImage, effect.xml}};
    return table;
}

// The font handle is made at once, so that Draw has one even before the first ReloadResources.
CButtonSetElement::CButtonSetElement() : m_fontHandle(m_font.CreateFont(false)) {}

CString CButtonSetElement::GetKindText(int kind)
{
    if (kind < 1 || kind > CButtonKindCounters::kKinds) {
        return {};
    }
    // The names have consecutive ids from kind 1 on, so kind 3 takes the first id + 2. A kind
    // outside the range gives an empty text, which keeps a bad value from naming some other
    // string.
    return LoadResString(IDS_BUTTON_KIND_FIRST + kind - 1);
}

// The hints lie in two runs of ids, one for the kinds below kPlainKind and one for those above it.
// kPlainKind itself has no hint, so the kind after it takes the first id of the second run (1 - 1
// = 0). Kinds out of range get an empty hint too.
CString CButtonSetElement::KindHint(int kind)
{
    if (kind >= 1 && kind < kPlainKind) {
        return LoadResString(IDS_BUTTON_HINT_FIRST + kind - 1);
    }
    if (kind > kPlainKind && kind <= CButtonKindCounters::kKinds) {
        return LoadResString(IDS_BUTTON_LATER_HINT_FIRST + kind - kPlainKind - 1);
    }
    return {};
}

// Uses up a number at each call and overwrites the text, so a text to be kept must be set
// afterwards.
void CButtonSetElement::SetKind(int kind)
{
    m_kind = kind;
    // Counting comes before reading: after a reset the first button of a kind gets 1, the second
    // 2, and the text ends in that number.
    IncrementButtonKindCounter(kind);
    m_number = GetButtonKindCounter(kind);
    m_text = GetKindText(kind);
    m_text.AppendFormat("%d", m_number);
}

void CButtonSetElement::ReloadResources()
{
    m_fontHandle = m_font.CreateFont(false);
    // Only the normal image is loaded here; the mouse-over and pressed images stay paths.
    m_picture.LoadOrFill(m_image, kPlainFaceColor);
}

bool CButtonSetElement::Accept(CSkinElementVisitor& visitor)
{
    return visitor.VisitButtonSet(*this);
}

// Leaves m_number as it is and fills in the starting values of paths and hint. It overwrites what
// was there, so it must not follow the reading of saved values.
void CButtonSetElement::AssignNumber()
{
    CString noFile = PlaceholderText(IDS_DEFAULT_IMAGE);
    m_tourPath = LoadResString(IDS_NO_TOUR_PATH);
    m_image = noFile;
    m_moImage = noFile;
    m_mdImage = noFile;
    m_helpFile = noFile;
    m_hint = KindHint(m_kind);
}

// Built from kind and number, not from m_text, so the name stays the same when the user edits the
// button's text.
CString CButtonSetElement::GetName() const
{
    CString name = GetKindText(m_kind);
    name.AppendFormat("%d", m_number);
    return name + LoadResString(IDS_BUTTON_NAME_END);
}

void CButtonSetElement::ApplyProperties()
{
    // Kept because applying the rows overwrites m_image. The comparison below lets the button take
    // the picture's size only when the image changed; otherwise editing a colour would undo a size
    // set by hand.
    CString oldImage = m_image;
    ApplySkinProperties(*this, Kind(), m_rows);
    // Must come before the test below, which looks at the picture of the new path.
    ReloadResources();
    // A plain face (the no-file text) has no size to take.
    if (m_picture.IsLoaded() && !m_picture.IsColourMode() && m_image != oldImage) {
        TakePictureSize(*this, m_picture, m_rows.placement);
    }
}

std::unique_ptr<CDrawObject> CButtonSetElement::Duplicate(int x, int y) const
{
    auto copy = std::make_unique<CButtonSetElement>();
    copy->SetSkinWindow(GetSkinWindow());
    // Gives the copy a number of its own. If the last one given to this kind was 5, the copy
    // becomes 6 and its name says so, while the text copied below still shows the source's. The
    // order matters, as SetKind writes the text itself.
    copy->SetKind(m_kind);
    copy->m_color = m_color;
    copy->m_font = m_font;
    copy->m_textAlign = m_textAlign;
    copy->m_text = m_text;
    copy->m_buttonEffect = m_buttonEffect;
    copy->m_hint = m_hint;
    copy->m_hintColor = m_hintColor;
    copy->m_image = m_image;
    copy->m_moImage = m_moImage;
    copy->m_mdImage = m_mdImage;
    copy->m_helpFile = m_helpFile;
    copy->m_href = m_href;
    copy->m_target = m_target;
    copy->m_tourPath = m_tourPath;
    copy->m_linkImage = m_linkImage;
    copy->SetBounds(x, y, GetWidth(), GetHeight());
    // Comes after the copying, since it makes the font and loads the picture from the copied
    // values.
    copy->ReloadResources();
    return copy;
}

// Sets kind, number and text directly instead of through SetKind, so no number is used up and the
// new button carries the same one as this. The size is the default, not this button's, and the
// look is not copied either.
std::unique_ptr<CDrawObject> CButtonSetElement::CreateAt(int x, int y) const
{
    auto button = std::make_unique<CButtonSetElement>();
    button->SetSkinWindow(GetSkinWindow());
    button->m_kind = m_kind;
    button->m_number = m_number;
    button->m_text = m_text;
    button->SetBoundsChecked(x, y, kDefaultWidth, kDefaultHeight);
    return button;
}

void CButtonSetElement::Draw(CDC& dc)
{
    if (m_picture.IsLoaded()) {
        if (m_picture.IsColourMode()) {
            // Without the effect a button that has no picture gets no face: only its text is drawn
            // over the background.
            if (m_buttonEffect) {
                FillBounds(dc, m_picture.GetColour());
            }
        } else {
            DrawPictureCentred(dc, m_picture);
        }
    }
    // Text and edge come after the face, which would otherwise cover them.
    DrawText(dc, TextAlignFlags(m_textAlign), m_color, m_text, &m_fontHandle);
    if (m_buttonEffect) {
        dc.DrawEdge(GetBounds(), EDGE_RAISED, BF_RECT);
    }
}
