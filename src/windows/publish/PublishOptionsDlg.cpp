#include "windows/publish/PublishOptionsDlg.h"

#include "windows/publish/PublishDialogIds.h"

CPublishOptionsDlg::CPublishOptionsDlg(CDocumentContext& context, CWnd* parent)
    : CDialog(IDD_PUBLISH_OPTIONS, parent),
      m_context(context)
{
}
