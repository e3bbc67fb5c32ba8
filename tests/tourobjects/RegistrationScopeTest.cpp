#include "TourTestSupport.h"

#include "base/ScopedMessageBoxPresenter.h"
#include "props/CurrentPropertyPanel.h"
#include "services/ApplicationServices.h"
#include "services/ScriptedMessageBoxPresenter.h"
#include "tourobjects/TourObjectServices.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A main window of no size.
class CMainWindowDouble : public CMainWindowServices {
public:
    CWnd* GetMainWindow() override { return nullptr; }
    int GetExtraWidth() const override { return 0; }
    int GetExtraHeight() const override { return 0; }
    void SetStatusText(const CString&) override {}
};

// One registration of the model libraries: its scoped form, a double of
// what it registers and the Get of the pair.
template <class Scope, class Double, auto Get>
struct CRegistration {
    using ScopeType = Scope;
    using DoubleType = Double;
    static auto Registered() { return Get(); }
};

using CRegistrations =
    ::testing::Types<CRegistration<CScopedMessageBoxPresenter, CScriptedMessageBoxPresenter, &GetMessageBoxPresenter>,
                     CRegistration<CScopedMainWindowServices, CMainWindowDouble, &GetMainWindowServices>,
                     CRegistration<CScopedCurrentPropertyPanel, tourtest::CPanelDouble, &GetCurrentPropertyPanel>,
                     CRegistration<CScopedMapPropertyPanel, tourtest::CPanelDouble, &GetMapPropertyPanel>,
                     CRegistration<CScopedHotspotPropertyPanel, tourtest::CPanelDouble, &GetHotspotPropertyPanel>,
                     CRegistration<CScopedTourPathEditor, tourtest::CTourPathEditorDouble, &GetTourPathEditor>,
                     CRegistration<CScopedHotspotEditor, tourtest::CHotspotEditorDouble, &GetHotspotEditor>>;

// The test names, in the order of CRegistrations.
struct CRegistrationNames {
    template <class R>
    static std::string GetName(int index)
    {
        static const char* const names[] = {"MessageBoxPresenter", "MainWindowServices",   "CurrentPropertyPanel",
                                            "MapPropertyPanel",    "HotspotPropertyPanel", "TourPathEditor",
                                            "HotspotEditor"};
        return names[index];
    }
};

template <class R>
class RegistrationScope : public ::testing::Test {
};
TYPED_TEST_SUITE(RegistrationScope, CRegistrations, CRegistrationNames);

} // namespace

// Each scoped form registers through its own pair: what it registers is
// what that Get answers, and nothing is left once the scope ends, the
// outer registration coming back after a nested one.
TYPED_TEST(RegistrationScope, ARegistrationMadeInAScopeIsGoneAfterIt)
{
    using Scope = typename TypeParam::ScopeType;
    ASSERT_EQ(TypeParam::Registered(), nullptr);
    {
        typename TypeParam::DoubleType outer;
        Scope outerScope(outer);
        EXPECT_EQ(TypeParam::Registered(), &outer);
        {
            typename TypeParam::DoubleType inner;
            Scope innerScope(inner);
            EXPECT_EQ(TypeParam::Registered(), &inner);
        }
        EXPECT_EQ(TypeParam::Registered(), &outer);
    }
    EXPECT_EQ(TypeParam::Registered(), nullptr);
}
