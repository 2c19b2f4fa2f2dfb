#pragma once

#include "services/Settings.h"
#include "support/TestServer.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace sonarin::test {

/// A server whose answers a test may change at any time; 404 where it has arranged none.
/// It demands the catalogue's login below "/Rivar/", and fails the test if that is sent anywhere else.
class ScriptedServer {
public:
    /// An answer that is made as it is sent, and sent at a pace.
    struct Stream {
        std::string pattern = "x"; ///< Repeated up to the size.
        std::int64_t size = 0;     ///< That of the pattern when 0.
        bool announced = true;     ///< Sent with its length, or else in chunks.
        std::int64_t piece = 1 << 16;
        std::chrono::milliseconds gap{}; ///< After each piece.
    };

    ScriptedServer();

    std::string url(const std::string& path = "") const { return server_.url(path); }
    std::string caFile() const { return server_.caFile(); }
    /// The settings with which the app takes this for its catalogue server.
    Settings::Catalogue asCatalogue() const;

    void answer(const std::string& path, httplib::Server::Handler handler);
    void serve(const std::string& path, const std::string& body);
    /// Requests for the path get no answer.
    void stall(const std::string& path);
    /// For a handler: blocks until the server is destroyed.
    void hang() const { server_.hang(); }
    /// Sends the stream until its end, the client's departure or the server's destruction.
    void stream(const std::string& path, Stream stream);
    /// Headers, and then one byte every `gap`.
    void trickle(const std::string& path, std::chrono::milliseconds gap)
    {
        stream(path, {.size = std::int64_t{1} << 40, .announced = false, .piece = 1, .gap = gap});
    }
    /// The bytes of streams for the path that have been written so far.
    std::int64_t sent(const std::string& path);

    /// What each request for the path has asked for, with its query.
    std::vector<std::string> targets(const std::string& path);
    int requests(const std::string& path) { return static_cast<int>(targets(path).size()); }
    /// What every request has asked for, in the order in which they came.
    std::vector<std::string> targets();

private:
    void respond(const httplib::Request& request, httplib::Response& response);

    std::mutex mutex_;
    std::map<std::string, httplib::Server::Handler> handlers_;
    std::map<std::string, std::vector<std::string>> targets_;
    std::vector<std::string> arrivals_;
    std::map<std::string, std::int64_t> sent_;
    TestServer server_; ///< Last, so that its threads end before what they use.
};

} // namespace sonarin::test
