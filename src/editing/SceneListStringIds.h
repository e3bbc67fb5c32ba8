#pragma once

// Ids of the strings of the scene list page's rules (the picture error box
// is the inspector's, in InspectorStringIds.h).

// The box of a picture larger than a scene may be: caption, text.
constexpr int IDS_PICTURE_TOO_LARGE_CAPTION = 62669;
constexpr int IDS_PICTURE_TOO_LARGE_TEXT = 62670;
// The question before deleting scenes that a tour path uses: caption, text.
constexpr int IDS_DELETE_SCENES_CAPTION = 62757;
constexpr int IDS_DELETE_USED_SCENES = 62758;
