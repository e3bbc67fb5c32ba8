#pragma once

#include "base/CString.h"

#include <optional>

// What the two HTML pages of a tour show, gathered from the project and the
// names that the earlier steps published. Texts are unescaped here; the page
// builders escape each for the place it goes to.
struct CHtmlPageValues {
    CString title;
    int width = 0;
    int height = 0;
    int background[3] = {0, 0, 0};
    CString waitingImage; // published name; empty leaves the parameter out
    int progressColor[3] = {0, 0, 0};
    int progressBounds[4] = {0, 0, 0, 0};
    CString helpImage; // published name; empty leaves the help script out
    int helpWidth = 0;
    int helpHeight = 0;
    bool popupWindow = false; // CustApplet
    bool preview = false;
    CString borderColor; // six hexadecimal digits
    CString borderDragColor;
    CString titleColor;
    CString titleDragColor;
    // A close-button picture: nothing writes no line, an empty name the bare
    // declaration, a name the declaration with that name.
    std::optional<CString> closeDown;
    std::optional<CString> closeUp;
    std::optional<CString> closeOver;
    CString baseName;
    CString viewerPageName;
    CString configName;
    CString archiveName;
    int archiveItemCount = 0;
};

// The link that opens the viewer page: in the frameless pop-up window, in a
// new browser window, or (a preview) in the same one.
CString BuildViewerLink(const CHtmlPageValues& values);

// The launcher page and the viewer page, lines ended by CR LF.
CString BuildLauncherPage(const CHtmlPageValues& values);
CString BuildViewerPage(const CHtmlPageValues& values);
