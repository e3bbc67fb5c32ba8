/*
 * Holds the one presenter for the process in an atomic pointer, so threads can read it while
 * another replaces it. Whoever installs it must keep it alive while it may be used.
 */
#include "base/MessageBoxPresenter.h"

#include <atomic>

namespace {

std::atomic<CMessageBoxPresenter*> g_presenter{nullptr};

} // namespace

void SetMessageBoxPresenter(CMessageBoxPresenter* presenter)
{
    g_presenter.store(presenter);
}

CMessageBoxPresenter* GetMessageBoxPresenter()
{
    return g_presenter.load();
}
