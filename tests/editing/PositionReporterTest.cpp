/*
 * Reports one position through the listener interface and compares the text that reaches a
 * recording main window, then reports again with no window at all.
 */
#include "editing/PositionReporter.h"

#include "res/ResourceLibrary.h"
#include "services/MainWindowServices.h"

#include <gtest/gtest.h>

namespace {

class CStatusBar : public CMainWindowServices {
public:
    CWnd* GetMainWindow() override { return nullptr; }
    int GetExtraWidth() const override { return 0; }
    int GetExtraHeight() const override { return 0; }
    void SetStatusText(const CString& value) override { text = value.str(); }
    std::string text;
};

} // namespace

TEST(PositionReporter, TheViewValuesGoToTheStatusBarWithTheirLabels)
{
    // Loaded before the report, since the expected labels are English, and taken out again at the
    // end so that it does not stay set for later tests.
    SetResourceModule(CResourceLibrary::Load(QM_LANGUAGE_DIR "/English.lang"));
    CStatusBar status;
    CPositionReporter reporter(&status);
    CPositionListener& listener = reporter;
    listener.ReportPosition(-35, 12, 90);
    EXPECT_EQ(status.text, "Pan:-35,Tilt:12,FOV:90");
    SetResourceModule(nullptr);

    CPositionReporter(nullptr).ReportPosition(1, 2, 3); // nothing to write to
}
