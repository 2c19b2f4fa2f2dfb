#pragma once

#include "services/Settings.h"
#include "support/TestServer.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace sonarin::test {

/// A server whose answers a test may change at any time; 404 where it has arranged none.
/// It demands the catalogue's login below "/Rivar/", and fails the test if that is sent anywhere else.
class ScriptedServer {
public:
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

    /// What each request for the path has asked for, with its query.
    std::vector<std::string> targets(const std::string& path);
    int requests(const std::string& path) { return static_cast<int>(targets(path).size()); }

private:
    void respond(const httplib::Request& request, httplib::Response& response);

    std::mutex mutex_;
    std::map<std::string, httplib::Server::Handler> handlers_;
    std::map<std::string, std::vector<std::string>> targets_;
    TestServer server_; ///< Last, so that its threads end before what they use.
};

} // namespace sonarin::test
