#pragma once

// The program of the end-to-end test: the real application, started as the
// installed program starts (language library, installation check, wizard),
// with the step script of one run going on inside its event loop. A
// toolkit assertion fails the run.
#include "tests/e2e/StepScript.h"

#include "windows/shell/TourEditorApp.h"

#include <memory>
#include <string>

namespace e2e {

class CEndToEndApp : public CTourEditorApp {
public:
    // Run 1 or 2; screenshots go to `screenshotFolder`.
    CEndToEndApp(int run, std::string screenshotFolder);

    bool InitInstance() override;
    // The program's own loop, then the script's verdict: 1 unless every
    // step was done.
    int OnRun() override;

    CStepScript& Script() { return *m_script; }

private:
    int m_run;
    std::unique_ptr<CStepScript> m_script;
};

} // namespace e2e
