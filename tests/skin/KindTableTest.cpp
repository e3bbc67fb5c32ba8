// One table over the twelve placeable kinds: defaults, visitor handler, the
// XML in the kind's child order, reading it back, and the property rows in
// their order, read back into a fresh element.

#include "ElementTestSupport.h"

#include "props/PropertyKinds.h"
#include "props/PropertyStringIds.h"
#include "services/PathUtilities.h"
#include "skin/AgentInfoElement.h"
#include "skin/ButtonSetElement.h"
#include "skin/ComboboxElement.h"
#include "skin/ImageSetElement.h"
#include "skin/LabelSetElement.h"
#include "skin/ListboxElement.h"
#include "skin/MapElement.h"
#include "skin/SceneDescriptionElement.h"
#include "skin/SkinStringIds.h"
#include "skin/StatusbarElement.h"
#include "skin/TextLinkSetElement.h"
#include "skin/ThumbnailElement.h"
#include "skin/ViewerElement.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The file the skin is written to and read from.
const CString kFile = "/tour/t.vtp";

// Turns a stored path back into an absolute one, seen from the skin file: ./pics/x.png becomes
// /tour/pics/x.png. The role is ignored, so paths of whatever role are resolved alike.
CString Resolve(const CString& stored, CSkinPathRole)
{
    return MakeAbsolutePath(kFile, stored);
}

// One line of the table, shared by the tests below. The make function, size and handler serve
// placing; customize, xml and load serve the round trip through XML; rows serves the panel.
// Elements are handled through their base class, so that one test body fits the twelve kinds.
struct KindCase {
    // Becomes the last part of the test's name, so it must be unique in the table and consist of
    // letters, digits or underscores.
    const char* name;
    // A factory and not a finished element, because the table is built before SetUp runs and
    // numbering has to start after its reset.
    std::function<std::unique_ptr<CDrawObject>()> make; // a new element, numbered
    CSize defaultSize;
    const char* handler;
    std::function<void(CDrawObject&)> customize;
    std::string xml; // the control's outline after customize
    // Receives the whole entry and picks out the child of its own kind.
    std::function<std::unique_ptr<CDrawObject>(const CSkinElementType&)> load;
    // Ids instead of texts: the table exists before the fixture selects the English library, so
    // the captions are looked up while the test runs.
    std::vector<int> rows; // captions of the rows after the head, in order
};

// GoogleTest finds this overload through the argument's namespace and uses it to show the
// parameter; without it a failure would print the raw bytes of the struct.
void PrintTo(const KindCase& kind, std::ostream* out)
{
    *out << kind.name;
}

// Lets a case work with its concrete class although the table stores functions on the base. The
// cast is unchecked, so E must be the class that the same case's make function creates. E is named
// at the call because it can't be deduced from a lambda.
template <class E>
std::function<void(CDrawObject&)> As(std::function<void(E&)> customize)
{
    return [customize](CDrawObject& object) { customize(static_cast<E&>(object)); };
}

// The number is assigned while the concrete type is still known; the pointer is converted to the
// base class only when the function returns.
template <class E>
std::function<std::unique_ptr<CDrawObject>()> Make()
{
    return [] {
        auto element = std::make_unique<E>();
        element->AssignNumber();
        return element;
    };
}

// Takes the getter that fetches the kind's child from an entry. C is deduced from that getter, so
// only E has to be written at the call.
template <class E, class C>
std::function<std::unique_ptr<CDrawObject>(const CSkinElementType&)> Load(C (CSkinElementType::*get)() const)
{
    return [get](const CSkinElementType& entry) {
        auto element = std::make_unique<E>();
        // Numbering comes before reading, since it gives a new label or text link its default
        // caption; the text from the XML then has the last word.
        element->AssignNumber();
        element->LoadXml((entry.*get)(), Resolve);
        element->ReloadResources();
        return element;
    };
}

// The counterpart of kFont, which spells the same values as XML. Italic is not set here, so the
// false in kFont checks the default. Change both together.
CFontSpec Arial()
{
    CFontSpec font;
    font.SetFaceName("Arial");
    font.SetSize(120);
    font.SetBold(true);
    return font;
}

// Matches the bounds that Customized sets: 5, 6, 120 wide and 40 high, with the height written
// before the width. Kinds that set their own bounds spell out their own size instead.
const std::string kPlace = "Position{X=5,Y=6},Size{Height=40,Width=120}";
const std::string kFont = "TextFont{Bold=true,Italic=false,Name=Arial,Size=120}";

// Color(1, 2, 3, "BackColor") gives BackColor{Red=1,Green=2,Blue=3}.
std::string Color(int r, int g, int b, const std::string& name)
{
    return name + "{Red=" + std::to_string(r) + ",Green=" + std::to_string(g) + ",Blue=" + std::to_string(b) + "}";
}

// Within a case no two colours share a triple, so a colour saved, loaded or shown in another's
// place changes the outline. The order of the setter calls doesn't matter; the XML order and the
// row order are two separate expectations and often differ.
std::vector<KindCase> Cases()
{
    return {
        {"Viewer",
         Make<CViewerElement>(),
         {200, 100},
         "Viewer",
         As<CViewerElement>([](CViewerElement& e) {
             e.SetBackColor(RGB(1, 2, 3));
             // Stays absolute in the XML although it lies beside the skin file; in this table only
             // the image path of an action is stored relative.
             e.SetMaskImage("/tour/mask.png");
         }),
         "Viewer{" + kPlace + "," + Color(1, 2, 3, "BackColor") + ",MaskImage=/tour/mask.png}",
         Load<CViewerElement>(&CSkinElementType::GetViewer),
         {IDS_PROP_APPEARANCE, IDS_VIEWER_BACKCOLOR, IDS_VIEWER_MASK}},
        {"Map",
         Make<CMapElement>(),
         {100, 50},
         "Map",
         As<CMapElement>([](CMapElement& e) {
             // The panel shows the back colour first, but the XML writes the border colour first.
             // The triples tell which is which.
             e.SetBackColor(RGB(1, 2, 3));
             e.SetBorderColor(RGB(4, 5, 6));
         }),
         "Map{" + kPlace + "," + Color(4, 5, 6, "BorderColor") + "," + Color(1, 2, 3, "BackColor") + "}",
         Load<CMapElement>(&CSkinElementType::GetMap),
         {IDS_PROP_APPEARANCE, IDS_MAP_BACKCOLOR, IDS_MAP_BORDERCOLOR}},
        {"SceneDescription",
         Make<CSceneDescriptionElement>(),
         {100, 50},
         "SceneDescription",
         As<CSceneDescriptionElement>([](CSceneDescriptionElement& e) {
             e.SetTextFont(Arial());
             e.SetTextColor(RGB(1, 2, 3));
         }),
         "SceneDescription{" + kPlace + "," + kFont + "," + Color(1, 2, 3, "TextColor") + "}",
         Load<CSceneDescriptionElement>(&CSkinElementType::GetSceneDescription),
         {IDS_PROP_APPEARANCE, IDS_DESCRIPTION_FONT, IDS_DESCRIPTION_TEXTCOLOR}},
        {"Statusbar",
         Make<CStatusbarElement>(),
         {100, 20},
         "Statusbar",
         As<CStatusbarElement>([](CStatusbarElement& e) {
             e.SetTextFont(Arial());
             e.SetTextColor(RGB(1, 2, 3));
         }),
         "Statusbar{" + kPlace + "," + kFont + "," + Color(1, 2, 3, "TextColor") + "}",
         Load<CStatusbarElement>(&CSkinElementType::GetStatusbar),
         {IDS_PROP_APPEARANCE, IDS_STATUSBAR_FONT, IDS_STATUSBAR_TEXTCOLOR}},
        {"Listbox",
         Make<CListboxElement>(),
         {100, 50},
         "Listbox",
         As<CListboxElement>([](CListboxElement& e) {
             // First among the rows but last in the XML, after the border colour.
             e.SetBackColor(RGB(1, 2, 3));
             e.SetFont(Arial());
             e.SetTextColor(RGB(4, 5, 6));
             e.SetTextMOColor(RGB(7, 8, 9));
             e.SetTextMDColor(RGB(10, 11, 12));
             e.SetBorderColor(RGB(13, 14, 15));
         }),
         "Listbox{" + kPlace + "," + kFont + "," + Color(4, 5, 6, "TextColor") + "," + Color(7, 8, 9, "TextMOColor") +
             "," + Color(10, 11, 12, "TextMDColor") + "," + Color(13, 14, 15, "BorderColor") + "," +
             Color(1, 2, 3, "BackColor") + "}",
         Load<CListboxElement>(&CSkinElementType::GetListbox),
         {IDS_PROP_APPEARANCE, IDS_LISTBOX_BACKCOLOR, IDS_LISTBOX_FONT, IDS_LISTBOX_TEXTCOLOR, IDS_LISTBOX_MOCOLOR,
          IDS_LISTBOX_MDCOLOR, IDS_LISTBOX_BORDERCOLOR}},
        {"Combobox",
         Make<CComboboxElement>(),
         {100, 20},
         "Combobox",
         As<CComboboxElement>([](CComboboxElement& e) {
             // Replaces the height of 40 that Customized has just set, which is why this outline
             // has Height=20 and doesn't use kPlace.
             e.SetBounds(5, 6, 120, 20);
             e.SetTextFont(Arial());
             e.SetTextColor(RGB(1, 2, 3));
             e.SetTextMOColor(RGB(4, 5, 6));
             e.SetTextMDColor(RGB(7, 8, 9));
             // In the XML this colour goes inside ButtonImage, ahead of the three pictures, and
             // not beside the text colours. The panel likewise lists it right after the button
             // row.
             e.SetBackColor(RGB(10, 11, 12));
             e.SetButtonImage("/tour/b.png");
             e.SetButtonMOImage("/tour/bmo.png");
             e.SetButtonMDImage("/tour/bmd.png");
             e.SetBorderColor(RGB(13, 14, 15));
         }),
         "Combobox{Position{X=5,Y=6},Size{Height=20,Width=120}," + kFont + "," + Color(1, 2, 3, "TextColor") + "," +
             Color(4, 5, 6, "TextMOColor") + "," + Color(7, 8, 9, "TextMDColor") + ",ButtonImage{" +
             Color(10, 11, 12, "BackColor") + ",Image=/tour/b.png,MOImage=/tour/bmo.png,MDImage=/tour/bmd.png}," +
             Color(13, 14, 15, "BorderColor") + "}",
         Load<CComboboxElement>(&CSkinElementType::GetCombobox),
         {IDS_PROP_APPEARANCE, IDS_COMBO_FONT, IDS_COMBO_TEXTCOLOR, IDS_COMBO_MOCOLOR, IDS_COMBO_MDCOLOR,
          IDS_COMBO_BUTTON, IDS_COMBO_BACKCOLOR, IDS_COMBO_IMAGE, IDS_COMBO_MOIMAGE, IDS_COMBO_MDIMAGE,
          IDS_COMBO_BORDERCOLOR}},
        {"ImageSet",
         Make<CImageSetElement>(),
         {50, 50},
         "ImageSet",
         As<CImageSetElement>([](CImageSetElement& e) {
             // Stretch is stored as its number, SizeMode=2.
             e.SetSizeMode(ESizeMode::Stretch);
             e.SetImage("/tour/pics/i.png");
             // The parts are kind, image path, address and target kind. WebAddress is written as
             // Kind=2 and the last number as TargetKind=3, so exchanging them would show. The
             // image path is stored relative to /tour/t.vtp, as ./pics/x.png.
             e.SetAction({EActionKind::WebAddress, "/tour/pics/x.png", "http://example.org", 3});
         }),
         "ImageSet{" + kPlace +
             ",SizeMode=2,Image=/tour/pics/i.png,Action{ActionImagePath=./pics/x.png,TargetKind=3,"
             "Href=http://example.org,Kind=2}}",
         Load<CImageSetElement>(&CSkinElementType::GetImageSet),
         {IDS_PROP_APPEARANCE, IDS_IMAGESET_SIZEMODE, IDS_IMAGESET_IMAGE, IDS_PROP_BEHAVIOR, IDS_IMAGESET_ACTION}},
        {"LabelSet",
         Make<CLabelSetElement>(),
         {50, 20},
         "LabelSet",
         As<CLabelSetElement>([](CLabelSetElement& e) {
             // Replaces the caption that numbering gave the label. The text comes last in a
             // label's XML but directly after the size in a text link's.
             e.SetText("Hello");
             // Right is written as TextAlign=2; the text link and the button use Left, which is
             // written as 0.
             e.SetTextAlign(ETextAlign::Right);
             e.SetTextFont(Arial());
             e.SetTextColor(RGB(1, 2, 3));
         }),
         "LabelSet{" + kPlace + ",TextAlign=2," + kFont + "," + Color(1, 2, 3, "TextColor") + ",Text=Hello}",
         Load<CLabelSetElement>(&CSkinElementType::GetLabelSet),
         {IDS_PROP_APPEARANCE, IDS_LABEL_TEXT, IDS_LABEL_ALIGN, IDS_LABEL_FONT, IDS_LABEL_TEXTCOLOR}},
        {"TextLinkSet",
         Make<CTextLinkSetElement>(),
         {100, 20},
         "TextLinkSet",
         As<CTextLinkSetElement>([](CTextLinkSetElement& e) {
             e.SetText("Go");
             e.SetTextAlign(ETextAlign::Left);
             e.SetTextFont(Arial());
             e.SetTextColor(RGB(1, 2, 3));
             e.SetTextMOColor(RGB(4, 5, 6));
             e.SetTextMDColor(RGB(7, 8, 9));
             e.SetLinkBehavior(1);
             // Both files lie beside the skin file, yet only the image path becomes relative, as
             // ./x.png; the address stays /tour/hall.jpg. FlatScene is written as Kind=1.
             e.SetAction({EActionKind::FlatScene, "/tour/x.png", "/tour/hall.jpg", 2});
         }),
         "TextLinkSet{" + kPlace + ",Text=Go,TextAlign=0," + kFont + "," + Color(1, 2, 3, "TextColor") + "," +
             Color(4, 5, 6, "TextMOColor") + "," + Color(7, 8, 9, "TextMDColor") +
             ",LinkBehavior=1,Action{ActionImagePath=./x.png,TargetKind=2,Href=/tour/hall.jpg,Kind=1}}",
         Load<CTextLinkSetElement>(&CSkinElementType::GetTextLinkSet),
         {IDS_PROP_APPEARANCE, IDS_TEXTLINK_TEXT, IDS_TEXTLINK_ALIGN, IDS_TEXTLINK_FONT, IDS_TEXTLINK_TEXTCOLOR,
          IDS_TEXTLINK_MOCOLOR, IDS_TEXTLINK_MDCOLOR, IDS_PROP_BEHAVIOR, IDS_TEXTLINK_BEHAVIOR, IDS_TEXTLINK_ACTION}},
        {"Thumbnail",
         Make<CThumbnailElement>(),
         {100, 80},
         "Thumbnail",
         As<CThumbnailElement>([](CThumbnailElement& e) {
             // Overrides the bounds from Customized, so the outline carries 200 by 90 instead of
             // kPlace.
             e.SetBounds(5, 6, 200, 90);
             e.SetBackColor(RGB(1, 2, 3));
             // Leads the three select colours in the panel, but in the XML it follows the MO and
             // MD ones.
             e.SetSelectColor(RGB(4, 5, 6));
             e.SetMOSelectColor(RGB(7, 8, 9));
             e.SetMDSelectColor(RGB(10, 11, 12));
             e.SetLineMode(false);
             e.SetSceneNameVisible(false);
             e.SetBorderColor(RGB(13, 14, 15));
             // 40 and 30 differ from each other and from the element's own 200 by 90, so neither a
             // swap nor a mix-up with the bounds goes unnoticed.
             e.SetElementWidth(40);
             e.SetElementHeight(30);
             e.SetSceneNameColor(RGB(16, 17, 18));
         }),
         "Thumbnail{Position{X=5,Y=6},Size{Height=90,Width=200}," + Color(1, 2, 3, "BackColor") + "," +
             Color(7, 8, 9, "MOSelectColor") + "," + Color(10, 11, 12, "MDSelectColor") + "," +
             Color(4, 5, 6, "SelectColor") + ",LineMode=false,SceneNameVisible=false," +
             Color(13, 14, 15, "BorderColor") + ",ElementWidth=40,ElementHeight=30," +
             Color(16, 17, 18, "SceneNameColor") + "}",
         Load<CThumbnailElement>(&CSkinElementType::GetThumbnail),
         {IDS_PROP_APPEARANCE, IDS_THUMBNAIL_BACKCOLOR, IDS_THUMBNAIL_SELECTCOLOR, IDS_THUMBNAIL_MOCOLOR,
          IDS_THUMBNAIL_MDCOLOR, IDS_THUMBNAIL_CELL, IDS_THUMBNAIL_CELL_WIDTH, IDS_THUMBNAIL_CELL_HEIGHT,
          IDS_THUMBNAIL_BORDERCOLOR, IDS_PROP_BEHAVIOR, IDS_THUMBNAIL_LINEMODE, IDS_THUMBNAIL_NAMES,
          IDS_THUMBNAIL_NAMECOLOR}},
        {"AgentInfo",
         Make<CAgentInfoElement>(),
         {160, 80},
         "AgentInfo",
         As<CAgentInfoElement>([](CAgentInfoElement& e) {
             e.SetLayout(false);
             // Written to the XML as Name.
             e.SetAgentName("Ann");
             e.SetPhone("555 1");
             e.SetFax("555 2");
             e.SetWebsite("www.example.org");
             e.SetEmail("ann@example.org");
             // The last row of the panel, but the first child after the size in the XML.
             e.SetAgentImage("/tour/agent.png");
         }),
         "AgentInfo{" + kPlace +
             ",AgentImage=/tour/agent.png,Layout=false,Name=Ann,Phone=555 1,Fax=555 2,Website=www.example.org,"
             "Email=ann@example.org}",
         Load<CAgentInfoElement>(&CSkinElementType::GetAgentInfo),
         {IDS_PROP_APPEARANCE, IDS_AGENT_LAYOUT, IDS_AGENT_AGENTNAME, IDS_AGENT_PHONE, IDS_AGENT_FAX, IDS_AGENT_WEBSITE,
          IDS_AGENT_EMAIL, IDS_AGENT_IMAGE}},
        {"ButtonSet",
         [] {
             auto button = std::make_unique<CButtonSetElement>();
             // The kind has to be set before the number is assigned, because buttons are counted
             // separately for each kind. Make has no such step, so this case has its own function.
             button->SetKind(CButtonSetElement::kLinkKind);
             button->AssignNumber();
             return button;
         },
         {50, 20},
         "ButtonSet",
         As<CButtonSetElement>([](CButtonSetElement& e) {
             // HelpFile, TourPath and LinkImage are not set in this function, so the outline
             // checks their defaults. "Slide Show" is a text from the English library and depends
             // on the fixture having selected it.
             e.SetText("Go");
             e.SetTextAlign(ETextAlign::Left);
             e.SetTextFont(Arial());
             e.SetColor(RGB(1, 2, 3));
             e.SetHint("Tip");
             e.SetHintColor(RGB(4, 5, 6));
             e.SetImage("/tour/b.png");
             e.SetMOImage("/tour/bmo.png");
             e.SetMDImage("/tour/bmd.png");
             e.SetButtonEffect(false);
             // Href and Target are the only behaviour rows expected for this kind of button.
             e.SetHref("http://example.org");
             e.SetTarget("_top");
         }),
         "ButtonSet{" + kPlace + ",Text=Go,TextAlign=0," + kFont + "," + Color(1, 2, 3, "Color") + ",Hint=Tip," +
             Color(4, 5, 6, "HintColor") +
             ",Image=/tour/b.png,MOImage=/tour/bmo.png,MDImage=/tour/bmd.png,ButtonAction=15,HelpFile=(Default),"
             "Href=http://example.org,Target=_top,TourPath=Slide Show,LinkImage,ButtonEffect=false}",
         [](const CSkinElementType& entry) {
             auto button = std::make_unique<CButtonSetElement>();
             // The stored ButtonAction, 15 here, is the kind. It is taken from the entry ahead of
             // LoadXml so that the number comes from the right counter.
             button->SetKind(entry.GetButtonSet().GetButtonAction());
             button->AssignNumber();
             button->LoadXml(entry.GetButtonSet(), Resolve);
             button->ReloadResources();
             return button;
         },
         {IDS_PROP_APPEARANCE, IDS_BUTTON_TEXT, IDS_BUTTON_ALIGN, IDS_BUTTON_FONT, IDS_BUTTON_COLOR, IDS_BUTTON_HINT,
          IDS_BUTTON_HINTCOLOR, IDS_BUTTON_IMAGE, IDS_BUTTON_MOIMAGE, IDS_BUTTON_MDIMAGE, IDS_BUTTON_EFFECT,
          IDS_BUTTON_KIND, IDS_PROP_BEHAVIOR, IDS_BUTTON_HREF, IDS_BUTTON_TARGET}},
    };
}

// Builds the element that the XML, panel and lock tests start from.
std::unique_ptr<CDrawObject> Customized(const KindCase& kind)
{
    std::unique_ptr<CDrawObject> element = kind.make();
    // Comes before customize so that a kind can still choose other bounds, as the combobox and the
    // thumbnail do.
    element->SetBounds(5, 6, 120, 40);
    kind.customize(*element);
    // Runs once the picture paths are set. No test here creates those pictures, so the paths must
    // survive a reload that finds no file.
    element->ReloadResources();
    return element;
}

// SetUp runs anew for each pair of test and kind, so one kind's numbers never reach the next.
class KindTableTest : public CSkinElementTest, public ::testing::WithParamInterface<KindCase> {};

} // namespace

TEST_P(KindTableTest, APlacedElementHasTheKindsSizeAndHandler)
{
    const KindCase& kind = GetParam();
    std::unique_ptr<CDrawObject> prototype = kind.make();
    std::unique_ptr<CDrawObject> placed = prototype->CreateAt(7, 9);
    ASSERT_NE(placed, nullptr);
    // The point becomes the top left corner and the size is the kind's own: a viewer of 200 by 100
    // placed at 7, 9 ends at 207, 109.
    EXPECT_EQ(placed->GetBounds(), CRect(CPoint(7, 9), kind.defaultSize));
    CRecordingVisitor visitor;
    EXPECT_TRUE(placed->Accept(visitor));
    // Comparing the whole list also fails if a second handler was called.
    EXPECT_EQ(visitor.visited, (std::vector<std::string>{kind.handler}));
    EXPECT_FALSE(placed->GetName().IsEmpty());
}

TEST_P(KindTableTest, TheXmlHoldsEveryChildInTheKindsOrderAndReadsBackEqual)
{
    const KindCase& kind = GetParam();
    std::unique_ptr<CDrawObject> element = Customized(kind);
    // The skin's path is passed in because the paths of actions are written relative to it.
    CSkinElementType entry = element->SaveXml(kFile);
    std::string outline = XmlContent(entry);
    EXPECT_EQ(outline, kind.xml);

    std::unique_ptr<CDrawObject> read = kind.load(entry);
    // Compared with the first outline and not with the table, so a failure here means that
    // something was lost in reading and not in the first writing.
    EXPECT_EQ(XmlContent(read->SaveXml(kFile)), outline);
}

TEST_P(KindTableTest, TheRowsComeInTheKindsOrderAndReadBackIntoAFreshElement)
{
    const KindCase& kind = GetParam();
    // Never handed to an element: a default-built panel is found by FillProperties on its own, so
    // it must exist before that call.
    CTestPropertyPanel panel;
    std::unique_ptr<CDrawObject> element = Customized(kind);
    element->FillProperties();
    EXPECT_EQ(panel.refreshed, 1);
    std::vector<CString> captions = CaptionsAfterHead(panel);
    EXPECT_EQ(captions, CaptionsOf(kind.rows));
    // Copied out now because the fresh element is about to fill the same panel.
    std::vector<CRowContent> contents = ContentsOf(panel);

    std::unique_ptr<CDrawObject> fresh = kind.make();
    fresh->FillProperties();
    // Also shows that filling replaces the old rows instead of adding to them. It has to stop the
    // test, as WriteContents would quietly leave out surplus rows.
    ASSERT_EQ(ContentsOf(panel).size(), contents.size());
    WriteContents(panel, contents);
    fresh->ApplyProperties();
    // The outlines include position and size, so the placement rows must be applied too: the fresh
    // element still had its default bounds.
    EXPECT_EQ(XmlContent(fresh->SaveXml(kFile)), XmlContent(element->SaveXml(kFile)));
}

TEST_P(KindTableTest, ALockedElementShowsItsPlacementReadOnlyAndTheRestEditable)
{
    const KindCase& kind = GetParam();
    CTestPropertyPanel panel;
    std::unique_ptr<CDrawObject> element = Customized(kind);
    // One toggle is enough to lock, as a new element starts unlocked.
    element->ToggleLock();
    element->FillProperties();
    std::vector<CPropertyItem*> values = panel.Values();
    ASSERT_GE(values.size(), 4u);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The button's kind row is read-only whether or not the element is locked, so it is exempt
        // from the rule. Other kinds have no row with this caption.
        bool kindRow = values[i]->GetCaption() == LoadResString(IDS_BUTTON_KIND);
        // The first four value rows are the placement, two for the position and two for the size.
        // With a locked label, indexes 0 to 3 are read-only and the text row at 4 stays editable.
        EXPECT_EQ(values[i]->IsReadOnly(), i < 4 || kindRow) << i;
    }
}

// Names each test after its kind instead of its index, for example one ending in /Viewer.
INSTANTIATE_TEST_SUITE_P(Kinds, KindTableTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });
