#pragma once

#include "base/CString.h"

// What the user chose in the new-project wizard.
struct CNewProjectChoice {
    enum class EWay {
        None,        // cancelled, or the exit button
        NewFromSkin, // a new project at projectPath from the skin at skinPath
        OpenExisting // the project file at projectPath
    };

    EWay way = EWay::None;
    bool exitRequested = false;
    // New from skin: the skin file, empty for the blank skin.
    CString skinPath;
    CString projectPath;
};
