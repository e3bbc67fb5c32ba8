#pragma once

// Resource ids of the publish page's pop-up options and picture quality
// dialogs, looked up in the language library.

constexpr int IDD_PUBLISH_OPTIONS = 220;
constexpr int IDD_COMPRESS_RATE = 211;
