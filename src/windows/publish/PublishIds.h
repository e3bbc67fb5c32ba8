#pragma once

// Resource and control ids of the preview and publish windows, looked up in
// the language library.

// The progress dialog, its controls, the preview title and the animation's
// nine frames.
constexpr int IDD_PUBLISH_PROGRESS = 212;
constexpr int IDC_PROGRESS_BAR = 1194;
constexpr int IDC_PROGRESS_PERCENT = 1245;
constexpr int IDC_PROGRESS_TEXT = 1021;
constexpr int IDC_PROGRESS_ANIMATION = 1235;
constexpr int IDC_PROGRESS_CANCEL = 1018;
constexpr int IDS_PREVIEW_TITLE = 62853;
constexpr int IDB_PROGRESS_FRAME_FIRST = 346;
constexpr int IDB_PROGRESS_FRAME_LAST = 354;

// The preview page: its caption over the browser's place, and the text
// shown there when the platform has no web engine.
constexpr int IDC_PREVIEW_CAPTION = 1226;
constexpr int IDC_PREVIEW_BROWSER = 1176;
constexpr int IDS_NO_WEB_ENGINE = 62894;

// The publish page: the three target radios, the output page with its
// browse button, the FTP address with its settings button, the picture and
// pop-up options, the publish button, the one-item tree, the two captions
// and the four notes beside the tree.
constexpr int IDC_PUBLISH_LOCAL = 1184;
constexpr int IDC_PUBLISH_EMAIL = 1182;
constexpr int IDC_PUBLISH_FTP = 1183;
constexpr int IDC_PUBLISH_OUTPUT_PATH = 1197;
constexpr int IDC_PUBLISH_LOCAL_SETTINGS = 1195;
constexpr int IDC_PUBLISH_FTP_SETTINGS = 1200;
constexpr int IDC_PUBLISH_FTP_ADDRESS = 1199;
constexpr int IDC_PUBLISH_COMPRESSED = 1196;
constexpr int IDC_PUBLISH_QUALITY = 1198;
constexpr int IDC_PUBLISH_ENCRYPT = 1186;
constexpr int IDC_PUBLISH_AUTORUN = 1181;
constexpr int IDC_PUBLISH_OPEN_FOLDER = 1185;
constexpr int IDC_PUBLISH_CUSTOM_APPLET = 1203;
constexpr int IDC_PUBLISH_POPUP_OPTIONS = 1019;
constexpr int IDC_PUBLISH_START = 1233;
constexpr int IDC_PUBLISH_TREE = 1239;
constexpr int IDC_PUBLISH_NOTES_CAPTION = 1226;
constexpr int IDC_PUBLISH_SETTINGS_CAPTION = 1227;
constexpr int IDC_PUBLISH_NOTE_FIRST = 1240;
constexpr int IDC_PUBLISH_NOTE_LAST = 1243;

// The publish page's bitmap buttons (four pictures each: the stem and U, D,
// F, X), its tree item, tips, file dialog and the box of a relative page.
constexpr const char* IDB_PUBLISH_QUALITY_BUTTON = "OPTION";
constexpr const char* IDB_PUBLISH_POPUP_BUTTON = "SETFTP";
constexpr const char* IDB_PUBLISH_START_BUTTON = "LPUBLISH";
constexpr int IDS_PUBLISH_TREE_ITEM = 62782;
constexpr int IDS_PUBLISH_LOCAL_SETTINGS_TIP = 62785;
constexpr int IDS_PUBLISH_SETTINGS_TIP = 62786;
constexpr int IDS_PUBLISH_QUALITY_TIP = 62787;
constexpr int IDS_PUBLISH_START_TIP = 62788;
constexpr int IDS_PUBLISH_PAGE_DIALOG_TITLE = 62634;
constexpr int IDS_PUBLISH_PAGE_FILTER = 62576;
constexpr int IDS_PUBLISH_PAGE_REFUSED_CAPTION = 62812;
constexpr int IDS_PUBLISH_PAGE_REFUSED = 62813;

// The e-mail and FTP target dialogs. Both edit a file name, host, port,
// user and password; the e-mail dialog also the sender's name and address,
// the FTP dialog the folder, the proxy and shows the page name.
constexpr int IDD_EMAIL_OUTPUT = 209;
constexpr int IDD_FTP_OUTPUT = 210;
constexpr int IDC_OUTPUT_FILE_NAME = 1204;
constexpr int IDC_OUTPUT_HOST = 1205;
constexpr int IDC_OUTPUT_PORT = 1208;
constexpr int IDC_OUTPUT_USER = 1206;
constexpr int IDC_OUTPUT_PASSWORD = 1207;
// The sender's name: 1209, as the toolkit takes no control id from 0xC000.
constexpr int IDC_EMAIL_USER_NAME = 1209;
constexpr int IDC_EMAIL_ADDRESS = 1210;
constexpr int IDC_FTP_FOLDER = 1189;
constexpr int IDC_FTP_USE_PROXY = 1212;
constexpr int IDC_FTP_PROXY_HOST = 1191;
constexpr int IDC_FTP_PROXY_PORT = 1192;
constexpr int IDC_FTP_PAGE_NAME = 1237;
