#pragma once

#include "catalogue/SongsVar.h"
#include "scenes/menu/SceneUtamaMenu.h"
#include "services/GlobalVar.h"
#include "services/Settings.h"
#include "support/AppTest.h"
#include "support/TestServer.h"
#include "support/Waiting.h"

#include <fmt/format.h>

#include <map>
#include <mutex>

namespace sonarin::test {

/// The app with a catalogue server whose answers the test chooses. Positions are those of the 1024 x 768 layout.
class MenuTest : public AppTest {
protected:
    MenuTest()
    {
        settings().catalogue = {server.url(), "anak", "rahasia"};
        options.caFile = server.caFile();
        launchApp();
    }

    /// A song of the catalogue, whose folder and title follow from its codename.
    static std::string song(const std::string& codename, int version = 1, int category = 1, int available = 1)
    {
        return fmt::format(R"({{"codename": "{0}", "version": {1}, "title": "Judul {0}", "category": {2},
                                "available": {3}, "path": "SceneLagu{0}"}})",
                           codename, version, category, available);
    }

    static std::string catalogueOf(const std::vector<std::string>& songs)
    {
        return fmt::format(R"({{"songs": [{}]}})", fmt::join(songs, ","));
    }

    static std::string writable(const std::string& path) { return files::writablePath() + path; }

    /// The path is what follows "/Rivar/". Any other gives 404.
    void answer(const std::string& path, httplib::Server::Handler handler)
    {
        const std::lock_guard lock(mutex_);
        handlers_[path] = std::move(handler);
    }

    void serve(const std::string& path, const std::string& body)
    {
        answer(path, [body](auto&, httplib::Response& response) { response.set_content(body, "text/plain"); });
    }

    /// Enters the menu with this stored catalogue, once the icons have had their answers.
    void openMenu(const std::vector<std::string>& songs = {})
    {
        files::write(writable("songsdata/data.json"), catalogueOf(songs));
        SongsVar::registerSongs();
        EXPECT_TRUE(waitUntil([] { return SongsVar::getIdleDownloader() == 0; }));
        enter(SceneUtamaMenu::scene());
        advance(1);
    }

    static void tap(Vec2 point) { engine().tap(GlobalVar::at(point)); }
    static void drag(Vec2 from, Vec2 to) { engine().drag(GlobalVar::at(from), GlobalVar::at(to)); }

    /// The arguments of each call of that Java method since the calls were last asked for.
    std::vector<std::string> javaCalls(const std::string& method)
    {
        std::vector<std::string> found;
        for (const std::string& call : take(journal::Kind::java))
            if (const auto start = call.find('.' + method + '('); start != std::string::npos)
                found.push_back(call.substr(start + method.size() + 1));
        return found;
    }

private:
    void respond(const httplib::Request& request, httplib::Response& response)
    {
        std::unique_lock lock(mutex_);
        const auto handler = handlers_[request.matches[1]];
        lock.unlock();
        if (request.get_header_value("Authorization") !=
            httplib::make_basic_authentication_header("anak", "rahasia").second)
            response.status = 401;
        else if (handler)
            handler(request, response);
        else
            response.status = 404;
    }

    std::mutex mutex_;
    std::map<std::string, httplib::Server::Handler> handlers_;

protected:
    TestServer server{
        [this](httplib::Server& routes) { routes.Get("/Rivar/(.*)", std::bind_front(&MenuTest::respond, this)); }};
};

} // namespace sonarin::test
