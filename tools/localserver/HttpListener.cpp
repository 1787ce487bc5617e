/*
 * Accepts connections on the loopback address and passes each request to the handler. A
 * reservation socket, bound but not listening, holds the port for the listener's whole life, while
 * Open and Close create and destroy a Server bound beside it. In that Server a worker thread takes
 * one connection, Answer reads the body and calls the handler, and the reply goes back or the
 * connection is dropped.
 */
#include "localserver/HttpListener.h"

#include "localserver/Encoding.h"

#include <httplib.h>
#include <poll.h>

namespace zelmo::localserver {
namespace {

constexpr const char* Loopback = "127.0.0.1";
// A handler that waits keeps its worker, so with twelve requests held a further connection is not
// served until one of them ends.
constexpr std::size_t WorkerCount = 12;
constexpr std::int64_t LargestBody = 16 << 20;
constexpr time_t SocketTimeoutSeconds = 3;

// On Linux two sockets can share a port if both set this option and neither listens yet. That lets
// the server bind beside the reservation, so both must set it.
void AllowRebinding(int socket)
{
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

std::runtime_error PortTaken(int port)
{
    return std::runtime_error("cannot listen on port " + std::to_string(port) +
                              ": is a server running already?");
}

/// Binds the socket without listening, and returns its port or -1.
int Reserve(int socket, int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);

    AllowRebinding(socket);
    // For port 0 the system picks a port at bind, and getsockname writes it into the address, from
    // which it is returned.
    if (bind(socket, generic, size) != 0 || getsockname(socket, generic, &size) != 0)
        return -1;
    return ntohs(address.sin_port);
}

std::optional<std::string> ReadBody(httplib::Stream& stream, const httplib::Request& head)
{
    // A missing or unreadable length counts as 0 and gives an empty body. A length out of range,
    // or a client that stops sending early, gives nothing, and Answer then drops the connection.
    const std::int64_t length = WholeNumber(head.get_header_value("Content-Length")).value_or(0);
    if (length < 0 || length > LargestBody)
        return std::nullopt;

    std::string body(length, '\0');
    for (std::size_t filled = 0; filled < body.size();) {
        const ssize_t count = stream.read(body.data() + filled, body.size() - filled);
        if (count <= 0)
            return std::nullopt;
        filled += count;
    }
    return body;
}

Request MakeRequest(const httplib::Request& head, std::string body)
{
    Request request{head.method,
                    Split(head.target, '?').front(),
                    {head.headers.begin(), head.headers.end()},
                    std::move(body)};
    for (const char* addedByTheLibrary : {"REMOTE_ADDR", "REMOTE_PORT", "LOCAL_ADDR", "LOCAL_PORT"})
        request.headers.erase(addedByTheLibrary);
    return request;
}

// Asks without waiting. POLLRDHUP reports a client that has closed its sending side, and poll
// reports errors and full hang-ups unasked.
bool HasHungUp(int socket)
{
    pollfd watch{.fd = socket, .events = POLLRDHUP, .revents = 0};
    return poll(&watch, 1, 0) > 0;
}

} // namespace

/// The library's server with each connection in our own hands. Left to itself it would skip the body of a
/// GET, unpack gzip unseen, and never let a connection be dropped.
class HttpListener::Server final : public httplib::Server {
public:
    explicit Server(const HttpListener::Handler& handler) : handler(handler)
    {
        new_task_queue = [] { return new httplib::ThreadPool(WorkerCount); };
        set_socket_options(AllowRebinding);
        set_tcp_nodelay(true);
        // This handler runs before the library reads a body or looks for a route, and Handled
        // keeps it from doing either.
        set_pre_routing_handler([this](const httplib::Request& head, httplib::Response& response) {
            Answer(head, response);
            return HandlerResponse::Handled;
        });
    }

    bool Bind(int port)
    {
        // Listening again widens the library's backlog of five.
        return bind_to_port(Loopback, port) && ::listen(svr_sock_, SOMAXCONN) == 0;
    }

private:
    bool process_and_close_socket(socket_t socket) override
    {
        const auto serve = [this](httplib::Stream& stream) {
            // The library's callback does not receive the stream. It runs on this same thread, so
            // a thread-local pointer can carry the stream to Answer.
            connection = &stream;
            bool closedByClient = false;
            return process_request(stream, true, closedByClient, nullptr);
        };
        const bool served = httplib::detail::process_client_socket(socket, SocketTimeoutSeconds, 0,
                                                                   SocketTimeoutSeconds, 0, serve);
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return served;
    }

    void Answer(const httplib::Request& head, httplib::Response& response)
    {
        const int socket = connection->socket();
        // Stopping the server invalidates its socket, so a handler that waits on this condition
        // also ends when the listener closes.
        const auto stillWanted = [&] { return svr_sock_ != INVALID_SOCKET && !HasHungUp(socket); };

        auto body = ReadBody(*connection, head);
        const Reply reply = body ? handler(MakeRequest(head, std::move(*body)), stillWanted) : Reply{};
        if (reply.status == 0) {
            // The library still tries to write a response after this returns; with the socket shut
            // down, none of it reaches the client.
            shutdown(socket, SHUT_RDWR);
            return;
        }
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
    }

    static inline thread_local httplib::Stream* connection = nullptr;
    const HttpListener::Handler& handler;
};

HttpListener::HttpListener(int wantedPort, Handler handler)
    : handler(std::move(handler)), reservation(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)),
      port(Reserve(reservation, wantedPort))
{
    if (port < 0) {
        // A constructor that throws gets no destructor call, so the socket is closed by hand.
        close(reservation);
        throw PortTaken(wantedPort);
    }
}

HttpListener::~HttpListener()
{
    Close();
    close(reservation);
}

void HttpListener::Open()
{
    if (server)
        return;

    // The server becomes a member only once it is bound, so a failed Open leaves the listener
    // closed and can be tried again. The thread uses the member, which is therefore set first.
    auto bound = std::make_unique<Server>(handler);
    if (!bound->Bind(port))
        throw PortTaken(port);
    server = std::move(bound);
    acceptor = std::thread([this] { server->listen_after_bind(); });

    // The library ignores a stop that comes before it runs.
    while (!server->is_running())
        std::this_thread::yield();
}

void HttpListener::Close()
{
    if (!server)
        return;

    server->stop();
    // The accept loop returns only after its workers have finished, so the join waits for running
    // handlers too. A handler must not call Close, since it would wait for itself.
    acceptor.join();
    server.reset();
}

} // namespace zelmo::localserver
