#pragma once

#include "engine/scene/Module.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zelmo {

enum class HttpMethod { Get, Post, Patch };

/// Besides "Host" and "Content-Length", exactly the headers given here are sent. There are no cookies and
/// no cache, and redirections are not followed.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url{}; ///< https, or http to this machine
    std::vector<std::pair<std::string, std::string>> headers{};
    std::string body{};                    ///< raw bytes, sent with any method
    float connectTimeout = 5;              ///< real seconds
    float timeout = 10;                    ///< real seconds for the whole request
    std::size_t maxReplyBytes = 16U << 20; ///< a longer reply fails

    /// Adds a header, or replaces the one of that name in whatever case it is written.
    void SetHeader(std::string name, std::string value);
};

enum class HttpOutcome {
    Finished,          ///< a whole reply arrived, with whatever status
    NotAllowed,        ///< never sent: a bad or insecure address, or a bad header
    NoSuchHost,        ///< the host's name could not be resolved
    ConnectionRefused, ///< nobody listens there, or there is no route
    ConnectTimedOut,   ///< nobody took the connection in time
    TimedOut,          ///< the server took the connection, and no whole reply came in time
    Aborted,
    Failed, ///< anything else: a bad certificate, a broken connection, a reply that is too long
};

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::Failed;
    int status = 0;
    std::string body{};
    std::string error{}; ///< why it did not finish; never quotes the address or a header

    bool Finished() const { return outcome == HttpOutcome::Finished; }
    bool Succeeded() const { return Finished() && status >= 200 && status < 300; }
};

/// A request that was sent. Dropping this handle does not stop it.
class HttpCall {
public:
    bool IsDone() const { return state->done; }

    /// Meaningful once the call is done.
    const HttpResponse& Response() const { return state->response; }

    /// Ends the call in the next frame, as `Aborted`.
    void Abort() { state->aborted = true; }

private:
    friend class Http;

    struct State {
        HttpResponse response;
        bool done = false;
        bool aborted = false;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

/// The HTTP client. Transfers advance once a frame and never block.
class Http final : public Module<Http> {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    Http();
    ~Http();

    /// The callback runs once, on the main thread, at the start of a later frame; not at all if the app
    /// quits first. It may outlive its sender, so it should hold a `Ref` or a shared pointer.
    static HttpCall Send(HttpRequest request, Callback callback = {});

    /// How many calls are not done yet.
    static int Pending();

    /// Blocks until a call is ready to be completed by the next frame, at most for `limit`, and says
    /// whether one is. For programs whose frames do not take real time.
    static bool Wait(std::chrono::milliseconds limit);

    /// Multiplies the time-outs of later requests, so that a test need not sit them out.
    static void SetTimeoutScale(float scale);

    /// Advances the transfers and completes those that have ended.
    void Poll();

private:
    struct Running;

    bool Advance();

    void* multi; ///< the transfer library's set of transfers
    std::vector<std::unique_ptr<Running>> running;
    float timeoutScale = 1;
};

} // namespace zelmo
