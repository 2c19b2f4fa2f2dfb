#include "desktop/services/HttpsServer.h"

#include "support/Waiting.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <optional>

namespace sonarin::desktop {
namespace {

using namespace std::chrono_literals;

TEST(HttpsServer, CanBeStoppedTheMomentItHasStarted)
{
    const Certificate certificate;
    for (int i = 0; i < 20; ++i)
        EXPECT_LT(test::timeOf([&] { HttpsServer(certificate, [](httplib::Server&) {}); }), 10s);
}

TEST(HttpsServer, DoesNotWaitForASilentClientWhenItStops)
{
    std::optional<HttpsServer> server(std::in_place, Certificate(),
                                      [](httplib::Server& routes) { routes.set_read_timeout(60s); });
    sockaddr_in address{.sin_family = AF_INET};
    address.sin_port = htons(std::stoi(server->url().substr(server->url().rfind(':') + 1)));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(connect(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    // Once a later client has its answer, the silent one has been accepted.
    httplib::Client later(server->url());
    later.enable_server_certificate_verification(false);
    ASSERT_TRUE(later.Get("/"));

    EXPECT_LT(test::timeOf([&] { server.reset(); }), 10s);
    close(silent);
}

} // namespace
} // namespace sonarin::desktop
