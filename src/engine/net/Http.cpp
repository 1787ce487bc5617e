/*
 * Runs HTTP requests side by side on one libcurl multi handle. `Send` lists a `Running` and
 * returns a handle that shares its state; `Poll` advances the transfers, takes out the calls that
 * finished or were aborted, and completes them. `Wait` advances them too but completes none,
 * leaving that to the next `Poll`.
 */
#include "engine/net/Http.h"

#include "engine/net/backend/HttpTransfer.h"

#include <strings.h>

#include <algorithm>

namespace zelmo {

struct Http::Running {
    Running(CURLM* transfers, HttpRequest request, Callback onDone)
        : transfer(transfers, std::move(request)), callback(std::move(onDone))
    {
    }

    bool HasEnded() const { return transfer.HasEnded() || call.state->aborted; }

    void Complete()
    {
        HttpCall::State& state = *call.state;
        // An abort wins even if the transfer has finished in the meantime.
        if (state.aborted)
            state.response = {.outcome = HttpOutcome::Aborted, .error = "The request was aborted"};
        else
            state.response = transfer.TakeResponse();
        // Set before the callback runs, so that a handle used inside it already reads as done.
        state.done = true;
        if (callback)
            callback(state.response);
    }

    HttpTransfer transfer;
    Callback callback;
    HttpCall call;
};

void HttpRequest::SetHeader(std::string name, std::string value)
{
    const auto same = std::ranges::find_if(
        headers, [&](const auto& header) { return strcasecmp(header.first.c_str(), name.c_str()) == 0; });
    if (same == headers.end())
        headers.emplace_back(std::move(name), std::move(value));
    else
        *same = {std::move(name), std::move(value)};
}

Http::Http()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
}

Http::~Http()
{
    // The transfers were made with the multi handle, so they go before it does. Their callbacks do
    // not run.
    running.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

HttpCall Http::Send(HttpRequest request, Callback callback)
{
    Http& http = Current();
    // Scaled once on sending, so a later change of scale leaves this request alone.
    request.connectTimeout *= http.timeoutScale;
    request.timeout *= http.timeoutScale;
    http.running.push_back(std::make_unique<Running>(http.multi, std::move(request), std::move(callback)));
    return http.running.back()->call;
}

int Http::Pending()
{
    return static_cast<int>(Current().running.size());
}

bool Http::Wait(std::chrono::milliseconds limit)
{
    using Clock = std::chrono::steady_clock;
    Http& http = Current();
    const Clock::time_point deadline = Clock::now() + limit;
    while (!http.Advance()) {
        // Rounded up, so that 0.4 ms left still counts as 1 and not as time run out.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (http.running.empty() || left.count() <= 0)
            return false;
        curl_multi_poll(http.multi, nullptr, 0, static_cast<int>(left.count()), nullptr);
    }
    return true;
}

void Http::SetTimeoutScale(float scale)
{
    Current().timeoutScale = scale;
}

void Http::Poll()
{
    if (!Advance())
        return;
    // A callback may send again, so the calls that ended leave the list before any is completed.
    std::vector<std::unique_ptr<Running>> ended;
    for (auto& call : running) {
        // Moving leaves a null entry behind, which the erase below removes.
        if (call->HasEnded())
            ended.push_back(std::move(call));
    }
    std::erase(running, nullptr);
    for (const auto& call : ended)
        call->Complete();
}

/// Returns whether any call has ended.
bool Http::Advance()
{
    if (running.empty())
        return false;
    HttpTransfer::AdvanceAll(multi);
    return std::ranges::any_of(running, &Running::HasEnded);
}

} // namespace zelmo
