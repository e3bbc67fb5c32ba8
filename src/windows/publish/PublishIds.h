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
