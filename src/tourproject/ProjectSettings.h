#pragma once

#include "base/CString.h"
#include "base/Color.h"

// The publish options of the project in memory: one field per element of the
// project file's PublishOption, which the project reader fills and the writer
// stores. Colours are red | green << 8 | blue << 16.
struct CProjectSettings {
    int activeFormat = 0;   // ActiveFormat
    int activeOutput = 0;   // ActiveOutput
    CString outputPagePath; // Local/OutputPath: the full path of the published page

    CString ftpFileName;   // Ftp/FileName
    CString ftpHost;       // Ftp/Host
    CString ftpPort;       // Ftp/Port
    CString ftpUser;       // Ftp/UserID
    CString ftpPassword;   // Ftp/Password
    CString ftpFolder;     // Ftp/Directory
    bool useProxy = false; // Ftp/UseProxy
    CString proxyHost;     // Ftp/ProxyHost
    CString proxyPort;     // Ftp/ProxyPort

    CString emailFileName; // Email/FileName
    CString emailHost;     // Email/Host
    CString emailPort;     // Email/Port
    CString emailUser;     // Email/UserID
    CString emailPassword; // Email/Password
    CString emailUserName; // Email/UserName
    CString emailAddress;  // Email/EmailAddress

    bool compressed = false;   // Compressed
    int compressRate = 0;      // CompressRate, cut to a whole number
    bool encrypt = false;      // Encrypt
    bool autorun = false;      // Autorun
    bool openFolder = false;   // OpenDir
    bool customApplet = false; // CustApplet

    COLORREF borderColor = 0;     // AppletOption/BorderColor
    COLORREF borderDragColor = 0; // AppletOption/BorderDragColor
    COLORREF titleColor = 0;      // AppletOption/TitleColor
    COLORREF titleDragColor = 0;  // AppletOption/TitleDragColor
    CString closeButtonImage;     // AppletOption/CloseButtonImage
    CString closeButtonMOImage;   // AppletOption/CloseButtonMOImage
    CString closeButtonMDImage;   // AppletOption/CloseButtonMDImage
};
