#include "support/ScriptedServer.h"

#include <gtest/gtest.h>

namespace sonarin::test {
namespace {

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

std::vector<std::string> ScriptedServer::targets(const std::string& path)
{
    const std::lock_guard lock(mutex_);
    return targets_[path];
}

void ScriptedServer::respond(const httplib::Request& request, httplib::Response& response)
{
    std::unique_lock lock(mutex_);
    targets_[request.path].push_back(request.target);
    const auto handler = handlers_[request.path];
    lock.unlock();

    const bool needsLogin = request.path.starts_with("/Rivar/");
    const std::string login = request.get_header_value("Authorization");
    EXPECT_TRUE(needsLogin || login.empty()) << request.path;
    if (needsLogin && login != httplib::make_basic_authentication_header(user, password).second)
        response.status = 401;
    else if (handler)
        handler(request, response);
    else
        response.status = 404;
}

} // namespace sonarin::test
