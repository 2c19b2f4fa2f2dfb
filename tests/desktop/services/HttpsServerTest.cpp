/*
 * Times how fast an HttpsServer lets go of its thread of work, once right after its start and once
 * with a connected client that sends nothing.
 */
#include "desktop/services/HttpsServer.h"

#include "support/Connect.h"
#include "support/Waiting.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <optional>

namespace sonarin::test {
namespace {

using desktop::Certificate;
using desktop::HttpsServer;
using namespace std::chrono_literals;

TEST(HttpsServerTest, CanBeStoppedTheMomentItHasStarted)
{
    const Certificate certificate;
    for (int i = 0; i < 20; ++i)
        EXPECT_LT(timeOf([&] { HttpsServer(certificate, [](httplib::Server&) {}); }), 10s);
}

TEST(HttpsServerTest, DoesNotWaitForASilentClientWhenItStops)
{
    // The read timeout lies far above the 10 s allowed below, so a stop that waited for the silent
    // client's request would fail.
    std::optional<HttpsServer> server(std::in_place, Certificate(),
                                      [](httplib::Server& routes) { routes.set_read_timeout(60s); });
    // The port is what follows the last colon of the address, since the scheme has a colon too.
    const Socket silent = connectTo(std::stoi(server->url().substr(server->url().rfind(':') + 1)));
    ASSERT_TRUE(silent);

    // Once a later client has its answer, the silent one has been accepted.
    httplib::Client later(server->url());
    later.enable_server_certificate_verification(false);
    ASSERT_TRUE(later.Get("/"));

    EXPECT_LT(timeOf([&] { server.reset(); }), 10s);
}

} // namespace
} // namespace sonarin::test
