#pragma once

// The two runs of the end-to-end test. Run 1 makes a tour from a shipped
// skin and the samples and saves it; run 2 opens it from the recent list,
// compares it with what run 1 meant, previews and publishes it.
namespace e2e {

class CScriptBuilder;

void AddRunOneSteps(CScriptBuilder& script);
void AddRunTwoSteps(CScriptBuilder& script);

} // namespace e2e
