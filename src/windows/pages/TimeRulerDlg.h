#pragma once

#include "windows/common/PaneDialog.h"
#include "windows/pages/TimeRuler.h"

// The dialog of the tour-path page's time ruler (template 292): places the
// ruler over its control 1227, 1200 pixels wider than the control to begin
// with.
class CTimeRulerDlg : public CPaneDialog {
public:
    static constexpr int kExtraWidth = 1200;

    CTimeRulerDlg();

    CTimeRuler& GetRuler() { return m_ruler; }
    void SetRulerWidth(int width) { m_ruler.SetRulerWidth(width); }

protected:
    bool OnInitDialog() override;
    void OnSize(int type, int cx, int cy) override;

private:
    CTimeRuler m_ruler;
};
