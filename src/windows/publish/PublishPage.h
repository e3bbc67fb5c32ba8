#pragma once

#include "base/CString.h"
#include "ui/BitmapButton.h"
#include "ui/ToolTipCtrl.h"
#include "windows/common/CaptionLabel.h"
#include "windows/pages/DocumentPage.h"

#include <array>

struct CPublishPageControls;
struct CProjectSettings;

// The publish page (template 206): the target of a publication (local
// folder, e-mail, FTP server) with its settings, the picture and pop-up
// options, and the publish button. Its controls mirror the project's publish
// options between UpdateControls and SaveControls; the dialogs it opens edit
// the options directly.
class CPublishPage : public CDocumentPage {
public:
    explicit CPublishPage(CDocumentContext& context);

    // The tree gets its item and takes the extra width, the notes beside it
    // move along; captions, bitmap buttons and tips; then UpdateControls.
    bool OnInitDialog() override;

    // Fills the page from the publish options; the first BMP scene becomes
    // the quality dialog's sample picture.
    void UpdateControls();
    // Copies the page into the publish options.
    void SaveControls();
    // The FTP address of the options in label 1199.
    void ShowFtpAddress();

    // The quality dialog's picture, as the project holds its path; empty
    // when the project has no BMP scene.
    const CString& GetSamplePicture() const { return m_samplePicture; }

private:
    void OnPublish();
    void OnOutputSettings();
    void OnOptions();
    void OnCompressRate();
    void OnCompressCheck();
    void OnCustomAppletCheck();
    void OnRadioLocal();
    void OnRadioEmail() {}
    void OnRadioFtp();
    // The local target's page: a save dialog in the output folder.
    void ChooseOutputPage();

    CProjectSettings& Settings() const;
    CPublishPageControls ReadControls() const;
    void WriteControls(const CPublishPageControls& controls);

    CToolTipCtrl m_tips;
    std::array<CCaptionLabel, 2> m_captions;
    CBitmapButton m_localSettings;
    CBitmapButton m_ftpSettings;
    CBitmapButton m_quality;
    CBitmapButton m_popupOptions;
    CBitmapButton m_publish;
    CString m_samplePicture;
};
