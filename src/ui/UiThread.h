#pragma once

#include <wx/app.h>
#include <wx/thread.h>

#include <future>
#include <memory>
#include <optional>
#include <type_traits>

// Runs `work` on the user-interface thread and returns its result: at once
// when called there, else queued to the application (CallAfter) while the
// calling thread waits. Returns nothing when the work can never run: no
// application, or the application went away before it ran the work.
template <typename Work>
auto CallOnUiThread(Work work) -> std::optional<std::invoke_result_t<Work>>
{
    using Result = std::invoke_result_t<Work>;
    if (wxIsMainThread())
        return work();
    wxAppConsole* app = wxAppConsole::GetInstance();
    if (!app)
        return std::nullopt;
    // The task sits in a shared_ptr so that a queued call the application
    // drops unrun destroys it, which breaks the promise and wakes the caller.
    auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
    std::future<Result> result = task->get_future();
    app->CallAfter([task] { (*task)(); });
    try {
        return result.get();
    } catch (const std::future_error&) {
        return std::nullopt;
    }
}
