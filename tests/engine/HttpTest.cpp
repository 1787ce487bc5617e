#include "engine/net/Http.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <thread>

namespace zelmo {
namespace {

using namespace std::literals;

/// A bare socket on loopback, so that a test sees and sends exact bytes. It is silent until told to answer.
class Peer {
public:
    Peer()
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        host = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }

    ~Peer()
    {
        for (const int waiting : queued)
            if (waiting >= 0)
                close(waiting);
        shutdown(listener, SHUT_RDWR);
        if (thread.joinable())
            thread.join();
        close(listener);
    }

    void Listen() { listen(listener, 1); }

    /// Takes no more connections, as a server that is swamped: the system drops what comes after these.
    void ListenAndFillTheQueue()
    {
        listen(listener, 0);
        sockaddr_in address{};
        socklen_t size = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        for (int& waiting : queued) {
            waiting = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            connect(waiting, reinterpret_cast<sockaddr*>(&address), size);
        }
    }

    /// Reads up to `requestEnd` and sends the reply, then `endless` for as long as it is taken.
    void Answer(std::string requestEnd, std::string reply, std::string endless = "")
    {
        Listen();
        thread = std::thread([=, this] {
            const int connection = accept(listener, nullptr, nullptr);
            for (char byte; !request.ends_with(requestEnd) && recv(connection, &byte, 1, 0) == 1;)
                request += byte;
            send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
            while (send(connection, endless.data(), endless.size(), MSG_NOSIGNAL) > 0) {
            }
            close(connection);
        });
    }

    const std::string& Request()
    {
        thread.join();
        return request;
    }

    std::string Address() const { return "http://" + host + "/path"; }

    std::string host;

private:
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::array<int, 4> queued{-1, -1, -1, -1};
    std::string request;
    std::thread thread;
};

class HttpTest : public testing::Test {
protected:
    HttpResponse Fetch(HttpRequest request)
    {
        const HttpCall call = Http::Send(std::move(request));
        EXPECT_TRUE(Http::Wait(20s));
        http.Poll();
        EXPECT_TRUE(call.IsDone());
        return call.Response();
    }

    Peer peer;
    Http http;
};

TEST_F(HttpTest, SendsExactlyTheGivenHeadersAndARawBodyEvenWithGet)
{
    peer.Answer("end", "HTTP/1.1 404 Not Found\r\nContent-Length: 3\r\n\r\na\0b"s);
    HttpRequest request{
        .url = peer.Address(), .headers = {{"Zebra", "old"}, {"Empty", ""}}, .body = "\0end"s};
    request.SetHeader("zebra", "new");

    const HttpResponse response = Fetch(request);

    EXPECT_EQ(peer.Request(), "GET /path HTTP/1.1\r\nHost: " + peer.host +
                                  "\r\nzebra: new\r\nEmpty:\r\nContent-Length: 4\r\n\r\n\0end"s);
    EXPECT_EQ(response.outcome, HttpOutcome::Finished);
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.body, "a\0b"s);
}

TEST_F(HttpTest, DoesNotFollowARedirection)
{
    peer.Answer("\r\n\r\n",
                "HTTP/1.1 302 Found\r\nLocation: http://example.com/\r\nContent-Length: 0\r\n\r\n");
    EXPECT_EQ(Fetch({.method = HttpMethod::Patch, .url = peer.Address()}).status, 302);
    EXPECT_TRUE(peer.Request().starts_with("PATCH /path "));
}

TEST_F(HttpTest, TellsItsFailuresApart)
{
    EXPECT_EQ(Fetch({.url = "http://example.com/"}).outcome, HttpOutcome::NotAllowed);
    EXPECT_EQ(Fetch({.url = peer.Address(), .headers = {{"A", "b\r\nC: d"}}}).outcome,
              HttpOutcome::NotAllowed);
    EXPECT_EQ(Fetch({.url = peer.Address()}).outcome, HttpOutcome::ConnectionRefused);

    peer.Listen();
    Http::SetTimeoutScale(0.03F);
    EXPECT_EQ(Fetch({.url = peer.Address()}).outcome, HttpOutcome::TimedOut);
    EXPECT_EQ(Fetch({.url = "https://" + peer.host}).outcome, HttpOutcome::TimedOut);

    Peer swamped;
    swamped.ListenAndFillTheQueue();
    EXPECT_EQ(Fetch({.url = swamped.Address()}).outcome, HttpOutcome::ConnectTimedOut);
}

TEST_F(HttpTest, RefusesAnEndlessReply)
{
    peer.Answer("\r\n\r\n", "HTTP/1.1 200 OK\r\n\r\n", std::string(4096, 'x'));
    const HttpResponse response = Fetch({.url = peer.Address(), .maxReplyBytes = 100'000});
    EXPECT_EQ(response.outcome, HttpOutcome::Failed);
    EXPECT_EQ(response.error, "The reply is too long");
}

TEST_F(HttpTest, AReplyThatBreaksOffIsNoSuccess)
{
    peer.Answer("\r\n\r\n", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf");
    EXPECT_EQ(Fetch({.url = peer.Address()}).outcome, HttpOutcome::Failed);
}

TEST_F(HttpTest, CallsBackOnceInALaterFrameAndMaySendAgainFromThere)
{
    peer.Listen();
    std::vector<HttpOutcome> outcomes;
    const auto note = [&](const HttpResponse& response) { outcomes.push_back(response.outcome); };
    HttpCall call = Http::Send({.url = peer.Address()}, [&](const HttpResponse& response) {
        note(response);
        Http::Send({.url = "nonsense"}, note);
    });
    http.Poll();
    call.Abort();
    EXPECT_TRUE(outcomes.empty());

    http.Poll();
    EXPECT_EQ(outcomes, std::vector{HttpOutcome::Aborted});
    http.Poll();
    EXPECT_EQ(outcomes, (std::vector{HttpOutcome::Aborted, HttpOutcome::NotAllowed}));
    EXPECT_EQ(Http::Pending(), 0);
}

} // namespace
} // namespace zelmo
