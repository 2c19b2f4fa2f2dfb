/*
 * Starts the built program on a temporary data folder, steers it by console commands, and checks
 * its replies, its exit status and the files it leaves. ProgramTest holds the running program in
 * an optional: emplacing starts one, reset kills it, and a quit lets it end with a status.
 * ProgramUpdateTest adds a server whose song rises from version 1 to 2, and a library that logs,
 * holds or kills at numbered disk steps. Its tests stop an update at a chosen step and check what
 * the next plain start makes of the folder.
 */
#include "support/Program.h"

#include "catalogue/Catalogue.h"
#include "faults/Faults.h"
#include "support/Player.h"
#include "support/ScriptedServer.h"
#include "support/Served.h"
#include "support/TestServer.h"
#include "support/Waiting.h"
#include "support/Zip.h"

#include <fmt/core.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <atomic>
#include <filesystem>
#include <sstream>

namespace sonarin::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

/// Drives the built program through its console, and knows of it only what that tells.
class ProgramTest : public testing::Test {
protected:
    // Returns once the menu is up, so it suits runs that are expected to get that far; a run that
    // may die earlier uses start.
    void launch(std::vector<std::string> options = {}, const std::vector<std::string>& environment = {})
    {
        start(std::move(options), environment);
        player.awaitMenu();
    }

    void start(std::vector<std::string> options = {}, const std::vector<std::string>& environment = {})
    {
        // Emplacing destroys the earlier Program before the new one starts, which matters because
        // a second program on the same data folder refuses to run.
        options.insert(options.end(), {"--headless", "--manual-clock", "--console=0", "--data", data.path()});
        program.emplace(options, "sonarin", environment);
    }

    /// Takes the catalogue and every song from this server.
    std::string settingsFor(const ScriptedServer& server) const
    {
        // Lies inside the data folder, so a copy of that folder carries the settings along and
        // restoring the copy brings them back.
        const std::string file = data / "settings.json";
        const Settings::Catalogue catalogue = server.asCatalogue();
        files::write(file, fmt::format(R"({{"catalogue": {{"url": "{}", "user": "{}", "password": "{}"}},
                                            "ca_file": "{}"}})",
                                       catalogue.url, catalogue.user, catalogue.password, server.caFile()));
        return file;
    }

    /// Every file of the data folder below `below`, by its path there.
    std::map<std::string, std::string> filesIn(const std::string& below) const
    {
        // Paths are kept relative to the data folder, such as files/SceneLagua/offline.tamro, so
        // they compare directly with the trees a test expects. A file that cannot be read counts
        // as empty.
        std::map<std::string, std::string> found;
        for (const std::string& file : files::list(data / below))
            found[std::filesystem::relative(file, data.path())] = files::read(file).value_or("");
        return found;
    }

    void playToThePanelAndGoHome(const SongRecord& song)
    {
        player.tap(Player::tileOf(song));
        // A failed assertion leaves only this function, so a caller that must stop as well has to
        // check for it.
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
    // Declared after the data folder, so the program is destroyed first and the folder is removed
    // only afterwards.
    std::optional<Program> program;
    // Looks the program up at each command, so one player serves a program that is started anew.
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
                // exchange returns true just once, so the first package request stalls and later
                // ones get the whole package.
                if (!stalls.exchange(false))
                    return sink.write(package.data(), package.size());
                // A little more than half goes out, 505 of 1000 bytes, so that the 50.0% awaited
                // below is reached before the stall.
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
    // The partial file shows that the kill fell within the transfer.
    EXPECT_EQ(scraps(), 1);

    launch({"--settings", data / "settings.json"});
    player.openThemeOf(song);
    EXPECT_FALSE(player.shown("%"));
    player.download(song);
    playToThePanelAndGoHome(song);
    EXPECT_EQ(scraps(), 0);
}

TEST_F(ProgramTest, AFileSizeLimitFailsTheDownloadWithItsToastAndTheProgramGoesOn)
{
    const SongRecord& song = catalogue.entries.front().song;
    rlimit own{};
    getrlimit(RLIMIT_FSIZE, &own);
    rlimit small = own;
    // Only the soft limit is lowered, to 1 MiB, so it can be raised back to the old value. The
    // assertions make sure that the package fits the old limit and exceeds this one.
    small.rlim_cur = 1 << 20;
    ASSERT_LT(files::size(served("Rivar/" + song.codename + ".zip")), own.rlim_cur);
    ASSERT_GT(files::size(served("Rivar/" + song.codename + ".zip")), small.rlim_cur);
    setrlimit(RLIMIT_FSIZE, &small);
    // A child process inherits the limits in force when it starts. Lowering the limit just around
    // the launch binds the program and not the rest of the test.
    launch();
    setrlimit(RLIMIT_FSIZE, &own);

    player.openThemeOf(song);
    player.download(song);
    std::vector<std::string> calls;
    for (const Json& event : program->ask("events")["events"].elements())
        calls.push_back(*event["text"].asString());
    EXPECT_THAT(calls, testing::Contains(HasSubstr("gagal diunduh")));
    program->ask("quit");
    // A write past the limit also raises SIGXFSZ, which by default ends a process; status 0 tells
    // that the program outlives it.
    EXPECT_EQ(program->exitStatus(), 0) << program->output();
}

TEST_F(ProgramTest, GoesOnWhileNoThreadCanStartAndQuitsAfterwards)
{
    const SongRecord& song = catalogue.entries.front().song;
    const TempDir switches;
    // The file is a switch: thread starts fail while it exists, so the program can be launched
    // undisturbed and the failure turned on later.
    const std::string threadsFail = switches / "threads fail";
    std::vector<std::string> environment = Program::withFaults();
    environment.push_back(fmt::format("{}={}", faults::threadsFail, threadsFail));
    launch({}, environment);
    // Takes the errors gathered since events were last asked for, which is why the same call can
    // find none at the end.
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
    // Each holds for an empty list too, so the list must also be shown not to be empty.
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
    // An empty status compares below any number, so a second program that was killed would fail
    // here.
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

TEST_F(ProgramTest, AStartTakesItsOwnLeftoversFromTheDraftsKeepsAPersonsFilesThereAndDownloadsBesideThem)
{
    const SongRecord& song = catalogue.entries.front().song;
    // The file named record bears the name that a change's own folder uses, so the start must tell
    // the two kinds of folder apart by more than that.
    const std::map<std::string, std::string> persons{{"drafts/letter.txt", "Dear Ani"},
                                                     {"drafts/novel/chapter1.txt", "Once upon a time"},
                                                     {"drafts/novel/record", "What happens next"}};
    for (const auto& [path, text] : persons)
        ASSERT_TRUE(files::write(data / path, text));
    // As a kill may leave them: drafts of files, the probe, and a package's drafts before their record was written.
    const std::vector<std::string> leftovers{song.codename + ".zip.part3", "store.json.part0", "record.part0", "probe",
                                             song.codename + ".zip.unpacking/0"};
    for (const std::string& path : leftovers)
        ASSERT_TRUE(files::write(data / "drafts/" + path, "left"));

    launch();
    // The icons may still be on their way through the drafts.
    EXPECT_THAT(filesIn("drafts"), testing::IsSupersetOf(persons));
    for (const std::string& path : leftovers)
        EXPECT_FALSE(std::filesystem::exists(data / "drafts/" + path)) << path;
    EXPECT_FALSE(std::filesystem::exists(data / "drafts/" + song.codename + ".zip.unpacking"));
    std::vector<std::string> naming;
    std::istringstream output(program->output());
    for (std::string line; std::getline(output, line);)
        if (line.find(data / "drafts/") != std::string::npos)
            naming.push_back(line);
    // Three files make two entries, as novel counts once with what it holds, and exactly one line
    // of output may name the folder.
    EXPECT_THAT(naming, testing::ElementsAre(testing::EndsWith(
                            " holds what this program did not put there, which stays as it is: 2 entries, letter.txt, "
                            "novel")));
    std::vector<std::string> errors;
    for (const Json& event : program->ask("events")["events"].elements())
        if (event["kind"].asString() == "error")
            errors.push_back(*event["text"].asString());
    EXPECT_THAT(errors, IsEmpty()) << "The person's folder is read as one of a change";
    player.openThemeOf(song);
    player.download(song);
    playToThePanelAndGoHome(song);
    program->ask("quit");
    ASSERT_EQ(program->exitStatus(), 0) << program->output();
    EXPECT_EQ(filesIn("drafts"), persons);
}

/// An installed song whose update comes from a server of the test's own, to a program that the test may stop at any
/// of the steps by which the update changes the disk.
class ProgramUpdateTest : public ProgramTest {
protected:
    // Both answers read the version at the time of the request, so raising it offers the update
    // without a new server or new settings.
    ProgramUpdateTest()
    {
        server.answer("/Rivar/songsdata/data.json", [this](auto&, httplib::Response& response) {
            response.set_content(fmt::format(R"({{"songs": [{{"codename": "a", "version": {}, "title": "Judul a",
                                                 "category": 1, "available": 1, "path": "SceneLagua"}}]}})",
                                             version.load()),
                                 "application/json");
        });
        server.answer("/Rivar/a.zip", [this](auto&, httplib::Response& response) {
            response.set_content(zipOf(package(version)), "application/zip");
        });
        server.serve("/Rivar/icons/a.png", files::read(served("Rivar/icons/A1KuButuhKauDanDia.png")).value());
    }

    // Each file's content differs between the versions, so a mixture cannot pass for either.
    // Version 2 also brings one more file, so the update has to add as well as replace, and
    // undoing it has to remove.
    static ZipEntries package(int version)
    {
        ZipEntries entries{{"SceneLagua/offline.tamro", std::to_string(version)},
                           {"SceneLagua/gfx/a.png", fmt::format("picture {}", version)},
                           {"SceneLagua/sfx/b.ogg", fmt::format("music {}", version)}};
        if (version == 2)
            entries.emplace_back("SceneLagua/spine/c.json", "a skeleton of the new version");
        return entries;
    }

    /// The song's files in the data folder at that version.
    static std::map<std::string, std::string> installed(int version)
    {
        std::map<std::string, std::string> tree;
        for (const auto& [name, content] : package(version))
            tree["files/" + name] = content;
        return tree;
    }

    /// Installs the first version, and offers the second from now on.
    void installTheFirstVersion()
    {
        launch({"--settings", settingsFile});
        player.openThemeOf(song);
        player.download(song);
        program->ask("quit");
        ASSERT_EQ(program->exitStatus(), 0) << program->output();
        ASSERT_EQ(filesIn("files/SceneLagua"), installed(1));
        // Copied after the quit, when the program no longer changes the folder. The version rises
        // only then, so the copy is a settled version 1.
        std::filesystem::copy(data.path(), installedFolder.path(), std::filesystem::copy_options::recursive);
        version = 2;
    }

    /// The data folder as it was when `kept` was copied from it.
    void restore(const TempDir& kept) const
    {
        // No program may be running here, as its folder is taken away under it.
        std::filesystem::remove_all(data.path());
        std::filesystem::copy(kept.path(), data.path(), std::filesystem::copy_options::recursive);
    }

    /// The library of faults, which watches the update's steps, and is given these switches too.
    std::vector<std::string> faultsWith(const std::vector<std::string>& switches) const
    {
        // The old log goes, so that steps count from 1 for the coming run.
        files::remove(stepsLog);
        std::vector<std::string> environment = Program::withFaults();
        environment.insert(environment.end(), {fmt::format("{}=/SceneLagua|/a.zip.unpacking", faults::stepsWithin),
                                               fmt::format("{}={}", faults::stepsLog, stepsLog)});
        environment.insert(environment.end(), switches.begin(), switches.end());
        return environment;
    }

    /// From the data folder as the first version left it, with the faults; up to the tap on the update.
    void startTheUpdate(const std::vector<std::string>& switches)
    {
        restore(installedFolder);
        launch({"--settings", settingsFile}, faultsWith(switches));
        player.openThemeOf(song);
        player.touch("ButtonDownload.png");
    }

    /// Waits for the update's end, or for the program's, as a fault may end it.
    void awaitTheUpdateOrTheEnd()
    {
        // A killed program makes the player or the console throw, which is one of the expected
        // ends. Callers tell the two apart by whether there is an exit status.
        try {
            player.await("the update", [&] { return !player.shown("%"); });
            program->ask("quit");
        } catch (const std::runtime_error&) {
            // Killed on the way.
        }
    }

    std::vector<std::string> steps() const
    {
        std::vector<std::string> lines;
        std::istringstream log(files::read(stepsLog).value_or(""));
        for (std::string line; std::getline(log, line);)
            lines.push_back(line);
        return lines;
    }

    int stepsTaken() const { return static_cast<int>(steps().size()); }

    /// The steps of a whole update, from 1, and the first of them that `wanted` picks.
    int firstStepOfAWholeUpdate(const std::function<bool(const std::string&, const std::string&)>& wanted)
    {
        // This run has no stop in it and only yields the list of steps; the number found holds for
        // a later run as long as that takes the same steps.
        startTheUpdate({});
        awaitTheUpdateOrTheEnd();
        EXPECT_EQ(program->exitStatus(), 0) << program->output();
        const std::vector<std::string> taken = steps();
        // Each pair is a step and the one before it. The index starts at 0 and step numbers at 1,
        // so a match at taken[4] returns 5.
        for (std::size_t step = 1; step < taken.size(); ++step)
            if (wanted(taken[step - 1], taken[step]))
                return static_cast<int>(step + 1);
        ADD_FAILURE() << "No such step among:\n" << fmt::format("{}", fmt::join(taken, "\n"));
        return 0;
    }

    /// The song's files, which the marker may stand over only if they are wholly one version.
    std::map<std::string, std::string> wholeOrWithoutItsMarker() const
    {
        const auto found = filesIn("files/SceneLagua");
        EXPECT_TRUE(!found.contains("files/SceneLagua/offline.tamro") || found == installed(1) || found == installed(2))
            << testing::PrintToString(found);
        return found;
    }

    /// Starts the program without faults, as the next start after a stop, and ends it.
    void startAgain()
    {
        // The program has ended before this returns, so the checks that follow read a folder at
        // rest.
        start({"--settings", settingsFile});
        program->ask("quit");
        ASSERT_EQ(program->exitStatus(), 0) << program->output();
    }

    int storedVersion() const
    {
        // A missing or unreadable store and a missing key give 0, which is neither of the
        // versions.
        const auto stored = Json::parse(files::read(data / "store.json").value_or("")).value_or(Json());
        return stored["VER_a"].asInt().value_or(0);
    }

    const SongRecord song{.codename = "a", .path = "SceneLagua", .category = 1};
    // Atomic, since the server's handlers read it while the test may change it; declared before
    // the server, so it outlives them.
    std::atomic<int> version = 1;
    ScriptedServer server;
    // Members are built in this order, so the server must come before the settings that name it,
    // and the folder of faults before the log in it.
    const std::string settingsFile = settingsFor(server);
    const TempDir installedFolder;
    const TempDir faultFiles;
    const std::string stepsLog = faultFiles / "steps";
};

// The program is killed just before each step of the update in turn.
TEST_F(ProgramUpdateTest, KilledAtAnyStepTheSongIsWhollyOldOrWhollyNewAfterTheNextStart)
{
    installTheFirstVersion();
    int moment = 0;
    bool updated = false;
    // The loop ends by itself at the first number beyond the update's last step: with 25 steps,
    // kills come at 1 to 25, and run 26 meets none and quits with a status. The bound of 200 only
    // stops a loop that would not end.
    while (!updated && moment < 200) {
        SCOPED_TRACE(fmt::format("killed at step {}", ++moment));
        startTheUpdate({fmt::format("{}={}", faults::killAt, moment)});
        awaitTheUpdateOrTheEnd();
        updated = program->exitStatus().has_value();
        if (!updated) {
            // The step is logged before the kill, so the log has as many lines as the number
            // given.
            ASSERT_EQ(stepsTaken(), moment) << "The kill comes at the step it names, after these:\n"
                                            << fmt::format("{}", fmt::join(steps(), "\n"));
        }

        startAgain();
        const auto after = filesIn("files/SceneLagua");
        ASSERT_THAT(after, testing::AnyOf(installed(1), installed(2)));
        // The store keeps a version only once the update stands; a kill just after may leave it at the old one.
        EXPECT_TRUE(storedVersion() == 1 || after == installed(2)) << "The store has version " << storedVersion();
        EXPECT_THAT(filesIn("drafts"), IsEmpty());
    }
    EXPECT_TRUE(updated);
    EXPECT_GT(moment, 20) << "Every rename, removal and sync of the update was a step.";
}

TEST_F(ProgramUpdateTest, WhatIsPutInPlaceDuringAQuitOrInTheBackgroundIsRecordedBeforeTheEnd)
{
    installTheFirstVersion();
    const std::string hold = faultFiles / "hold";
    for (const bool quits : {true, false}) {
        SCOPED_TRACE(quits ? "quit" : "background and a kill");
        ASSERT_TRUE(files::write(hold, ""));
        startTheUpdate({fmt::format("{}=1", faults::holdAt), fmt::format("{}={}", faults::holdWhile, hold)});
        // A frame of no time does not wait for the workers, so it goes on while the unpacking is held.
        ASSERT_TRUE(waitUntil([&] { return program->ask("advance 0"), stepsTaken() >= 1; }));

        if (quits) {
            // The hold is lifted only after the quit is asked for, so the new files come into
            // place while the program is ending.
            program->ask("quit");
            files::remove(hold);
            EXPECT_EQ(program->exitStatus(), 0) << program->output();
        } else {
            program->ask("background");
            files::remove(hold);
            // The files reach version 2 while the program is in the background. The kill after one
            // more frame leaves no quit that could save the store, so the version must have been
            // written by then.
            ASSERT_TRUE(waitUntil([&] { return filesIn("files/SceneLagua") == installed(2); }));
            program->ask("advance 0.1");
            program.reset();
        }
        startAgain();
        EXPECT_EQ(filesIn("files/SceneLagua"), installed(2));
        EXPECT_EQ(storedVersion(), 2);
    }
}

// The update is cut short once its first new file is in place, and the start after it is killed at each of its own
// steps in turn.
TEST_F(ProgramUpdateTest, TheStartAfterACutShortUpdateIsKilledAtAnyStepAndTheNextStartUndoesTheUpdate)
{
    installTheFirstVersion();
    // The predicate looks at the earlier step of the pair, so cut is the number of the step after
    // the rename: if the rename is step 9, the result is 10, and a kill just before step 10 leaves
    // the first new file in place.
    const int cut = firstStepOfAWholeUpdate([](const std::string& step, const std::string&) {
        const auto target = step.find("/files/SceneLagua/");
        // A rename's source is expected before its target in the line. A new file goes from
        // .unpacking/ to /files/SceneLagua/, so the former must stand further left. If .unpacking/
        // is absent, npos is larger than the target's position and the step is not picked.
        return step.starts_with("rename ") && target != std::string::npos &&
               step.find(".unpacking/aside") == std::string::npos && step.find(".unpacking/") < target;
    });
    startTheUpdate({fmt::format("{}={}", faults::killAt, cut)});
    awaitTheUpdateOrTheEnd();
    ASSERT_FALSE(program->exitStatus()) << "The update was not cut short";
    ASSERT_NE(wholeOrWithoutItsMarker(), installed(1));
    const TempDir cutShort;
    std::filesystem::copy(data.path(), cutShort.path(), std::filesystem::copy_options::recursive);

    int moment = 0;
    for (bool killed = true; killed && moment < 200;) {
        SCOPED_TRACE(fmt::format("the start killed at step {}", ++moment));
        restore(cutShort);
        // Uses start and not launch, as this program may be killed before it has a menu to wait
        // for.
        start({"--settings", settingsFile}, faultsWith({fmt::format("{}={}", faults::killAt, moment)}));
        try {
            player.awaitMenu();
            program->ask("quit");
        } catch (const std::runtime_error&) {
            // Killed on the way.
        }
        killed = !program->exitStatus();
        if (killed) {
            ASSERT_EQ(stepsTaken(), moment) << "The kill comes at the step it names, after these:\n"
                                            << fmt::format("{}", fmt::join(steps(), "\n"));
        }
        // Looks at the folder as this run left it, before the next start can mend it.
        wholeOrWithoutItsMarker();

        startAgain();
        EXPECT_EQ(filesIn("files/SceneLagua"), installed(1));
        EXPECT_THAT(filesIn("drafts"), IsEmpty());
        EXPECT_EQ(storedVersion(), 1);
    }
    EXPECT_GT(moment, 10) << "Every rename, removal and sync of the start was a step.";
}

// The first removal of what the update replaced waits, while the program goes on and is then killed.
TEST_F(ProgramUpdateTest, TheVersionIsRecordedOnceTheUpdateStandsAndBeforeWhatItReplacedIsRemoved)
{
    installTheFirstVersion();
    // Here the later step of the pair is the one wanted, so the result is the number of the
    // removal itself. The removal of a record is passed over, as the test is after the files that
    // the update replaced.
    const int removal = firstStepOfAWholeUpdate([](const std::string& previous, const std::string& step) {
        return previous.starts_with("fsync ") && step.starts_with("remove ") && !step.ends_with("/record");
    });
    const std::string hold = faultFiles / "hold";
    ASSERT_TRUE(files::write(hold, ""));
    startTheUpdate({fmt::format("{}={}", faults::holdAt, removal), fmt::format("{}={}", faults::holdWhile, hold)});
    ASSERT_TRUE(waitUntil([&] { return program->ask("advance 0"), stepsTaken() >= removal; }));
    // Step numbers start at 1, so at(removal - 1) is the held removal and at(removal - 2) the sync
    // before it: for removal 12, index 10 is step 11.
    ASSERT_THAT(steps().at(removal - 2), testing::MatchesRegex("fsync .*/a.zip.unpacking"));

    // The removal is still held, so a stored 2 cannot have waited for it.
    EXPECT_TRUE(waitUntil([&] { return program->ask("advance 0"), storedVersion() == 2; }));
    EXPECT_EQ(filesIn("files/SceneLagua"), installed(2));
    EXPECT_THAT(filesIn("drafts"), testing::Not(IsEmpty())) << "What the update replaced is still there";
    // Killed before the hold is lifted, or the removal would go on and might leave the next start
    // nothing to clear.
    program.reset();
    files::remove(hold);

    startAgain();
    EXPECT_EQ(filesIn("files/SceneLagua"), installed(2));
    EXPECT_EQ(storedVersion(), 2);
    EXPECT_THAT(filesIn("drafts"), IsEmpty());
}

TEST_F(ProgramTest, WhatKeepsItFromStartingIsSaidInOneLine)
{
    files::write(data / "broken.json", "{");
    files::write(data / "mistyped.json", R"({"catalogue": {"url": 7}})");
    files::write(data / "elsewhere.json", R"({"catalogue": {"url": "https://127.0.0.1:1"}})");
    files::write(data / "threads fail", "");
    std::vector<std::string> threadsFail = Program::withFaults();
    threadsFail.push_back(fmt::format("{}={}", faults::threadsFail, data / "threads fail"));
    struct Case {
        std::vector<std::string> options;
        std::string culprit;
        std::vector<std::string> environment;
    };
    const Case cases[] = {
        {{"--data", data.path()}, "no display"},
        {{"--headless", "--loud"}, "--loud"},
        {{"--headless", "--size", "big"}, "--size"},
        {{"--headless", "--settings", data / "absent.json"}, "absent.json"},
        {{"--headless", "--settings", data / "broken.json"}, "broken.json"},
        {{"--headless", "--settings", data / "mistyped.json"}, "catalogue.url"},
        {{"--headless", "--data", data / "broken.json"}, "broken.json: Not a directory"},
        {{"--headless", "--data", ""}, "--data: an empty path names no folder"},
        // Without the display that it would need next, lest it run on where it made its data folder.
        {{}, "--data: none is given", {"HOME=", "XDG_DATA_HOME=" + std::filesystem::relative(data / "xdg").native()}},
        {{"--headless", "--data", data / "own"}, "cannot start a thread for the local web services", threadsFail},
        {{"--headless", "--data", data / "own", "--settings", data / "elsewhere.json"},
         "cannot start the network's thread",
         threadsFail},
    };
    // Each case is emplaced directly, as start would add the very options whose absence some cases
    // test.
    for (const auto& [options, culprit, environment] : cases) {
        program.emplace(options, "sonarin", environment);
        EXPECT_GT(program->exitStatus(), 0) << culprit;
        // The culprit becomes part of a regular expression that must match the whole output, so a
        // dot in it stands for any character and a second line would fail.
        EXPECT_THAT(program->output(), testing::MatchesRegex("sonarin: [^\n]*" + culprit + "[^\n]*\n"));
    }
    EXPECT_FALSE(std::filesystem::exists(data / "xdg")) << "A relative XDG_DATA_HOME was taken";
}

} // namespace
} // namespace sonarin::test
