/*
 * Answers GET requests with handlers that a test registers by path. A single catch-all route leads
 * to `respond`, which records the request, checks the login and runs the path's handler; `serve`,
 * `stall` and `stream` are ready-made handlers put in place through `answer`. The server's threads
 * and the test share the maps and the list of arrivals, so `mutex_` guards them.
 */
#include "support/ScriptedServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace sonarin::test {
namespace {

// The login that `asCatalogue` hands out and `respond` demands.
constexpr const char* user = "anak";
constexpr const char* password = "rahasia";

} // namespace

ScriptedServer::ScriptedServer()
    : server_([this](httplib::Server& routes) { routes.Get(".*", std::bind_front(&ScriptedServer::respond, this)); })
{
}

Settings::Catalogue ScriptedServer::asCatalogue() const
{
    return {url(), user, password};
}

void ScriptedServer::answer(const std::string& path, httplib::Server::Handler handler)
{
    const std::lock_guard lock(mutex_);
    // Replaces an earlier answer for the path. A request already being answered keeps its own copy
    // of the old handler.
    handlers_[path] = std::move(handler);
}

void ScriptedServer::serve(const std::string& path, const std::string& body)
{
    answer(path, [body](auto&, httplib::Response& response) { response.set_content(body, "text/plain"); });
}

void ScriptedServer::stall(const std::string& path)
{
    answer(path, [this](auto&, auto&) { hang(); });
}

void ScriptedServer::stream(const std::string& path, Stream stream)
{
    if (stream.size == 0)
        stream.size = std::ssize(stream.pattern);
    // Writes the next piece from that offset; false ends the answer early.
    const auto send = [this, path, stream](std::int64_t offset, httplib::DataSink& sink) {
        // The last piece is cut to what remains: a size of 100,000 goes out as 65,536 and then
        // 34,464 bytes.
        std::string piece(std::min(stream.piece, stream.size - offset), '\0');
        // Counting from the start of the stream carries the pattern across pieces: "abc" in pieces
        // of 4 gives "abca", then "bcab".
        for (std::size_t i = 0; i < piece.size(); ++i)
            piece[i] = stream.pattern[(offset + i) % stream.pattern.size()];
        if (server_.closing() || !sink.write(piece.data(), piece.size()))
            return false;
        {
            // Held for the count alone, so that neither a slow write nor the gap holds up other
            // requests.
            const std::lock_guard lock(mutex_);
            sent_[path] += std::ssize(piece);
        }
        std::this_thread::sleep_for(stream.gap);
        return true;
    };
    answer(path, [stream, send](auto&, httplib::Response& response) {
        if (stream.announced) {
            // The library calls the provider again with a growing offset until the announced size
            // is written. The length that it offers is ignored, as `piece` sets the pace.
            response.set_content_provider(stream.size, "application/octet-stream",
                                          [send](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              return send(static_cast<std::int64_t>(offset), sink);
                                          });
            return;
        }
        response.set_chunked_content_provider("application/octet-stream",
                                              [send, size = stream.size](std::size_t offset, httplib::DataSink& sink) {
                                                  if (static_cast<std::int64_t>(offset) < size)
                                                      return send(static_cast<std::int64_t>(offset), sink);
                                                  // Without an announced length, the end must be
                                                  // declared, which sends the closing chunk.
                                                  sink.done();
                                                  return true;
                                              });
    });
}

std::int64_t ScriptedServer::sent(const std::string& path)
{
    const std::lock_guard lock(mutex_);
    // A path without streams gets a fresh entry of 0.
    return sent_[path];
}

std::vector<std::string> ScriptedServer::targets(const std::string& path)
{
    const std::lock_guard lock(mutex_);
    return targets_[path];
}

std::vector<std::string> ScriptedServer::targets()
{
    const std::lock_guard lock(mutex_);
    return arrivals_;
}

void ScriptedServer::respond(const httplib::Request& request, httplib::Response& response)
{
    std::unique_lock lock(mutex_);
    // The path is the key and the target keeps the query: "/a?b=1" is filed under "/a".
    targets_[request.path].push_back(request.target);
    arrivals_.push_back(request.target);
    // Copied, so that it runs without the lock: a handler may hang until the server's end, or call
    // `answer` itself. A path with no answer yields an empty handler, hence the 404 below.
    const auto handler = handlers_[request.path];
    lock.unlock();

    const bool needsLogin = request.path.starts_with("/Rivar/");
    const std::string login = request.get_header_value("Authorization");
    // A failure here marks the test as failed but does not stop the answer.
    EXPECT_TRUE(needsLogin || login.empty()) << request.path;
    // Refused before the handler runs, though the request has already been recorded and counts in
    // `requests`.
    if (needsLogin && login != httplib::make_basic_authentication_header(user, password).second)
        response.status = 401;
    else if (handler)
        handler(request, response);
    else
        response.status = 404;
}

} // namespace sonarin::test
