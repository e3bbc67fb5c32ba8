#pragma once

#include "base/CString.h"

// The folders beside the program that the application starts with.
struct CProgramFolders {
    CString program;
    CString skin;
    CString project;
    CString image;
    CString sound;
    CString output;
    CString helpFile;
    CString language;

    // Every folder from the folder that holds the executable.
    static CProgramFolders FromProgramFolder(const CString& programFolder);
    // The folder of the running executable.
    static CString RunningProgramFolder();
};

// The installation is complete when, checked in this order, "config.xml"
// exists in the program folder and so do the folders "samples", "output",
// "resources" and "skin".
bool CheckInstallation(const CString& programFolder);

// The main window's title: the program's display name (string 62775) alone
// for an empty name, else the display name, "-" and the name.
CString MakeWindowTitle(const CString& name);
