/*
 * Runs the real application with a step script beside it and turns the script's verdict into the
 * exit code. InitInstance adds the steps and starts the script before the application's own
 * start-up, so the script is already going while that start-up runs. Toolkit assertions are sent
 * to the same script as failures.
 */
#include "tests/e2e/EndToEndApp.h"

#include "tests/e2e/Runs.h"
#include "tests/e2e/ScriptActions.h"

#include <wx/app.h>

#include <chrono>

namespace e2e {

namespace {

CEndToEndApp* Running()
{
    // Null while no application object of this class is set, so FailOnAssert checks before it
    // reports.
    return dynamic_cast<CEndToEndApp*>(wxApp::GetInstance());
}

void FailOnAssert(const wxString& file, int line, const wxString& function, const wxString& condition,
                  const wxString& message)
{
    const std::string where = file.utf8_string() + ":" + std::to_string(line) + " in " + function.utf8_string();
    const std::string what =
        "toolkit assertion at " + where + ": " + condition.utf8_string() + " " + message.utf8_string();
    if (CEndToEndApp* app = Running())
        app->Script().Fail(what);
}

} // namespace

CEndToEndApp::CEndToEndApp(int run, std::string screenshotFolder)
    : m_run(run),
      m_script(std::make_unique<CStepScript>("run" + std::to_string(run), std::move(screenshotFolder),
                                             std::chrono::seconds(240)))
{
}

bool CEndToEndApp::InitInstance()
{
    wxSetAssertHandler(&FailOnAssert);
    CScriptBuilder builder(*m_script, *this);
    if (m_run == 1)
        AddRunOneSteps(builder);
    else
        AddRunTwoSteps(builder);
    m_script->Start();
    if (!CTourEditorApp::InitInstance()) {
        // A failed start-up never reaches OnRun, so the script is concluded here.
        m_script->Conclude();
        return false;
    }
    return true;
}

int CEndToEndApp::OnRun()
{
    const int code = CTourEditorApp::OnRun();
    const bool passed = m_script->Conclude();
    return passed ? code : 1;
}

} // namespace e2e
