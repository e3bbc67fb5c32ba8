#pragma once

#include "base/CString.h"

struct CProjectSettings;
class CTourProject;

// The state of the publish page's controls, apart from their windows: which
// target radio is checked, the output page, the five check boxes and which
// controls are enabled. The page reads its controls into one, lets it follow
// the record or a click, and writes it back; a state the rules leave alone
// stays as it was read (switching to e-mail keeps the local controls as the
// radio before left them).
struct CPublishPageControls {
    enum ETarget { kNone = -1, kLocal = 0, kEmail = 1, kFtp = 2 };

    ETarget target = kNone;    // radios 1184, 1182, 1183
    CString outputPagePath;    // 1197
    bool compressed = false;   // 1196
    bool encrypt = false;      // 1186
    bool autorun = false;      // 1181
    bool openFolder = false;   // 1185
    bool customApplet = false; // 1203

    bool compressEnabled = false;      // 1196
    bool qualityEnabled = false;       // 1198, the quality dialog's button
    bool popupEnabled = false;         // 1019, the pop-up options' button
    bool localSettingsEnabled = false; // 1195
    bool ftpSettingsEnabled = false;   // 1200
    bool autorunEnabled = false;       // 1181
    bool openFolderEnabled = false;    // 1185
    bool outputPathEnabled = false;    // 1197

    // Fills the controls from the record. The compressed box is enabled only
    // when the project has a BMP scene to show the quality on; a compressed
    // flag still checks it and enables the quality button.
    void Update(const CProjectSettings& settings, bool hasSamplePicture);
    // Copies the controls into the record: the check boxes, the output page
    // and the active output (FTP when its radio is checked, else e-mail when
    // that one is, else local).
    void Save(CProjectSettings& settings) const;

    // The local radio enables the local controls and disables the FTP
    // settings button; the FTP radio does the opposite; the e-mail radio
    // changes nothing.
    void ChooseLocal() { EnableLocal(true); }
    void ChooseFtp() { EnableLocal(false); }
    // The compressed box enables the quality button while checked, the
    // custom-applet box the pop-up options' button.
    void CompressClicked() { qualityEnabled = compressed; }
    void CustomAppletClicked() { popupEnabled = customApplet; }

private:
    void EnableLocal(bool local);
};

// The FTP address label (1199): "ftp://" + host, then "/" + folder and
// "/" + file name where they are not empty; empty when the host is.
CString FtpAddressText(const CProjectSettings& settings);

// The page an FTP publication writes (label 1237 of the FTP dialog): the
// file name with ".html" appended unless it already ends in it.
CString FtpPageName(const CString& fileName);

// The picture the quality dialog shows: the path, as the project holds it,
// of the first scene whose picture is a BMP file (the extension compared
// ignoring case); empty when there is none.
CString FindSamplePicture(const CTourProject& project);

// A local publication needs a full output page path: true for an empty or
// relative one, which the page refuses.
bool IsRefusedOutputPagePath(const CString& path);
