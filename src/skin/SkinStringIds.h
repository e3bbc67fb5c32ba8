/*
 * Names the numbers by which skin elements ask for texts and pictures: IDS_ values go to
 * LoadResString or into the field tables as captions and descriptions, IDG_ values to picture
 * loading such as CScrollBarLook::Arrow. A value must match its resource, so change it only
 * together with that resource. Many captions lie a fixed step above their descriptions, but the
 * step differs between sections and even within one, so use the names and not sums. No value
 * occurs twice here. The constants have internal linkage, so several sources can include them.
 */
#pragma once

// Ids of the strings and built-in pictures of the skin elements. The rows
// that every element shares are in skin/props/PropertyStringIds.h.

// Choices shared by several rows.
constexpr int IDS_CHOICE_YES = 62361;
constexpr int IDS_CHOICE_NO = 62362;
// The three alignments are consecutive, and the next number, 62402, is already
// IDS_LINK_UNDERLINED, so a fourth could not extend the run.
constexpr int IDS_ALIGN_LEFT = 62399;
constexpr int IDS_ALIGN_CENTER = 62400;
constexpr int IDS_ALIGN_RIGHT = 62401;
// The tour path of a button that plays none, and of every button in a skin file.
constexpr int IDS_NO_TOUR_PATH = 62553;

// Built-in GIF pictures.
constexpr int IDG_COMBO_BUTTON = 154;
constexpr int IDG_SAMPLE_THUMBNAIL = 241;
// The arrows are numbered up, left, right, down, so opposite arrows are not neighbours: up is 284
// and down is 287. DrawArrow takes the id itself and keeps one picture per id.
constexpr int IDG_ARROW_UP = 284;
constexpr int IDG_ARROW_LEFT = 285;
constexpr int IDG_ARROW_RIGHT = 286;
constexpr int IDG_ARROW_DOWN = 287;

// Window element.
constexpr int IDS_WINDOW_NAME = 62624;
constexpr int IDS_WINDOW_DEFAULT_TITLE = 62554;
constexpr int IDS_WINDOW_SIZE_DESC = 62234;
// The title caption is 19 above its description, 62257 against 62238, and the same step holds for
// the background rows and the two scroll bar captions, up to 62265 against 62246.
constexpr int IDS_WINDOW_TITLE = 62257;
constexpr int IDS_WINDOW_TITLE_DESC = 62238;
constexpr int IDS_WINDOW_BACKCOLOR = 62258;
constexpr int IDS_WINDOW_BACKCOLOR_DESC = 62239;
constexpr int IDS_WINDOW_BACKIMAGE = 62259;
constexpr int IDS_WINDOW_BACKIMAGE_DESC = 62240;
constexpr int IDS_WINDOW_HSCROLL = 62260;
constexpr int IDS_WINDOW_HSCROLL_DESC = 62241;
constexpr int IDS_WINDOW_HSCROLL_BACKCOLOR = 62261;
constexpr int IDS_WINDOW_HSCROLL_BACKCOLOR_DESC = 62242;
constexpr int IDS_WINDOW_HSCROLL_BARIMAGE = 62262;
constexpr int IDS_WINDOW_HSCROLL_MOIMAGE = 62263;
constexpr int IDS_WINDOW_HSCROLL_MDIMAGE = 62264;
constexpr int IDS_WINDOW_VSCROLL = 62265;
constexpr int IDS_WINDOW_VSCROLL_DESC = 62246;
constexpr int IDS_WINDOW_VSCROLL_BACKCOLOR = 62266;
constexpr int IDS_WINDOW_VSCROLL_BACKCOLOR_DESC = 62747;
constexpr int IDS_WINDOW_VSCROLL_BARIMAGE = 62267;
constexpr int IDS_WINDOW_VSCROLL_MOIMAGE = 62268;
constexpr int IDS_WINDOW_VSCROLL_MDIMAGE = 62269;
// Three descriptions stand beside six captions: BARIMAGE, MOIMAGE and MDIMAGE have a caption for
// each scroll bar, but their descriptions are not split by direction.
constexpr int IDS_WINDOW_BARIMAGE_DESC = 62243;
constexpr int IDS_WINDOW_MOIMAGE_DESC = 62244;
constexpr int IDS_WINDOW_MDIMAGE_DESC = 62245;
// The step is 20 here, 62271 against 62251, and not the 19 of the title row.
constexpr int IDS_WINDOW_WAITING = 62271;
constexpr int IDS_WINDOW_WAITING_DESC = 62251;

// Image canvas of the map and hotspot pages.
constexpr int IDS_IMAGE_CANVAS_NAME = 62705;
constexpr int IDS_IMAGE_CANVAS_SIZE_DESC = 62547;

// Button sets: kind texts for kinds 1 to 17, hints of kinds 1 to 9 and of
// kinds 11 to 17 (kind 10 has none).
constexpr int IDS_BUTTON_KIND_FIRST = 62461;
// A kind's text is 62460 plus the kind: kind 1 gives 62461 and kind 17 gives 62477. The next
// number is IDS_BUTTON_NAME_END, so the run cannot grow in place.
constexpr int IDS_BUTTON_KIND_LAST = 62477;
constexpr int IDS_BUTTON_NAME_END = 62478;
constexpr int IDS_BUTTON_HINT_FIRST = 62730;
// For kinds 1 to 9 the hint is 62729 plus the kind, so kind 9 gives 62738. Kind 10 must be sorted
// out before the sum, which would give it 62739, the hint of kind 11.
constexpr int IDS_BUTTON_HINT_LAST = 62738;
constexpr int IDS_BUTTON_LATER_HINT_FIRST = 62739;
// Because kind 10 takes no number, the later hints are 62728 plus the kind: kind 11 gives 62739
// and kind 17 gives 62745. The sum for the earlier kinds would give kind 11 the hint of kind 12.
constexpr int IDS_BUTTON_LATER_HINT_LAST = 62745;
constexpr int IDS_BUTTON_POSITION_DESC = 62427;
constexpr int IDS_BUTTON_SIZE_DESC = 62428;
// From the text to the kind, a caption is 11 above its description: 62440 against 62429, up to
// 62450 against 62439.
constexpr int IDS_BUTTON_TEXT = 62440;
constexpr int IDS_BUTTON_TEXT_DESC = 62429;
constexpr int IDS_BUTTON_ALIGN = 62441;
constexpr int IDS_BUTTON_ALIGN_DESC = 62430;
constexpr int IDS_BUTTON_FONT = 62442;
constexpr int IDS_BUTTON_FONT_DESC = 62431;
constexpr int IDS_BUTTON_COLOR = 62443;
constexpr int IDS_BUTTON_COLOR_DESC = 62432;
constexpr int IDS_BUTTON_HINT = 62444;
constexpr int IDS_BUTTON_HINT_DESC = 62433;
constexpr int IDS_BUTTON_HINTCOLOR = 62445;
constexpr int IDS_BUTTON_HINTCOLOR_DESC = 62434;
constexpr int IDS_BUTTON_IMAGE = 62446;
constexpr int IDS_BUTTON_MOIMAGE = 62447;
constexpr int IDS_BUTTON_MDIMAGE = 62448;
constexpr int IDS_BUTTON_IMAGE_DESC = 62435;
constexpr int IDS_BUTTON_MOIMAGE_DESC = 62436;
constexpr int IDS_BUTTON_MDIMAGE_DESC = 62437;
constexpr int IDS_BUTTON_EFFECT = 62449;
constexpr int IDS_BUTTON_EFFECT_DESC = 62438;
constexpr int IDS_BUTTON_KIND = 62450;
constexpr int IDS_BUTTON_KIND_DESC = 62439;
// The last five button rows have a step of 5: 62456 against 62451, up to 62460 against 62455. The
// number after them is the first kind text.
constexpr int IDS_BUTTON_HELPFILE = 62456;
constexpr int IDS_BUTTON_HELPFILE_DESC = 62451;
constexpr int IDS_BUTTON_HREF = 62457;
constexpr int IDS_BUTTON_HREF_DESC = 62452;
constexpr int IDS_BUTTON_TARGET = 62458;
constexpr int IDS_BUTTON_TARGET_DESC = 62453;
constexpr int IDS_BUTTON_TOURPATH = 62459;
constexpr int IDS_BUTTON_TOURPATH_DESC = 62454;
constexpr int IDS_BUTTON_LINKIMAGE = 62460;
constexpr int IDS_BUTTON_LINKIMAGE_DESC = 62455;

// Agent info.
constexpr int IDS_AGENT_NAME = 62614;
constexpr int IDS_AGENT_POSITION_DESC = 62363;
constexpr int IDS_AGENT_SIZE_DESC = 62364;
// From the layout to the image the step is 7: 62372 against 62365, up to 62378 against 62371.
constexpr int IDS_AGENT_LAYOUT = 62372;
constexpr int IDS_AGENT_LAYOUT_DESC = 62365;
constexpr int IDS_AGENT_LAYOUT_LEFT = 62379;
constexpr int IDS_AGENT_LAYOUT_TOP = 62380;
constexpr int IDS_AGENT_AGENTNAME = 62373;
constexpr int IDS_AGENT_AGENTNAME_DESC = 62366;
constexpr int IDS_AGENT_PHONE = 62374;
constexpr int IDS_AGENT_PHONE_DESC = 62367;
constexpr int IDS_AGENT_FAX = 62375;
constexpr int IDS_AGENT_FAX_DESC = 62368;
constexpr int IDS_AGENT_WEBSITE = 62376;
constexpr int IDS_AGENT_WEBSITE_DESC = 62369;
constexpr int IDS_AGENT_EMAIL = 62377;
constexpr int IDS_AGENT_EMAIL_DESC = 62370;
constexpr int IDS_AGENT_IMAGE = 62378;
constexpr int IDS_AGENT_IMAGE_DESC = 62371;
// The labels are not numbered in the order listed: the website's is 62548, before the name's
// 62549. Counting on from the name by 3 gives 62552, the e-mail label, so pick labels by name.
constexpr int IDS_AGENT_LABEL_NAME = 62549;
constexpr int IDS_AGENT_LABEL_PHONE = 62550;
constexpr int IDS_AGENT_LABEL_FAX = 62551;
constexpr int IDS_AGENT_LABEL_WEBSITE = 62548; // the widest label
constexpr int IDS_AGENT_LABEL_EMAIL = 62552;

// Viewer.
constexpr int IDS_VIEWER_NAME = 62571;
// Both viewer captions are 5 above their descriptions, 62282 against 62277 and 62283 against
// 62278.
constexpr int IDS_VIEWER_BACKCOLOR = 62282;
constexpr int IDS_VIEWER_BACKCOLOR_DESC = 62277;
constexpr int IDS_VIEWER_MASK = 62283;
constexpr int IDS_VIEWER_MASK_DESC = 62278;

// List box.
constexpr int IDS_LISTBOX_NAME = 62559;
// Captions and descriptions both follow the row order of CListboxElement::Kind, background first
// and border last, with a step of 6: 62308 against 62302. The XML order there does not follow
// these numbers.
constexpr int IDS_LISTBOX_BACKCOLOR = 62308;
constexpr int IDS_LISTBOX_BACKCOLOR_DESC = 62302;
constexpr int IDS_LISTBOX_FONT = 62309;
constexpr int IDS_LISTBOX_FONT_DESC = 62303;
constexpr int IDS_LISTBOX_TEXTCOLOR = 62310;
constexpr int IDS_LISTBOX_TEXTCOLOR_DESC = 62304;
constexpr int IDS_LISTBOX_MOCOLOR = 62311;
constexpr int IDS_LISTBOX_MOCOLOR_DESC = 62305;
constexpr int IDS_LISTBOX_MDCOLOR = 62312;
constexpr int IDS_LISTBOX_MDCOLOR_DESC = 62306;
constexpr int IDS_LISTBOX_BORDERCOLOR = 62313;
constexpr int IDS_LISTBOX_BORDERCOLOR_DESC = 62307;

// Combo box.
constexpr int IDS_COMBO_NAME = 62555;
// The font and the three text colours have a step of 11, from 62327 against 62316 to 62330 against
// 62319.
constexpr int IDS_COMBO_FONT = 62327;
constexpr int IDS_COMBO_FONT_DESC = 62316;
constexpr int IDS_COMBO_TEXTCOLOR = 62328;
constexpr int IDS_COMBO_TEXTCOLOR_DESC = 62317;
constexpr int IDS_COMBO_MOCOLOR = 62329;
constexpr int IDS_COMBO_MOCOLOR_DESC = 62318;
constexpr int IDS_COMBO_MDCOLOR = 62330;
constexpr int IDS_COMBO_MDCOLOR_DESC = 62319;
constexpr int IDS_COMBO_BUTTON = 62331;
constexpr int IDS_COMBO_BUTTON_DESC = 62326;
constexpr int IDS_COMBO_BACKCOLOR = 62332;
constexpr int IDS_COMBO_BACKCOLOR_DESC = 62321;
constexpr int IDS_COMBO_IMAGE = 62333;
constexpr int IDS_COMBO_IMAGE_DESC = 62322;
constexpr int IDS_COMBO_MOIMAGE = 62334;
constexpr int IDS_COMBO_MOIMAGE_DESC = 62323;
constexpr int IDS_COMBO_MDIMAGE = 62335;
constexpr int IDS_COMBO_MDIMAGE_DESC = 62324;
constexpr int IDS_COMBO_BORDERCOLOR = 62336;
constexpr int IDS_COMBO_BORDERCOLOR_DESC = 62325;

// Image set.
constexpr int IDS_IMAGESET_NAME = 62557;
constexpr int IDS_IMAGESET_SIZEMODE = 62295;
constexpr int IDS_IMAGESET_SIZEMODE_DESC = 62292;
// The three modes are not consecutive (62671, 62298, 62299), so a mode's value cannot be added to
// a base id; it takes a list of pairs such as CSkinChoices::entries.
constexpr int IDS_SIZEMODE_ACTUAL = 62671;
constexpr int IDS_SIZEMODE_FIT = 62298;
constexpr int IDS_SIZEMODE_STRETCH = 62299;
constexpr int IDS_IMAGESET_IMAGE = 62296;
constexpr int IDS_IMAGESET_IMAGE_DESC = 62293;
constexpr int IDS_IMAGESET_ACTION = 62297;
constexpr int IDS_IMAGESET_ACTION_DESC = 62294;

// Label set.
constexpr int IDS_LABEL_NAME = 62558;
// The label rows have a step of 4: 62423 against 62419, up to 62426 against 62422.
constexpr int IDS_LABEL_TEXT = 62423;
constexpr int IDS_LABEL_TEXT_DESC = 62419;
constexpr int IDS_LABEL_ALIGN = 62424;
constexpr int IDS_LABEL_ALIGN_DESC = 62420;
constexpr int IDS_LABEL_FONT = 62425;
constexpr int IDS_LABEL_FONT_DESC = 62421;
constexpr int IDS_LABEL_TEXTCOLOR = 62426;
constexpr int IDS_LABEL_TEXTCOLOR_DESC = 62422;

// Text link set.
constexpr int IDS_TEXTLINK_NAME = 62566;
constexpr int IDS_TEXTLINK_TEXT = 62391;
constexpr int IDS_TEXTLINK_TEXT_DESC = 62383;
constexpr int IDS_TEXTLINK_ALIGN = 62392;
constexpr int IDS_TEXTLINK_ALIGN_DESC = 62384;
constexpr int IDS_TEXTLINK_FONT = 62393;
constexpr int IDS_TEXTLINK_FONT_DESC = 62385;
// The three colour captions come before their three descriptions, so pair them by name. The step
// is 8, as in the other text link rows: 62394 against 62386.
constexpr int IDS_TEXTLINK_TEXTCOLOR = 62394;
constexpr int IDS_TEXTLINK_MOCOLOR = 62395;
constexpr int IDS_TEXTLINK_MDCOLOR = 62396;
constexpr int IDS_TEXTLINK_TEXTCOLOR_DESC = 62386;
constexpr int IDS_TEXTLINK_MOCOLOR_DESC = 62387;
constexpr int IDS_TEXTLINK_MDCOLOR_DESC = 62388;
constexpr int IDS_TEXTLINK_BEHAVIOR = 62397;
constexpr int IDS_TEXTLINK_BEHAVIOR_DESC = 62389;
constexpr int IDS_LINK_UNDERLINED = 62402;
constexpr int IDS_LINK_UNDERLINED_ON_HOVER = 62403;
constexpr int IDS_LINK_NOT_UNDERLINED = 62404;
constexpr int IDS_TEXTLINK_ACTION = 62398;
constexpr int IDS_TEXTLINK_ACTION_DESC = 62390;

// Thumbnail bar.
constexpr int IDS_THUMBNAIL_NAME = 62789;
constexpr int IDS_THUMBNAIL_SAMPLE_NAME = 62568;
// Down to the cell row the step is 10: 62349 against 62339, up to 62353 against 62343.
constexpr int IDS_THUMBNAIL_BACKCOLOR = 62349;
constexpr int IDS_THUMBNAIL_BACKCOLOR_DESC = 62339;
constexpr int IDS_THUMBNAIL_SELECTCOLOR = 62350;
constexpr int IDS_THUMBNAIL_SELECTCOLOR_DESC = 62340;
constexpr int IDS_THUMBNAIL_MOCOLOR = 62351;
constexpr int IDS_THUMBNAIL_MOCOLOR_DESC = 62341;
constexpr int IDS_THUMBNAIL_MDCOLOR = 62352;
constexpr int IDS_THUMBNAIL_MDCOLOR_DESC = 62342;
constexpr int IDS_THUMBNAIL_CELL = 62353;
constexpr int IDS_THUMBNAIL_CELL_DESC = 62343;
// The cell's width and height have a step of 7, since their descriptions, 62347 and 62348, come
// after that of the names row, 62346.
constexpr int IDS_THUMBNAIL_CELL_WIDTH = 62354;
constexpr int IDS_THUMBNAIL_CELL_WIDTH_DESC = 62347;
constexpr int IDS_THUMBNAIL_CELL_HEIGHT = 62355;
constexpr int IDS_THUMBNAIL_CELL_HEIGHT_DESC = 62348;
// The border, line mode and names rows have a step of 12: 62356 against 62344, up to 62358 against
// 62346.
constexpr int IDS_THUMBNAIL_BORDERCOLOR = 62356;
constexpr int IDS_THUMBNAIL_BORDERCOLOR_DESC = 62344;
constexpr int IDS_THUMBNAIL_LINEMODE = 62357;
constexpr int IDS_THUMBNAIL_LINEMODE_DESC = 62345;
constexpr int IDS_THUMBNAIL_ONE_LINE = 62359;
constexpr int IDS_THUMBNAIL_SEVERAL_LINES = 62360;
constexpr int IDS_THUMBNAIL_NAMES = 62358;
constexpr int IDS_THUMBNAIL_NAMES_DESC = 62346;
// The caption comes first here, 62672 and then 62673, while the other thumbnail rows have the
// description at the lower number.
constexpr int IDS_THUMBNAIL_NAMECOLOR = 62672;
constexpr int IDS_THUMBNAIL_NAMECOLOR_DESC = 62673;

// Map, scene description and status bar.
constexpr int IDS_MAP_NAME = 62560;
// Two descriptions are followed by two captions, 62285 to 62288, which makes the step 2. The scene
// description and status bar rows are laid out the same way.
constexpr int IDS_MAP_BACKCOLOR = 62287;
constexpr int IDS_MAP_BACKCOLOR_DESC = 62285;
constexpr int IDS_MAP_BORDERCOLOR = 62288;
constexpr int IDS_MAP_BORDERCOLOR_DESC = 62286;
constexpr int IDS_DESCRIPTION_NAME = 62563;
// CSceneDescriptionElement::Kind passes this and the next three ids to MakeKind by position. They
// are plain ints, so their type does not tell a caption from a description.
constexpr int IDS_DESCRIPTION_FONT = 62409;
constexpr int IDS_DESCRIPTION_FONT_DESC = 62407;
constexpr int IDS_DESCRIPTION_TEXTCOLOR = 62410;
constexpr int IDS_DESCRIPTION_TEXTCOLOR_DESC = 62408;
constexpr int IDS_STATUSBAR_NAME = 62565;
constexpr int IDS_STATUSBAR_FONT = 62415;
constexpr int IDS_STATUSBAR_FONT_DESC = 62413;
constexpr int IDS_STATUSBAR_TEXTCOLOR = 62416;
constexpr int IDS_STATUSBAR_TEXTCOLOR_DESC = 62414;
