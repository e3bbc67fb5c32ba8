#pragma once

#include "base/CString.h"
#include "services/TempFile.h"
#include "ui/Dialog.h"
#include "windows/common/DragImagePane.h"

#include <optional>

struct CProjectSettings;

// The picture quality dialog (template 211): the sample picture beside its
// JPEG rendering at the slider's quality, the two dragged together; OK
// stores the quality in the project's publish options. The rendering is one
// temporary file, written again at every move of the slider and deleted
// when the dialog's window goes.
class CCompressRateDlg : public CDialog {
public:
    // samplePicture: a picture file that loads as a display picture.
    CCompressRateDlg(CProjectSettings& settings, CString samplePicture, CWnd* parent = nullptr);
    ~CCompressRateDlg() override;

    CDragImagePane& GetSamplePane() { return m_sample; }
    CDragImagePane& GetPreviewPane() { return m_preview; }
    // The rendering's file while the window exists; empty when none could
    // be made.
    CString GetPreviewPath() const { return m_rendering ? m_rendering->GetPath() : CString(); }

    void OnOK() override;

protected:
    bool OnInitDialog() override;
    void OnHScroll(int code, int pos, CWnd* bar) override;
    void OnDestroy() override;

private:
    // The sample at the slider's quality into the rendering's file, shown in
    // the right pane, and the quality as a percentage.
    void ShowQuality();

    CProjectSettings& m_settings;
    CString m_samplePicture;
    CDragImagePane m_sample;
    CDragImagePane m_preview;
    std::optional<CTempFile> m_rendering;
};
