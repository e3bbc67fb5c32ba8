#pragma once

// How a property row shows its value.
constexpr int kDisplayText = 1;
constexpr int kDisplaySwatch = 2;     // a colour swatch
constexpr int kDisplayTextButton = 3; // the text with a button that opens a dialog

// How the property grid edits a row's value.
constexpr int kEditInPlace = 1;
constexpr int kEditDropList = 2;
constexpr int kEditColor = 3;
constexpr int kEditDialog = 4; // the dialog of the value's dialog kind

// The dialog that a row of edit kind kEditDialog opens.
constexpr int kDialogImageFile = 1;
constexpr int kDialogImageArea = 2;
constexpr int kDialogLink = 3;
constexpr int kDialogFont = 4;
constexpr int kDialogScene = 6;
constexpr int kDialogSoundFile = 7;
constexpr int kDialogWebPage = 8;
constexpr int kDialogSceneOrNone = 9;

// What a cleared value shows: an empty text, the no-file text
// (IDS_DEFAULT_IMAGE) or the unset-value text (IDS_UNSET_VALUE).
constexpr int kClearToEmpty = 0;
constexpr int kClearToDefaultImage = 1;
constexpr int kClearToUnset = 2;
