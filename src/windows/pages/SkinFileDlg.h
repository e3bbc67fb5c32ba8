#pragma once

#include "windows/common/PreviewFileDlg.h"

// The open dialog of skin files: the picture file dialog whose preview is
// the snapshot beside the selected skin file, in the folder named after it
// ("_PREVIEW.SKP", a JPEG picture). Constructed like the file dialog.
class CSkinFileDlg : public CPreviewFileDlg {
public:
    using CPreviewFileDlg::CPreviewFileDlg;

    CString GetPreviewPath() const override;
};
