/*
 * Builds three complete skins in code, one per function. Each function makes its own workbench,
 * sets the window's colours and pictures, places elements at fixed bounds and ends with Save,
 * which writes the result. The helpers ahead of them join paths, fill in fonts and place the parts
 * that recur, such as button rows, titles and logos. A new workbench restarts the element
 * numbering, which is shared between workbenches, so one skin has to be finished before the next
 * is begun.
 */
#include "tools/skinmaker/ShippedSkins.h"

#include "base/Color.h"
#include "props/FontSpec.h"
#include "services/PathUtilities.h"
#include "skin/AgentInfoElement.h"
#include "skin/ButtonSetElement.h"
#include "skin/ComboboxElement.h"
#include "skin/ImageSetElement.h"
#include "skin/LabelSetElement.h"
#include "skin/ListboxElement.h"
#include "skin/MapElement.h"
#include "skin/SceneDescriptionElement.h"
#include "skin/StatusbarElement.h"
#include "skin/TextLinkSetElement.h"
#include "skin/ThumbnailElement.h"
#include "skin/ViewerElement.h"
#include "tools/skinmaker/SkinWorkbench.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace {

// The size counts tenths of a point, so 140 gives 14 point and 90 gives 9 point. Settings other
// than face, size and boldness keep the defaults of CFontSpec.
CFontSpec Font(const char* face, int tenthsOfPoint, bool bold)
{
    CFontSpec font;
    font.SetFaceName(face);
    font.SetSize(tenthsOfPoint);
    font.SetBold(bold);
    return font;
}

// A picture of the picture folder.
class CPictures {
public:
    explicit CPictures(const CString& folder) : m_folder(folder) {}
    CString operator()(const CString& name) const { return JoinPath(m_folder, name); }

private:
    CString m_folder;
};

// Buttons of these kinds side by side from (x, y), each with its three
// pictures <stem>-<kind>.gif, -mo.gif and -md.gif, the pictures being the
// whole face: no caption and no raised edge.
std::vector<CButtonSetElement*> PlaceButtonRow(CSkinWorkbench& skin, const CPictures& picture, const char* stem,
                                               std::initializer_list<int> kinds, int x, int y, int width, int height,
                                               int step)
{
    // These pointers do not own the buttons. The skin's drawing was handed them, so they must not
    // be deleted here or used once the skin is gone.
    std::vector<CButtonSetElement*> row;
    for (int kind : kinds) {
        CButtonSetElement& button = skin.PlaceButton(kind, x, y, width, height);
        // With the stem "harbour-button" and kind 3 the base is "harbour-button-3", which leads to
        // harbour-button-3.gif, harbour-button-3-mo.gif and harbour-button-3-md.gif. A kind added
        // to a row needs its own three pictures named this way.
        const CString base = CString(stem) + "-" + CString(std::to_string(kind));
        button.SetImage(picture(base + ".gif"));
        button.SetMOImage(picture(base + "-mo.gif"));
        button.SetMDImage(picture(base + "-md.gif"));
        button.SetText("");
        button.SetButtonEffect(false);
        row.push_back(&button);
        // The step runs from left edge to left edge, so it must exceed the width to leave a gap:
        // width 44 with step 48 leaves 4. From x = 20 the ninth button starts at 20 + 8 * 48 =
        // 404.
        x += step;
    }
    return row;
}

// The tour's title at the top left in a bold face.
void PlaceTitle(CSkinWorkbench& skin, const CString& text, int x, int y, int width, int height, const CFontSpec& font,
                COLORREF color)
{
    CLabelSetElement& title = skin.Place<CLabelSetElement>(x, y, width, height);
    title.SetText(text);
    title.SetTextAlign(ETextAlign::Left);
    title.SetTextFont(font);
    title.SetTextColor(color);
}

// A logo at its own size.
void PlaceLogo(CSkinWorkbench& skin, const CString& path, int x, int y, int width, int height)
{
    CImageSetElement& logo = skin.Place<CImageSetElement>(x, y, width, height);
    logo.SetImage(path);
    logo.SetSizeMode(ESizeMode::Actual);
}

CString SkinPath(const CString& skinFolder, const char* name)
{
    return JoinPath(skinFolder, CString(name) + ".sk");
}

} // namespace

void MakeHarbourSkin(const CString& pictureFolder, const CString& skinFolder)
{
    const CPictures picture(pictureFolder);
    const COLORREF navy = RGB(28, 58, 100);
    const COLORREF gold = RGB(250, 200, 90);
    CSkinWorkbench skin(640, 480, "Harbour Tour");
    CWindowElement& window = skin.Window();
    window.SetViewBackColor(RGB(214, 228, 242));
    window.SetViewBackImage(picture("harbour-back.png"));
    window.SetHScrollBackColor(RGB(196, 214, 234));
    window.SetHScrollBarImage(picture("harbour-hbar.gif"));
    window.SetHScrollMOImage(picture("harbour-hbar-mo.gif"));
    window.SetHScrollMDImage(picture("harbour-hbar-md.gif"));
    window.SetVScrollBackColor(RGB(196, 214, 234));
    window.SetVScrollBarImage(picture("harbour-vbar.gif"));
    window.SetVScrollMOImage(picture("harbour-vbar-mo.gif"));
    window.SetVScrollMDImage(picture("harbour-vbar-md.gif"));
    window.SetWaitingImagePath(picture("harbour-waiting.gif"));
    window.SetWaitingImageColor(navy);

    // This label is separate from the window title given to the workbench above, so a new tour
    // name has to be entered in both places.
    PlaceTitle(skin, "Harbour Tour", 16, 6, 400, 24, Font("DejaVu Sans", 140, true), RGB(255, 255, 255));

    skin.Place<CViewerElement>(14, 48, 612, 290).SetBackColor(RGB(168, 192, 218));

    CSceneDescriptionElement& description = skin.Place<CSceneDescriptionElement>(14, 346, 612, 40);
    description.SetTextFont(Font("DejaVu Sans", 90, false));
    description.SetTextColor(navy);

    // The ninth button ends at 404 + 44 = 448, just short of the combobox at 462. A tenth would
    // start at 452 and overlap it.
    PlaceButtonRow(skin, picture, "harbour-button", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 20, 400, 44, 32, 48);

    CComboboxElement& scenes = skin.Place<CComboboxElement>(462, 404, 156, 24);
    scenes.SetTextFont(Font("DejaVu Sans", 90, false));
    scenes.SetTextColor(navy);
    scenes.SetTextMOColor(RGB(70, 130, 200));
    scenes.SetTextMDColor(gold);
    scenes.SetBackColor(RGB(255, 255, 255));
    scenes.SetBorderColor(RGB(120, 150, 190));
    scenes.SetButtonImage(picture("harbour-combo.gif"));
    scenes.SetButtonMOImage(picture("harbour-combo-mo.gif"));
    scenes.SetButtonMDImage(picture("harbour-combo-md.gif"));

    CStatusbarElement& status = skin.Place<CStatusbarElement>(20, 442, 600, 20);
    status.SetTextFont(Font("DejaVu Sans", 80, false));
    status.SetTextColor(navy);

    // Saving comes last because it writes the elements as they stand; a setting made afterwards
    // would not reach the file. An exception from here leaves the function, so the caller learns
    // that the skin is incomplete.
    skin.Save(SkinPath(skinFolder, "harbour"));
}

void MakeNightSkin(const CString& pictureFolder, const CString& skinFolder)
{
    const CPictures picture(pictureFolder);
    const COLORREF charcoal = RGB(38, 40, 46);
    const COLORREF panel = RGB(48, 51, 60);
    const COLORREF amber = RGB(245, 180, 60);
    const COLORREF light = RGB(235, 230, 220);
    CSkinWorkbench skin(800, 600, "Night Gallery");
    CWindowElement& window = skin.Window();
    window.SetViewBackColor(charcoal);
    window.SetViewBackImage(picture("night-back.png"));
    // The scroll bars get only back colours here; their pictures stay as the window's defaults
    // left them.
    window.SetHScrollBackColor(panel);
    window.SetVScrollBackColor(panel);
    window.SetWaitingImagePath(picture("night-waiting.gif"));
    window.SetWaitingImageColor(charcoal);

    skin.Place<CViewerElement>(20, 20, 484, 360).SetBackColor(RGB(70, 74, 84));

    // Map, agent panel and list form a right-hand column: each starts at 526 and is 254 wide,
    // ending at 780, which leaves 20 to the window's edge. The agent panel ends at 204 + 176 =
    // 380, level with the bottom of the viewer, so moving one means adjusting the others.
    CMapElement& map = skin.Place<CMapElement>(526, 20, 254, 166);
    map.SetBackColor(RGB(110, 114, 124));
    map.SetBorderColor(amber);

    CListboxElement& list = skin.Place<CListboxElement>(526, 404, 254, 110);
    list.SetBackColor(panel);
    list.SetFont(Font("DejaVu Sans", 90, false));
    list.SetTextColor(light);
    list.SetTextMOColor(amber);
    list.SetTextMDColor(RGB(255, 255, 255));
    list.SetBorderColor(amber);

    CThumbnailElement& thumbnails = skin.Place<CThumbnailElement>(20, 404, 484, 110);
    thumbnails.SetBackColor(panel);
    thumbnails.SetBorderColor(panel);
    thumbnails.SetSelectColor(RGB(90, 92, 100));
    thumbnails.SetMOSelectColor(amber);
    thumbnails.SetMDSelectColor(RGB(255, 255, 255));
    thumbnails.SetSceneNameColor(light);
    thumbnails.SetLineMode(true);
    thumbnails.SetElementWidth(96);
    thumbnails.SetElementHeight(60);

    CAgentInfoElement& agent = skin.Place<CAgentInfoElement>(526, 204, 254, 176);
    agent.SetLayout(false);
    agent.SetAgentImage(picture("night-agent.png"));
    agent.SetAgentName("Your name");
    agent.SetPhone("+1 555 0100");
    agent.SetEmail("you@example.org");
    agent.SetWebsite("example.org");

    // The row is kept because its entry at index 4, the fifth in the list and so kind 14, receives
    // the help file below. Inserting or reordering kinds ahead of it would give that file to
    // another button unless the index changes too.
    const std::vector<CButtonSetElement*> buttons =
        PlaceButtonRow(skin, picture, "night-button", {10, 11, 12, 13, 14, 15, 16, 17}, 20, 548, 40, 40, 48);
    // The help button shows how to look round.
    buttons[4]->SetHelpFile(picture("night-help.gif"));

    CTextLinkSetElement& about = skin.Place<CTextLinkSetElement>(410, 556, 180, 24);
    about.SetText("About this tour");
    about.SetTextAlign(ETextAlign::Center);
    about.SetTextFont(Font("DejaVu Sans", 100, false));
    about.SetTextColor(amber);
    about.SetTextMOColor(RGB(255, 255, 255));
    about.SetTextMDColor(light);
    about.SetLinkBehavior(1);

    PlaceLogo(skin, picture("night-logo.gif"), 630, 550, 150, 44);

    skin.Save(SkinPath(skinFolder, "night"));
}

void MakeMeadowSkin(const CString& pictureFolder, const CString& skinFolder)
{
    const CPictures picture(pictureFolder);
    const COLORREF cream = RGB(250, 244, 228);
    const COLORREF leaf = RGB(96, 150, 70);
    const COLORREF bark = RGB(90, 70, 50);
    CSkinWorkbench skin(1024, 640, "Meadow Walk");
    CWindowElement& window = skin.Window();
    window.SetViewBackColor(cream);
    window.SetViewBackImage(picture("meadow-back.png"));
    // Neither the horizontal scroll bar nor the path of the waiting image is set for this skin, so
    // both keep their defaults.
    window.SetVScrollBackColor(RGB(232, 226, 204));
    window.SetVScrollBarImage(picture("meadow-vbar.gif"));
    window.SetVScrollMOImage(picture("meadow-vbar-mo.gif"));
    window.SetVScrollMDImage(picture("meadow-vbar-md.gif"));
    window.SetWaitingImageColor(leaf);

    PlaceTitle(skin, "Meadow Walk", 24, 12, 500, 36, Font("DejaVu Serif", 200, true), cream);
    PlaceLogo(skin, picture("meadow-logo.gif"), 800, 8, 200, 48);

    skin.Place<CViewerElement>(24, 84, 728, 464).SetBackColor(RGB(150, 190, 120));

    // Top 84 and height 464 match the viewer, and the right edge at 780 + 220 = 1000 lines up with
    // the logo and the status bar.
    CThumbnailElement& thumbnails = skin.Place<CThumbnailElement>(780, 84, 220, 464);
    thumbnails.SetLineMode(false);
    thumbnails.SetBackColor(RGB(232, 226, 204));
    thumbnails.SetBorderColor(RGB(200, 190, 160));
    thumbnails.SetSelectColor(RGB(200, 190, 160));
    thumbnails.SetMOSelectColor(leaf);
    thumbnails.SetMDSelectColor(bark);
    thumbnails.SetSceneNameColor(bark);
    thumbnails.SetElementWidth(90);
    thumbnails.SetElementHeight(56);

    // Kinds need not be consecutive or sorted; the buttons stand in list order, so 16 comes before
    // 13. The last one starts at 24 + 5 * 60 = 324 and ends at 376, left of the status bar at 420.
    PlaceButtonRow(skin, picture, "meadow-button", {1, 2, 3, 4, 16, 13}, 24, 582, 52, 44, 60);

    CStatusbarElement& status = skin.Place<CStatusbarElement>(420, 592, 580, 24);
    status.SetTextFont(Font("DejaVu Sans", 100, false));
    status.SetTextColor(bark);

    skin.Save(SkinPath(skinFolder, "meadow"));
}
