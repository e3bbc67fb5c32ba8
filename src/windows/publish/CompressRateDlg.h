#pragma once

#include "base/CString.h"
#include "ui/Dialog.h"

struct CProjectSettings;

// The picture quality dialog (template 211): the sample picture beside its
// JPEG rendering at the slider's quality; OK stores the quality in the
// project's publish options.
class CCompressRateDlg : public CDialog {
public:
    // samplePicture: a picture file that loads as a display picture.
    CCompressRateDlg(CProjectSettings& settings, CString samplePicture, CWnd* parent = nullptr);

private:
    CProjectSettings& m_settings;
    CString m_samplePicture;
};
