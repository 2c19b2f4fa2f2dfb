#pragma once

#include "desktop/services/Certificate.h"

#include <functional>
#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace sonarin::desktop {

/// An HTTPS server on a free loopback port. It serves from its making, each connection on a thread of its own.
class HttpsServer {
public:
    using Routes = std::function<void(httplib::Server&)>;

    /// `addRoutes` runs once, before the first request. Throws std::runtime_error when the server cannot start.
    HttpsServer(const Certificate& certificate, const Routes& addRoutes);

    /// Cuts the open connections, and waits only for handlers that are running.
    ~HttpsServer();

    /// As in "https://127.0.0.1:40123".
    const std::string& url() const { return url_; }

private:
    class Listener;

    std::unique_ptr<Listener> listener_;
    std::string url_;
};

} // namespace sonarin::desktop
