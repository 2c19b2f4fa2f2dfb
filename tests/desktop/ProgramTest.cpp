#include "support/Program.h"

#include "catalogue/Catalogue.h"
#include "support/TestServer.h"
#include "support/Waiting.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <atomic>

namespace sonarin::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

const std::string served = SONARIN_BUILD_DIR "/content/server/Rivar";

/// Drives the built program through its console, and knows of it only what that tells.
class ProgramTest : public testing::Test {
protected:
    void launch(std::vector<std::string> options = {})
    {
        options.insert(options.end(), {"--headless", "--manual-clock", "--console=0", "--data", data.path()});
        program.emplace(options);
        await("the menu", [this] { return sceneName() == "SceneUtamaMenu"; });
        advance(1);
    }

    void advance(double seconds) { program->ask(fmt::format("advance {} 0.1", seconds)); }
    std::string sceneName() { return program->ask("scene")["name"].asString().value(); }

    /// Lets time pass, the program's and that of the network.
    void await(const std::string& what, const std::function<bool()>& done)
    {
        if (!waitUntil([&] { return advance(0.5), done(); }))
            throw std::runtime_error(fmt::format("Gave up on {}:\n{}", what, program->output()));
    }

    /// The uppermost visible node whose file or text ends so.
    std::optional<Json> shown(std::string_view ending)
    {
        std::optional<Json> found;
        for (const Json& node : program->ask("scene")["nodes"].elements())
            if (*node["visible"].asBool() &&
                node["text"].asString().value_or(*node["file"].asString()).ends_with(ending))
                found = node;
        return found;
    }

    void tap(const std::string& ending)
    {
        const auto node = shown(ending);
        if (!node)
            throw std::runtime_error(fmt::format("{} shows no {}", sceneName(), ending));
        program->ask(fmt::format("tap {} {}", *(*node)["x"].asDouble(), *(*node)["y"].asDouble()));
        advance(1);
    }

    void openThemeOf(const SongRecord& song) { tap(fmt::format("SceneUtama/Sub{}.png", song.category)); }
    void tapTile(const SongRecord& song) { tap("icons/" + song.codename + ".png"); }

    void download(const SongRecord& song)
    {
        tapTile(song);
        await("the download", [this] { return !shown("%"); });
    }

    void playToThePanelAndGoHome(const SongRecord& song)
    {
        tapTile(song);
        ASSERT_EQ(sceneName(), song.path);
        // The panel stays for six seconds.
        for (int seconds = 0; seconds < 400 && !shown("PanelReplay.png"); seconds += 4)
            advance(4);
        advance(1);
        tap("DialogReplay/ButtonHome1.png");
        ASSERT_EQ(sceneName(), "SceneUtamaMenu");

        std::map<std::string, std::vector<std::string>> events;
        for (const Json& event : program->ask("events")["events"].elements())
            events[*event["kind"].asString()].push_back(*event["text"].asString());
        EXPECT_THAT(events["sound"], testing::Contains(HasSubstr(song.path + "/sfx/Lagu")));
        EXPECT_THAT(events["error"], IsEmpty());
    }

    const Catalogue catalogue = Catalogue::parse(files::read(served + "/songsdata/data.json").value()).value();
    TempDir data;
    std::optional<Program> program;
};

TEST_F(ProgramTest, DownloadsEverySongAndPlaysItFromItsTileToItsPanel)
{
    ASSERT_EQ(catalogue.entries.size(), 21);
    launch();
    for (const Catalogue::Entry& entry : catalogue.entries) {
        SCOPED_TRACE(entry.song.codename);
        openThemeOf(entry.song);
        download(entry.song);
        ASSERT_NO_FATAL_FAILURE(playToThePanelAndGoHome(entry.song));
    }
    program->ask("quit");
    EXPECT_EQ(program->exitStatus(), 0) << program->output();
}

TEST_F(ProgramTest, KilledInMidTransferItOffersTheSongAgainAndKeepsNoScrap)
{
    const SongRecord& song = catalogue.entries.front().song;
    const std::string package = files::read(served + "/" + song.codename + ".zip").value();
    std::atomic<bool> stalls = true;
    const TestServer server([&](httplib::Server& routes) {
        routes.set_mount_point("/Rivar/songsdata", served + "/songsdata");
        routes.Get(".*\\.zip", [&](auto&, httplib::Response& response) {
            response.set_content_provider(package.size(), "application/zip", [&](auto, auto, httplib::DataSink& sink) {
                if (!stalls.exchange(false))
                    return sink.write(package.data(), package.size());
                sink.write(package.data(), package.size() * 505 / 1000);
                server.hang();
                return false;
            });
        });
    });
    files::write(data / "settings.json",
                 fmt::format(R"({{"catalogue": {{"url": "{}"}}, "ca_file": "{}"}})", server.url(), server.caFile()));
    const auto scraps = [this] {
        return std::ranges::count_if(files::list(data.path()), testing::Matches(HasSubstr(".zip.part")));
    };

    launch({"--settings", data / "settings.json"});
    openThemeOf(song);
    tapTile(song);
    await("half of the package", [this] { return shown("50.0%").has_value(); });
    program.reset();
    EXPECT_EQ(scraps(), 1);

    launch({"--settings", data / "settings.json"});
    openThemeOf(song);
    EXPECT_FALSE(shown("%"));
    download(song);
    playToThePanelAndGoHome(song);
    EXPECT_EQ(scraps(), 0);
}

TEST_F(ProgramTest, WhatKeepsItFromStartingIsSaidInOneLine)
{
    files::write(data / "broken.json", "{");
    files::write(data / "mistyped.json", R"({"catalogue": {"url": 7}})");
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--data", data.path()}, "no display"},
        {{"--headless", "--loud"}, "--loud"},
        {{"--headless", "--size", "big"}, "--size"},
        {{"--headless", "--settings", data / "absent.json"}, "absent.json"},
        {{"--headless", "--settings", data / "broken.json"}, "broken.json"},
        {{"--headless", "--settings", data / "mistyped.json"}, "catalogue.url"},
        {{"--headless", "--data", data / "broken.json"}, "broken.json"},
    };
    for (const auto& [options, culprit] : cases) {
        program.emplace(options);
        EXPECT_GT(program->exitStatus(), 0) << culprit;
        EXPECT_THAT(program->output(), testing::MatchesRegex("sonarin: [^\n]*" + culprit + "[^\n]*\n"));
    }
}

} // namespace
} // namespace sonarin::test
