#include "windows/publish/CompressRateDlg.h"

#include "windows/publish/PublishDialogIds.h"

#include <utility>

CCompressRateDlg::CCompressRateDlg(CProjectSettings& settings, CString samplePicture, CWnd* parent)
    : CDialog(IDD_COMPRESS_RATE, parent),
      m_settings(settings),
      m_samplePicture(std::move(samplePicture))
{
}
