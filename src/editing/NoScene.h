#pragma once

// The image path that stands for no scene, where a page or pane names the
// scene it shows: the one-character text of the byte 0xFF, which no file
// path holds.
inline constexpr const char* kNoScenePath = "\xFF";
