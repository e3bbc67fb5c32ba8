#pragma once

// Resource and control ids of the publish page's pop-up options and picture
// quality dialogs, looked up in the language library.

// The pop-up options: the preview area and the place of the property panel.
constexpr int IDD_PUBLISH_OPTIONS = 220;
constexpr int IDC_OPTIONS_PREVIEW_AREA = 1201;
constexpr int IDC_OPTIONS_PANEL_PLACE = 1202;

// The picture quality: the places of the sample picture and of its JPEG
// rendering, the quality slider and its percentage.
constexpr int IDD_COMPRESS_RATE = 211;
constexpr int IDC_QUALITY_SAMPLE_PLACE = 1199;
constexpr int IDC_QUALITY_PREVIEW_PLACE = 1200;
constexpr int IDC_QUALITY_SLIDER = 1193;
constexpr int IDC_QUALITY_PERCENT = 1229;
