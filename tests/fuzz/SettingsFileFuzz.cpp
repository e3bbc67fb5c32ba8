// A settings file ("config.xml") of any bytes edited by the recent-files
// list: the edit goes through or its box is shown, and it never throws.
#include "tests/fuzz/FuzzSupport.h"

#include "base/ScopedMessageBoxPresenter.h"
#include "projectfiles/RecentFiles.h"
#include "services/ScriptedMessageBoxPresenter.h"
#include "tests/support/ScratchFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzUseEnglishLibrary();
    static CScriptedMessageBoxPresenter presenter;
    static const CScopedMessageBoxPresenter scope(presenter);
    presenter.ClearBoxes();
    const ScratchFolder folder;
    const std::string config = folder.Write("config.xml", FuzzText(data, size));
    AddRecentFile(CString(folder / "tours/harbour.vtp"), CString(config));
    return 0;
}
