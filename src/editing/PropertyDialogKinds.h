#pragma once

#include "base/CString.h"

// What the button of a dialog row opens, by the value's dialog kind.
enum class EPropertyDialog {
    kNone,
    kImageFile,   // a picture file, with a preview
    kImageArea,   // the image area over the tour window
    kLink,        // a scene or a web address
    kFont,        // the font dialog
    kScene,       // a scene
    kSoundFile,   // a sound file
    kWebPage,     // a web page file
    kSceneOrNone, // a panorama scene, or none
};

// The folder a file dialog starts in, which its choice then becomes.
enum class EDialogFolder {
    kNone,
    kImages,
    kSounds,
};

// One row of the dialog-kind table.
struct CPropertyDialogKind {
    EPropertyDialog opens = EPropertyDialog::kNone;
    // File dialogs: the filter's label string, the text after it, the
    // pattern and the title string.
    int filterLabelId = 0;
    const char* filterSuffix = "";
    const char* pattern = "";
    int titleId = 0;
    EDialogFolder folder = EDialogFolder::kNone;
    // False for the one dialog a read-only row does not open.
    bool opensWhenReadOnly = true;
    // Whether a click on the row's text opens the read-only edit box, in
    // which the text can be selected or cleared with Delete.
    bool selectableText = false;

    bool IsFileDialog() const { return pattern[0] != '\0'; }
};

// The table row of a dialog kind (1 to 9); kind 5 and unknown kinds open
// nothing.
const CPropertyDialogKind& PropertyDialogKindOf(int dialogKind);

// The filter of a file dialog kind: the label string followed by the
// suffix, then the pattern, each ended by a NUL character, and the NUL that
// ends the list. Empty for other kinds.
std::string PropertyFileFilter(const CPropertyDialogKind& kind);
