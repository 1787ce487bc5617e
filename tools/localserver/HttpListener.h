#pragma once

#include "localserver/Exchange.h"

#include <functional>
#include <memory>
#include <thread>

namespace zelmo::localserver {

/// HTTP on a loopback port, one request to a connection. The port stays ours while the listener is closed,
/// and connections to it are then refused.
class HttpListener {
public:
    /// Whether anybody still waits for the reply: the client has not hung up and the listener is open.
    using StillWanted = std::function<bool()>;
    /// Called on several threads at once.
    using Handler = std::function<Reply(const Request&, const StillWanted&)>;

    /// Port 0 takes a free one. Throws `std::runtime_error` when the port is taken.
    HttpListener(int port, Handler handler);
    ~HttpListener();

    void Open();
    /// Returns when the last handler has.
    void Close();
    int Port() const { return port; }

private:
    class Server;

    Handler handler;
    int reservation;
    int port;
    std::unique_ptr<Server> server;
    std::thread acceptor;
};

} // namespace zelmo::localserver
