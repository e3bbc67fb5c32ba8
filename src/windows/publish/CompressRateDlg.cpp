/*
 * Shows a picture beside a JPEG copy of itself and remakes that copy whenever the slider scrolls.
 * ShowQuality does the work both at opening and at each scroll: the slider's position goes into
 * the file, the file into the right pane, the position into the percentage. The settings are read
 * once, at opening, and written only by OnOK, so the slider can be tried without touching them.
 */
#include "windows/publish/CompressRateDlg.h"

#include "base/FileError.h"
#include "services/ResaveAsJpeg.h"
#include "services/TempFileName.h"
#include "tourproject/ProjectSettings.h"
#include "ui/SliderCtrl.h"
#include "windows/common/PlaceOverControl.h"
#include "windows/publish/PublishDialogIds.h"

#include <utility>

namespace {

constexpr int kLowestQuality = 1;
constexpr int kHighestQuality = 100;
constexpr int kQualityPage = 5;

} // namespace

CCompressRateDlg::CCompressRateDlg(CProjectSettings& settings, CString samplePicture, CWnd* parent)
    : CDialog(IDD_COMPRESS_RATE, parent),
      m_settings(settings),
      m_samplePicture(std::move(samplePicture))
{
}

CCompressRateDlg::~CCompressRateDlg() = default;

bool CCompressRateDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_sample.Create(this) && PlaceOverControl(m_sample, *this, IDC_QUALITY_SAMPLE_PLACE)) {
        m_sample.SetPicture(m_samplePicture);
    }
    if (m_preview.Create(this)) {
        PlaceOverControl(m_preview, *this, IDC_QUALITY_PREVIEW_PLACE);
    }
    // A drag in either pane scrolls the other with it.
    m_sample.SetOffsetHandler([this](int x, int y) { m_preview.SetOffset(x, y); });
    m_preview.SetOffsetHandler([this](int x, int y) { m_sample.SetOffset(x, y); });

    if (auto* slider = GetControl<CSliderCtrl>(IDC_QUALITY_SLIDER)) {
        slider->SetRange(kLowestQuality, kHighestQuality);
        slider->SetPageSize(kQualityPage);
        slider->SetPos(m_settings.compressRate);
    }
    try {
        // The file name is reserved before the first ShowQuality, which renders only if
        // m_rendering holds a file.
        m_rendering.emplace(GetTempFileNameQM());
    } catch (const FileError&) {
        // Without a file for it the right pane stays empty.
    }
    ShowQuality();
    return true;
}

void CCompressRateDlg::ShowQuality()
{
    const auto* slider = GetControl<CSliderCtrl>(IDC_QUALITY_SLIDER);
    if (!slider) {
        return;
    }
    const int quality = slider->GetPos();
    // The path is the same each time, so the file has to be rewritten before the pane is given it
    // again.
    if (m_rendering) {
        ResaveAsJpeg(m_samplePicture, m_rendering->GetPath(), quality);
        m_preview.SetPicture(m_rendering->GetPath());
    }
    CString percent;
    // The doubled sign prints one percent sign: quality 80 gives "80%".
    percent.Format("%d%%", quality);
    SetDlgItemText(IDC_QUALITY_PERCENT, percent);
}

void CCompressRateDlg::OnHScroll(int code, int pos, CWnd* bar)
{
    if (bar && bar == GetDlgItem(IDC_QUALITY_SLIDER)) {
        ShowQuality();
    }
}

void CCompressRateDlg::OnOK()
{
    if (const auto* slider = GetControl<CSliderCtrl>(IDC_QUALITY_SLIDER)) {
        m_settings.compressRate = slider->GetPos();
    }
    EndDialog(IDOK);
}

void CCompressRateDlg::OnDestroy()
{
    // Resetting drops the temporary file with the window, not with the dialog object; from here on
    // GetPreviewPath is empty.
    m_rendering.reset();
}
