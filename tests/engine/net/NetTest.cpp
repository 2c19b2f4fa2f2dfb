/*
 * Exercises the network functions against a local HTTPS server and against raw peers that write
 * endless answers. The fixture allows an hour of stalling, so a transfer to a silent peer ends by
 * its own deadline or by net::stop. net::get returns no result, so the tests look for its effect
 * on the other side: a route's counter or the peer's count of hang-ups.
 */
#include "engine/net/Net.h"

#include "engine/net/Url.h"
#include "support/RawPeer.h"
#include "support/SignalChanges.h"
#include "support/TestServer.h"
#include "support/Waiting.h"

#include <gmock/gmock.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace sonarin::test {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;

class NetTest : public testing::Test {
protected:
    // The server's handlers write these counters while the test reads them, hence atomics. They
    // are declared before the server so that they outlive it.
    std::atomic<int> views = 0;
    std::atomic<int> held = 0;
    TestServer server{[this](httplib::Server& routes) {
        routes.Get("/view", [this](auto&, auto&) { ++views; });
        routes.Get("/silent", [this](auto&, auto&) {
            ++held;
            server.hang();
        });
        routes.Get("/huge", [](auto&, Response& response) { response.body.assign(5'000'000, 'x'); });
        routes.Get("/echo/(.*)",
                   [](const Request& request, Response& response) { response.body = request.matches[1]; });
        // Each step takes 100 ms and leads to the next lower number, so /late/2 needs three
        // requests and about 300 ms.
        routes.Get(R"(/late/(\d))", [](const Request& request, Response& response) {
            std::this_thread::sleep_for(100ms);
            const int left = std::stoi(request.matches[1]);
            if (left == 0)
                response.set_content("here", "text/plain");
            else
                response.set_redirect("/late/" + std::to_string(left - 1));
        });
        routes.Get("/to/(.*)", [](const Request& request, Response& response) {
            response.set_redirect("/" + request.matches[1].str());
            response.set_content("Moved", "text/plain");
        });
    }};

    NetTest() { net::start({.caFile = server.caFile(), .stallTimeout = 1h}); }
    ~NetTest() override { net::stop(); }
};

TEST_F(NetTest, GetReachesLoopbackPastAnyProxy)
{
    // The proxy is an address where no answer is to be had, and no_proxy does not list the
    // loopback address. The request can thus arrive only if the proxy is passed over.
    setenv("https_proxy", "http://127.0.0.1:1", 1);
    setenv("no_proxy", "example.com", 1);

    net::get(server.url("/view"), 30s);
    EXPECT_TRUE(waitUntil([this] { return views == 1; }));
}

TEST_F(NetTest, RedirectionsLeadToTheirAnswer)
{
    net::get(server.url("/to/view"), 30s);
    EXPECT_TRUE(waitUntil([this] { return views == 1; }));
    EXPECT_EQ(net::fetchText(server.url("/to/echo/a"), 30s), "a");
}

TEST_F(NetTest, OneDeadlineCoversEveryRedirection)
{
    EXPECT_EQ(net::fetchText(server.url("/late/2"), 30s), "here");
    // Six requests of 100 ms need at least 600 ms. Each alone fits into 350 ms, so a deadline that
    // started anew at each redirection would let this succeed.
    const auto taken = timeOf([this] { EXPECT_EQ(net::fetchText(server.url("/late/5"), 350ms), std::nullopt); });
    EXPECT_LT(taken, 1s);
}

TEST_F(NetTest, FetchesTheTextOfAGoodAnswerOnly)
{
    const std::string name = "Aku & Kamu?#100%é";
    EXPECT_EQ(net::fetchText(server.url("/echo/" + net::escape(name)), 30s), name);
    // An empty body is still a good answer and differs from nullopt, which stands for failure:
    // here a missing page and a text of 5,000,000 bytes.
    EXPECT_EQ(net::fetchText(server.url("/view"), 30s), "");
    EXPECT_EQ(net::fetchText(server.url("/missing"), 30s), std::nullopt);
    EXPECT_EQ(net::fetchText(server.url("/huge"), 30s), std::nullopt);
}

TEST_F(NetTest, AServerThatSaysNoCanStillBeReached)
{
    EXPECT_TRUE(net::canReach(server.url("/missing"), 30s));
    EXPECT_FALSE(net::canReach("https://127.0.0.1:1/", 30s));

    // Without the certificate file the server's certificate cannot be verified, yet the server
    // still counts as reachable.
    net::start({});
    EXPECT_TRUE(net::canReach(server.url(), 30s));
}

TEST_F(NetTest, NothingWaitsForAHangingPeer)
{
    const auto taken = timeOf([this] {
        // Has an hour to end but must return at once. The transfer is still open when net::stop is
        // called, which must not wait for it either.
        net::get(server.url("/silent"), 1h);
        EXPECT_EQ(net::fetchText(server.url("/silent"), 100ms), std::nullopt);
        EXPECT_FALSE(net::canReach(server.url("/silent"), 100ms));
        net::stop();
    });
    EXPECT_LT(taken, 5s);
}

TEST_F(NetTest, StoppingEndsTheTransfersUnderWayAsFailuresWithoutAWord)
{
    std::atomic<int> failures = 0;
    for (int i = 0; i < 3; ++i) {
        net::submit({.url = server.url("/silent"),
                     .onEnd = [&](const net::Outcome& outcome) { failures += outcome.error.empty() ? 0 : 1; }});
        net::get(server.url("/silent"), 1h);
    }
    // Three submitted transfers and three beacons: waiting for all 6 makes sure that the stop
    // meets them under way and not before they connect.
    ASSERT_TRUE(waitUntil([this] { return held == 6; }));

    testing::internal::CaptureStderr();
    net::stop();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::IsEmpty());
    // Read right after the stop, so each onEnd must have run before net::stop returns. The
    // callbacks also refer to a local variable of this test.
    EXPECT_EQ(failures, 3);
}

TEST_F(NetTest, LeavesTheHostsSigpipeHandlerAsItFindsItAtEveryMoment)
{
    // A host's runtime may check its handlers at any time, as a JVM does under -Xcheck:jni.
    struct sigaction host {};
    host.sa_handler = [](int) {};
    struct sigaction before {};
    sigaction(SIGPIPE, &host, &before);
    {
        // The watch lasts for this block only, because putting back the earlier handler below
        // would otherwise count as a change.
        const SignalChanges changes(SIGPIPE, host.sa_handler);
        EXPECT_EQ(net::fetchText(server.url("/echo/a"), 30s), "a"); // Its connection is closed at the stop.
        net::stop();
        net::start({}); // And a network that never had a transfer.
        net::stop();
        EXPECT_EQ(changes.count(), 0);
    }
    sigaction(SIGPIPE, &before, nullptr);
}

// What a mobile line would pay for: what the peer has written, which is more than was read.
constexpr std::int64_t fewHundredKibibytes = 512 << 10;

TEST_F(NetTest, ABeaconHangsUpAtTheFirstByteOfAnEndlessAnswer)
{
    const struct {
        const char* name;
        RawPeer::Script script;
        int hangUps;
    } cases[] = {
        {"an answer", {.opening = endlessBodyOpening(), .filler = std::string(64 << 10, 'x')}, 1},
        // The first request, and as many redirections as are followed.
        {"a redirection to itself", {.opening = endlessRedirectionOpening(), .filler = chunkFiller()}, 6},
    };
    for (const auto& [name, script, hangUps] : cases) {
        SCOPED_TRACE(name);
        const RawPeer peer(script);
        const auto taken = timeOf([&] {
            net::get(peer.url(), 30s);
            // The hang-ups are the only sign that a beacon has ended, as net::get reports nothing.
            EXPECT_TRUE(waitUntil([&] { return peer.hangUps() == hangUps; }));
        });
        EXPECT_LT(peer.sent(), fewHundredKibibytes * hangUps);
        EXPECT_LT(taken, 5s);
    }
}

TEST_F(NetTest, ABeaconGivesUpAtItsDeadline)
{
    // Headers that never end, but come too slowly to pass their limit in an hour.
    const RawPeer peer({.opening = "HTTP/1.1 200 OK\r\n", .filler = "X-Wait: 1\r\n", .gap = 100ms});
    const auto taken = timeOf([&] {
        net::get(peer.url(), 300ms);
        EXPECT_TRUE(waitUntil([&] { return peer.hangUps() == 1; }));
    });
    // Ending sooner would mean that something other than the deadline broke off the transfer.
    EXPECT_GE(taken, 300ms);
    EXPECT_LT(taken, 5s);
}

TEST_F(NetTest, NoTransferReadsEndlessHeaders)
{
    // Slowly enough that little waits unread in the sockets.
    const std::string line = "X-Filler: " + std::string(1000, 'x') + "\r\n";
    // A line of 1,012 bytes each millisecond passes a limit on header size long before the hour's
    // deadline.
    const RawPeer peer({.opening = "HTTP/1.1 200 OK\r\n", .filler = line, .gap = 1ms});
    const auto taken = timeOf([&] {
        net::get(peer.url(), 1h);
        EXPECT_TRUE(waitUntil([&] { return peer.hangUps() == 1; }));
        EXPECT_EQ(net::fetchText(peer.url(), 1h), std::nullopt);
        // The status line has arrived by then, so the peer counts as reached although its headers
        // never end.
        EXPECT_TRUE(net::canReach(peer.url(), 1h));
        EXPECT_TRUE(waitUntil([&] { return peer.hangUps() == 3; }));
    });
    // Each of the three transfers may cost twice the header limit, which leaves room for bytes
    // sent but not read.
    EXPECT_LT(peer.sent(), 3 * 2 * net::maxHeaderBytes);
    EXPECT_LT(taken, 5s);
}

} // namespace
} // namespace sonarin::test
