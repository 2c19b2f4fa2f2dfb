#pragma once

#include "desktop/services/HttpsServer.h"
#include "engine/storage/Files.h"
#include "support/TempDir.h"

#include <httplib.h>

#include <latch>
#include <string>

namespace sonarin::test {

/// A real HTTPS server with a test's routes. The client trusts it after `net::start({server.caFile()})`.
/// Every test server of a process has the same certificate.
class TestServer {
public:
    explicit TestServer(const desktop::HttpsServer::Routes& addRoutes) : server_(certificate(), addRoutes)
    {
        files::write(caFile(), certificate().pem());
    }

    ~TestServer() { closing_.count_down(); }

    std::string url(const std::string& path = "") const { return server_.url() + path; }
    std::string caFile() const { return folder_ / "ca.pem"; }

    /// For a handler that plays a stalled peer: blocks until the server is destroyed.
    void hang() const { closing_.wait(); }
    /// For a handler that takes its time: true once the server is being destroyed.
    bool closing() const { return closing_.try_wait(); }

private:
    static const desktop::Certificate& certificate()
    {
        static const desktop::Certificate shared;
        return shared;
    }

    TempDir folder_;
    std::latch closing_{1};
    desktop::HttpsServer server_;
};

} // namespace sonarin::test
