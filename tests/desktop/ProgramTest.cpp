#include "support/Program.h"

#include "catalogue/Catalogue.h"
#include "faults/Faults.h"
#include "support/Player.h"
#include "support/Served.h"
#include "support/TestServer.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <atomic>

namespace sonarin::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

/// Drives the built program through its console, and knows of it only what that tells.
class ProgramTest : public testing::Test {
protected:
    void launch(std::vector<std::string> options = {}, const std::vector<std::string>& environment = {})
    {
        options.insert(options.end(), {"--headless", "--manual-clock", "--console=0", "--data", data.path()});
        program.emplace(options, "sonarin", environment);
        player.awaitMenu();
    }

    void playToThePanelAndGoHome(const SongRecord& song)
    {
        player.tap(Player::tileOf(song));
        ASSERT_EQ(player.sceneName(), song.path);
        player.playToThePanel();
        player.goHomeFromThePanel();

        std::map<std::string, std::vector<std::string>> events;
        for (const Json& event : program->ask("events")["events"].elements())
            events[*event["kind"].asString()].push_back(*event["text"].asString());
        EXPECT_THAT(events["sound"], testing::Contains(HasSubstr(song.path + "/sfx/Lagu")));
        EXPECT_THAT(events["error"], IsEmpty());
    }

    const Catalogue catalogue = Catalogue::parse(files::read(served("Rivar/songsdata/data.json")).value()).value();
    TempDir data;
    std::optional<Program> program;
    Player player{[this](const std::string& command) { return program->ask(command); }};
};

TEST_F(ProgramTest, DownloadsEverySongAndPlaysItFromItsTileToItsPanel)
{
    ASSERT_EQ(catalogue.entries.size(), 21);
    launch();
    for (const Catalogue::Entry& entry : catalogue.entries) {
        SCOPED_TRACE(entry.song.codename);
        player.openThemeOf(entry.song);
        player.download(entry.song);
        ASSERT_NO_FATAL_FAILURE(playToThePanelAndGoHome(entry.song));
    }
    program->ask("quit");
    EXPECT_EQ(program->exitStatus(), 0) << program->output();
}

TEST_F(ProgramTest, KilledInMidTransferItOffersTheSongAgainAndKeepsNoScrap)
{
    const SongRecord& song = catalogue.entries.front().song;
    const std::string package = files::read(served("Rivar/" + song.codename + ".zip")).value();
    std::atomic<bool> stalls = true;
    const TestServer server([&](httplib::Server& routes) {
        routes.set_mount_point("/Rivar/songsdata", served("Rivar/songsdata"));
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
    player.openThemeOf(song);
    player.tap(Player::tileOf(song));
    player.await("half of the package", [this] { return player.shown("50.0%").has_value(); });
    program.reset();
    EXPECT_EQ(scraps(), 1);

    launch({"--settings", data / "settings.json"});
    player.openThemeOf(song);
    EXPECT_FALSE(player.shown("%"));
    player.download(song);
    playToThePanelAndGoHome(song);
    EXPECT_EQ(scraps(), 0);
}

TEST_F(ProgramTest, GoesOnWhileNoThreadCanStartAndQuitsAfterwards)
{
    const SongRecord& song = catalogue.entries.front().song;
    // From this process, whose threads always start.
    const TestServer server([](httplib::Server& routes) { routes.set_mount_point("/Rivar", served("Rivar")); });
    files::write(data / "settings.json",
                 fmt::format(R"({{"catalogue": {{"url": "{}"}}, "ca_file": "{}"}})", server.url(), server.caFile()));
    const TempDir switches;
    const std::string threadsFail = switches / "threads fail";
    std::vector<std::string> environment = Program::withFaults();
    environment.push_back(fmt::format("{}={}", faults::threadsFail, threadsFail));
    launch({"--settings", data / "settings.json"}, environment);
    const auto errors = [this] {
        std::vector<std::string> texts;
        for (const Json& event : program->ask("events")["events"].elements())
            if (event["kind"].asString() == "error")
                texts.push_back(*event["text"].asString());
        return texts;
    };
    player.openThemeOf(song);
    ASSERT_THAT(errors(), IsEmpty());

    // Its download is put in place and unpacked, and its pictures are read ahead.
    files::write(threadsFail, "");
    player.download(song);
    player.tap(Player::tileOf(song));
    ASSERT_EQ(player.sceneName(), song.path);
    player.advance(3);
    EXPECT_THAT(errors(), testing::AllOf(testing::Not(IsEmpty()), testing::Each(HasSubstr("Cannot start"))));

    files::remove(threadsFail);
    player.playToThePanel();
    player.goHomeFromThePanel();
    EXPECT_THAT(errors(), IsEmpty());
    program->ask("quit");
    EXPECT_EQ(program->exitStatus(), 0) << program->output();
    EXPECT_THAT(files::read(data / "store.json"),
                testing::Optional(HasSubstr(fmt::format(R"("VER_{}": {})", song.codename, song.version))));
}

TEST_F(ProgramTest, ASecondProgramOnItsDataFolderRefusesToStartAndTakesNothingFromIt)
{
    const SongRecord& song = catalogue.entries.front().song;
    const auto everything = [this] {
        std::map<std::string, std::string> found;
        for (const std::string& file : files::list(data.path()))
            found[file] = files::read(file).value_or("");
        return found;
    };
    launch();
    player.openThemeOf(song);
    player.download(song);
    const auto before = everything();
    ASSERT_THAT(before.at(data / "store.json"), HasSubstr(fmt::format(R"("VER_{}": {})", song.codename, song.version)));

    Program second({"--headless", "--manual-clock", "--console=0", "--data", data.path()});
    EXPECT_GT(second.exitStatus(), 0);
    EXPECT_THAT(second.output(), testing::MatchesRegex("sonarin: [^\n]*\n"));
    EXPECT_THAT(second.output(), HasSubstr(data.path()));
    EXPECT_EQ(everything(), before);
    playToThePanelAndGoHome(song);

    // The kernel lets go of a killed program's hold.
    program.reset();
    launch();
    player.openThemeOf(song);
    playToThePanelAndGoHome(song);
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
