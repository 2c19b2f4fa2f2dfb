/*
 * Checks the list of songs in a theme: the order of its tiles, downloads and updates with their
 * progress, failures and retries, scrolling, and starting an installed song. A test writes a
 * catalogue with openMenu(), opens a theme with openList() and taps a tile or its button, while
 * the server decides how the package arrives. Downloads run on other threads, so the tests wait
 * for a state with waitUntil() and then advance a few frames before they read tiles and toasts.
 * The semaphore held by the fixture stops a package part of the way until the test releases it.
 */
#include "engine/base/Worker.h"
#include "engine/net/Net.h"
#include "engine/storage/Store.h"
#include "scenes/songs/SongTable.h"
#include "services/DownloadLimits.h"
#include "services/TamroAudio.h"
#include "support/DiskCalls.h"
#include "support/MenuTest.h"
#include "support/TempDir.h"
#include "support/TwoCores.h"
#include "support/Zip.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <future>
#include <map>
#include <random>
#include <semaphore>
#include <thread>

namespace sonarin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr Vec2 firstButton{212, 365};

class SongsPageTest : public MenuTest {
protected:
    // Puts an icon in place under the song's own name, so that its tile has a picture from the
    // start instead of the dummy.
    static void addIcon(const std::string& codename)
    {
        files::write(SongsVar::iconFile(codename), files::read("gfx/icon_dummy.png").value());
    }

    // Counts only visible buttons, since a hidden one can still be among the nodes.
    static int buttonsShown()
    {
        return static_cast<int>(std::ranges::count(nodes("ButtonDownload.png"), true, &NodeInfo::visible));
    }

    // The download's end is noticed only in a later frame, hence the 0.1 s before the toasts are
    // read. Gives the toasts since they were last taken, so one call follows each download.
    std::vector<std::string> toastsAfterDownload(const std::string& codename)
    {
        EXPECT_TRUE(waitUntil([&] { return !SongsVar::isDownloading(codename); }));
        advance(0.1);
        return javaCalls("showToast");
    }

    /// Serves the package of the song "a" as far as 37 per cent; the rest follows, or not, when the test says so.
    void serveSlowly(bool toTheEnd)
    {
        // The bytes and the semaphore are captured as copies, so an answer still being sent on the
        // server's thread does not depend on the fixture.
        const auto sendPiece = [toTheEnd, bytes = package, proceed = proceed](std::size_t offset, std::size_t,
                                                                              httplib::DataSink& sink) {
            // Sends 37.9 per cent, which the tile must cut down to 37; rounding would show 38.
            if (offset == 0)
                return sink.write(bytes.data(), bytes.size() * 379 / 1000);
            // Holds the server's thread until the test releases the semaphore, for 30 s at most. A
            // false result, because that time ran out or because toTheEnd is false, cuts the
            // connection.
            return proceed->try_acquire_for(std::chrono::seconds(30)) && toTheEnd &&
                   sink.write(bytes.data() + offset, bytes.size() - offset);
        };
        server.answer("/Rivar/a.zip", [sendPiece, size = package.size()](auto&, httplib::Response& response) {
            response.set_content_provider(size, "application/zip", sendPiece);
        });
    }

    /// Whether the tile comes to show that.
    static bool reaches37Percent()
    {
        return waitUntil([] { return !nodes("37.0%").empty(); });
    }

    /// The list of a real song's theme with that song installed, in the first cell whatever its place.
    void openListOf(const Song& real)
    {
        // A theme has three songs. Number 8 gives theme (8 - 1) / 3 = 2 and, below, (8 - 1) % 3 =
        // 1 song before it. Those fillers are not available, so "a" is shown ahead of them while
        // its place in the catalogue stays the second. Themes count from 0 here and from 1 in the
        // catalogue.
        const int theme = (real.score.number - 1) / 3;
        std::vector<std::string> songs((real.score.number - 1) % 3, song("other", 1, theme + 1, 0));
        songs.push_back(song("a", 1, theme + 1));
        install("a");
        addIcon("a");
        openMenu(songs);
        openList(theme);
    }

    // A whole package for the song "a". Its entries lie in SceneLagua, the one folder that this
    // song may write to.
    const std::string package =
        zipOf({{"SceneLagua/lagu.ogg", std::string(2000, 'x')}, {"SceneLagua/offline.tamro", ""}});
    // Begins at zero, so a slow answer waits until the test releases it. Each answer shares
    // ownership.
    const std::shared_ptr<std::binary_semaphore> proceed = std::make_shared<std::binary_semaphore>(0);
    const std::string failed = "(Lagu Judul a gagal diunduh, 1000)";
    const std::string completed = "(Lagu Judul a berhasil diunduh, 1000)";
};

TEST_F(SongsPageTest, AvailableAndDownloadingSongsStandFirstAndALateIconMovesNothing)
{
    // The song "bare" is left out and must show the dummy picture, the only one in the list.
    for (const char* codename : {"soon", "ready", "elsewhere", "busy"})
        addIcon(codename);
    openMenu({song("bare"), song("soon", 1, 1, 0), song("ready"), song("elsewhere", 1, 2), song("busy", 1, 1, 0)});
    // Marked by hand, with no real download behind it. Without the mark this song, which is not
    // available, would not stand among the first.
    SongsVar::setDownloading("busy", true);
    openList();
    EXPECT_THAT(nodes("elsewhere.png"), IsEmpty());
    EXPECT_THAT(nodes("icon_dummy.png"), SizeIs(1));

    // The song "bare" comes first in the catalogue but had no icon when the list opened, so it
    // stands third. Its icon now appears in that same cell.
    addIcon("bare");
    advance(0.2);
    for (const auto& [icon, cell] : {std::pair{"ready.png", firstTile},
                                     {"busy.png", {512, 500}},
                                     {"bare.png", {812, 500}},
                                     {"soon.png", {212, 220}}})
        EXPECT_TRUE(isNear(node(icon).position, GlobalVar::at(cell))) << icon;
}

TEST_F(SongsPageTest, ADownloadShowsWholePerCentsAndEndsInAToast)
{
    serveSlowly(true);
    openMenu({song("a")});
    openList();
    tap(firstTile);
    EXPECT_THAT(nodes("0.0%"), SizeIs(1));
    EXPECT_EQ(buttonsShown(), 0);

    ASSERT_TRUE(reaches37Percent());
    // The picture covers what is still to come: 100 - 37 = 63.
    EXPECT_EQ(nodes("icon_dummy.png").back().percent, 63);
    tap(firstTile);
    tap(firstButton);
    // The running download holds slot 0, so slot 1 is the first idle one. A second download would
    // have moved this to 2.
    EXPECT_EQ(SongsVar::getIdleDownloader(), 1) << "Further taps start nothing.";

    proceed->release();
    EXPECT_THAT(toastsAfterDownload("a"), ElementsAre(completed));
    EXPECT_THAT(nodes("%"), IsEmpty());
    EXPECT_THAT(nodes("ButtonDownload.png"), IsEmpty());
    EXPECT_TRUE(SongsVar::isInstalled("a"));
}

TEST_F(SongsPageTest, NoFrameWaitsForTheDiskWhileASongArrivesAndUnpacks)
{
    openMenu({song("a")});
    openList();
    server.serve("/Rivar/a.zip", package);
    // Made after the list has opened, so only calls from the tap onwards are recorded.
    const DiskCalls disk;
    tap(firstTile);
    EXPECT_THAT(toastsAfterDownload("a"), ElementsAre(completed));
    EXPECT_TRUE(SongsVar::isInstalled("a"));
    // Shows that the unpacking was recorded at all; without this, the empty list below would prove
    // nothing.
    EXPECT_THAT(disk.calls(), testing::Contains(HasSubstr("offline.tamro")));
    EXPECT_THAT(disk.callsOnThisThread(), IsEmpty());
}

TEST_F(SongsPageTest, OnTwoCoresWhatIsReadAheadIsReadOnAWorkerWhileASongUnpacks)
{
    // The pool takes its size from the cores at its first task, which an earlier test in this process may have given
    // it, so the case runs in a process started afresh, which keeps to the cores of this one from its start.
    const TwoCores twoCores;
    ASSERT_TRUE(twoCores.held());
    // Gives null when all went well, otherwise the text of what went wrong. It runs only in the
    // separate process, whose exit code carries the result back.
    const auto fault = [this]() -> const char* {
        openMenu({song("a")});
        openList();
        server.serve("/Rivar/a.zip", package);
        // The unpacking waits at its folder of drafts, as a large song's takes its time.
        DiskCalls disk;
        // Keeps the unpacking, and with it the thread that runs it, stopped at this call until
        // release().
        disk.hold("mkdir", "a.zip.unpacking");
        tap(firstTile);
        const auto held =
            testing::Contains(testing::AllOf(testing::StartsWith("mkdir "), HasSubstr("a.zip.unpacking")));
        if (!waitUntil([&] { return testing::Value(disk.calls(), held); }))
            return "The song did not start to unpack";

        std::promise<void> read;
        // The task reports which thread ran it, so a read on the calling thread can be told from
        // one on a worker.
        Ahead<std::thread::id> picture([&] {
            read.set_value();
            return std::this_thread::get_id();
        });
        picture.start();
        // Waited for while the unpacking is still held. Releasing it first would let the freed
        // thread do the reading and hide a pool that is too small.
        const bool readAhead = read.get_future().wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        disk.release();
        if (const bool onAWorker = picture.get() != std::this_thread::get_id(); !readAhead || !onAWorker)
            return "Nothing was read ahead on a worker while the song unpacked";
        if (!waitUntil([] { return !SongsVar::isDownloading("a"); }) || !SongsVar::isInstalled("a"))
            return "The song was not installed once its unpacking went on";
        return nullptr;
    };
    // The case's process ends without undoing the fixture that it makes afresh.
    const TempDirsWithin removedWithTheCase;
    // In this style the test binary is started anew for the case and runs this test from its
    // beginning, so the fixture and the two cores are set up again there. The flag holds for the
    // whole process, hence the return to "fast" at the end.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const char* found = fault();
            std::fputs(found ? found : "", stderr);
            std::_Exit(found ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, "fast");
}

TEST_F(SongsPageTest, AFailedUpdateKeepsTheSongAndCanBeTriedAgainUntilItIsIn)
{
    // Version 1 is installed and the catalogue offers 2, so the tile has a button for the update.
    store::setInt("VER_a", 1);
    install("a");
    openMenu({song("a", 2)});
    openList();
    // Each failure is started from the button, so every call after the first also shows that the
    // previous failure gave the button back. The old song and its stored version must survive.
    const auto expectFailure = [this](const char* trouble) {
        SCOPED_TRACE(trouble);
        tap(firstButton);
        EXPECT_THAT(toastsAfterDownload("a"), ElementsAre(failed));
        EXPECT_THAT(nodes("%"), IsEmpty());
        EXPECT_TRUE(SongsVar::isInstalled("a"));
        EXPECT_EQ(store::getInt("VER_a"), 1);
    };
    expectFailure("404");
    // The answer is complete as far as HTTP goes but holds only part of the archive, so it is the
    // unpacking that fails.
    server.serve("/Rivar/a.zip", package.substr(0, 1000));
    expectFailure("a corrupt archive");
    serveSlowly(false);
    // Released before the tap, so the server does not wait after its first piece and cuts the
    // connection at once.
    proceed->release();
    expectFailure("a cut connection");
    // This time nothing is released before the tap, so the server stays silent and the stall
    // timeout of one second ends the download.
    net::start({.caFile = server.caFile(), .stallTimeout = std::chrono::seconds(1)});
    serveSlowly(false);
    expectFailure("a stalled server");
    // Lets the answer that is still waiting on the server's thread come to its end before the good
    // package is served.
    proceed->release();
    net::start({.caFile = server.caFile()});

    server.serve("/Rivar/a.zip", package);
    tap(firstButton);
    EXPECT_THAT(toastsAfterDownload("a"), ElementsAre(completed));
    // The stored version follows only a successful update, which is why it was still 1 after each
    // failure.
    EXPECT_EQ(store::getInt("VER_a"), 2);
    openList();
    EXPECT_EQ(buttonsShown(), 0);
}

TEST_F(SongsPageTest, APackageThatWritesOutsideItsSongsFolderFailsAndChangesNothing)
{
    install("other");
    files::write(writable("SceneLaguother/gfx/BGSceneLagu.jpg"), "the other song's background");
    files::write(SongsVar::iconFile("other"), "the other song's icon");
    openMenu({song("a"), song("other", 1, 2)});
    openList();
    // Every file but the package as it arrived.
    const auto writableFiles = [] {
        std::map<std::string, std::string> found;
        for (const std::string& file : files::list(files::writablePath()))
            if (file != writable("a.zip"))
                found[file] = files::read(file).value();
        return found;
    };
    // Taken once the list is open, so files written on the way there are not mistaken for changes.
    // Comparing paths with contents catches a file that was added, removed or altered.
    const auto before = writableFiles();
    for (const char* stray : {"SceneLaguother/gfx/BGSceneLagu.jpg", "songsdata/data.json", "icons/other.png"}) {
        SCOPED_TRACE(stray);
        // The valid entry comes first, so the package looks right until the stray one. All three
        // strays stay within the writable folder but outside SceneLagua.
        server.serve("/Rivar/a.zip", zipOf({{"SceneLagua/offline.tamro", ""}, {stray, "stray"}}));
        tap(firstTile);
        EXPECT_THAT(toastsAfterDownload("a"), ElementsAre(failed));
        EXPECT_FALSE(SongsVar::isInstalled("a"));
        EXPECT_EQ(writableFiles(), before);
        // The draft folder is left out of no comparison above, but an empty one has no files to
        // list there, so it is asked for by name.
        EXPECT_THAT(files::list(files::draftFolderFor(writable("a.zip"))), IsEmpty());
    }

    // A sound package goes in after three refusals, so none of them left anything in its way.
    server.serve("/Rivar/a.zip", package);
    tap(firstTile);
    EXPECT_THAT(toastsAfterDownload("a"), ElementsAre(completed));
    EXPECT_TRUE(SongsVar::isInstalled("a"));
}

TEST_F(SongsPageTest, APackageThatHardlyMovesOrIsTooLargeFailsAndASlowLineStillBringsIt)
{
    using namespace std::chrono_literals;
    // Shortens the time over which a line is judged too slow, so that the trickle fails quickly.
    downloadLimits().package.slowWindow = 1s;
    openMenu({song("a")});
    openList();
    const auto expectFailure = [this](const char* trouble) {
        SCOPED_TRACE(trouble);
        tap(firstTile);
        EXPECT_THAT(toastsAfterDownload("a"), ElementsAre(failed));
        EXPECT_EQ(buttonsShown(), 1);
        // Neither the package nor a draft named after it may stay on the disk.
        EXPECT_THAT(files::list(files::writablePath()), testing::Each(Not(HasSubstr("a.zip"))));
    };
    server.trickle("/Rivar/a.zip", 100ms);
    expectFailure("a trickle");
    server.stream("/Rivar/a.zip", {.size = downloadLimits().package.maxBytes + 1});
    expectFailure("a length past the cap");
    // Far less than the whole body was sent, so the download was given up early and not after
    // everything had arrived.
    EXPECT_LT(server.sent("/Rivar/a.zip"), 16 << 20);
    const int asked = server.requests("/Rivar/a.zip");
    // Redirects to itself with a body that never ends, sent in pieces of 64 KiB. Following it or
    // reading it to the end would both go on for ever.
    server.answer("/Rivar/a.zip", [](auto&, httplib::Response& response) {
        response.set_redirect("/Rivar/a.zip");
        response.set_chunked_content_provider("text/html", [](std::size_t, httplib::DataSink& sink) {
            const std::string piece(64 << 10, 'x');
            return sink.write(piece.data(), piece.size());
        });
    });
    expectFailure("a redirection without end");
    EXPECT_EQ(server.requests("/Rivar/a.zip"), asked + 1) << "Its body passed its limit, so it was not followed.";

    // Noise hardly compresses, so the archive stays large enough to take a while; the generator's
    // default seed makes it the same in each run.
    std::string noise(60'000, '\0');
    std::ranges::generate(noise, std::minstd_rand());
    const std::string large = zipOf({{"SceneLagua/lagu.ogg", noise}, {"SceneLagua/offline.tamro", ""}});
    ASSERT_GT(large.size(), 40'000);
    // 2000 bytes every 100 ms is about 20 KB a second, so 60 KB takes some three seconds, longer
    // than the slow window of one second.
    server.stream("/Rivar/a.zip", {.pattern = large, .piece = 2'000, .gap = 100ms});
    tap(firstTile);
    EXPECT_THAT(toastsAfterDownload("a"), ElementsAre(completed));
    EXPECT_TRUE(SongsVar::isInstalled("a"));
}

TEST_F(SongsPageTest, AListOpenedDuringAnUpdateOffersTheButtonOnlyOnceThatHasFailed)
{
    store::setInt("VER_a", 1);
    install("a");
    serveSlowly(false);
    openMenu({song("a", 2)});
    openList();
    tap(firstTile);
    ASSERT_TRUE(reaches37Percent());

    // The new list has a tile that has received no progress yet, and the server is holding the
    // rest back, so there is no figure to show.
    openList();
    EXPECT_THAT(nodes("-.-%"), SizeIs(1));
    EXPECT_THAT(nodes("ButtonDownload.png"), IsEmpty());

    proceed->release();
    EXPECT_THAT(toastsAfterDownload("a"), ElementsAre(failed));
    EXPECT_EQ(buttonsShown(), 1);
}

TEST_F(SongsPageTest, WithEverySlotBusyADownloadFailsAtOnceAndGivesItsButtonBack)
{
    server.stall("/Rivar/icons/slow.png");
    // The stalled icons keep their slots throughout, so the song's own download finds none free.
    std::vector<std::string> songs(499, song("slow", 1, 2));
    songs.push_back(song("a"));
    files::write(writable("songsdata/data.json"), catalogueOf(songs));
    SongsVar::registerSongs();
    enter(SceneUtamaMenu::scene());
    openList();

    tap(firstTile);
    // Read without waiting or advancing, since the failure must come with the tap itself.
    EXPECT_THAT(javaCalls("showToast"), ElementsAre(failed));
    EXPECT_THAT(nodes("%"), IsEmpty());
    EXPECT_EQ(buttonsShown(), 1);
    EXPECT_FALSE(SongsVar::isDownloading("a"));
}

TEST_F(SongsPageTest, ALaunchAfterAStopThatCutDownloadsShortHasEverySlotForItsOwn)
{
    // Icons that never come take every slot but the last, which the song takes, so a launch needs the whole pool.
    server.stall("/Rivar/icons/slow.png");
    server.stall("/Rivar/a.zip");
    std::vector<std::string> songs(SongsVar::poolSize - 1, song("slow", 1, 2));
    songs.push_back(song("a"));
    const auto openListWithIconsOnTheirWay = [&] {
        files::write(writable("songsdata/data.json"), catalogueOf(songs));
        SongsVar::registerSongs();
        // The index of the last slot. It is the first idle one only when all the slots before it
        // are taken.
        EXPECT_TRUE(waitUntil([] { return SongsVar::getIdleDownloader() == SongsVar::poolSize - 1; }))
            << "the song's own icon, which is not served, has failed";
        enter(SceneUtamaMenu::scene());
        openList();
    };

    openListWithIconsOnTheirWay();
    tap(firstTile);
    // Makes sure that the package was really asked for, so that the stop has a download to cut
    // short.
    ASSERT_TRUE(waitUntil([&] { return server.requests("/Rivar/a.zip") == 1; }));

    launchApp(); // The Java side starts the app again in the same process, and the stop cuts every download short.
    openListWithIconsOnTheirWay();
    // Drops the Java calls of the first launch, so that the toasts below belong to the second
    // download alone.
    take(journal::Kind::java);
    server.serve("/Rivar/a.zip", package);
    tap(firstTile);
    EXPECT_THAT(toastsAfterDownload("a"), ElementsAre(completed));
    EXPECT_TRUE(SongsVar::isInstalled("a"));
    // One request for each launch: the download that was cut short is not taken up again by
    // itself.
    EXPECT_EQ(server.requests("/Rivar/a.zip"), 2);
}

TEST_F(SongsPageTest, ALongListScrollsByItsRowsBeyondTheThird)
{
    // One category for each count. With three songs to a row, 9 make 3 rows, 10 and 12 make 4, and
    // 13 make 5, hence ranges of 0, 250, 250 and 500.
    std::vector<std::string> songs;
    for (int category = 1; const int count : {9, 10, 12, 13})
        songs.insert(songs.end(), count, song("a", 1, category++));
    openMenu(songs);
    for (int theme = 0; const double range : {0, 250, 250, 500}) {
        openList(theme++);
        // The drag of 590 goes beyond the longest range, so each list comes to rest at its own
        // limit.
        drag({20, 10}, {20, 600});
        advance(0.1);
        EXPECT_EQ(node("icon_dummy.png").position.y, firstTile.y + range);
    }
}

TEST_F(SongsPageTest, ASongStartsByItsPlaceInTheCatalogueEvenAfterADrag)
{
    // The tile is in the first cell in any case, so the scene's name shows whether the place in
    // the catalogue decided or the cell.
    const Song& real = songTable().back();
    openListOf(real);
    drag({20, 100}, {900, 300});
    advance(1);
    tap(firstTile);
    EXPECT_EQ(sceneName(), real.score.name);
    EXPECT_FALSE(TamroAudio::isBackgroundMusicPlaying());
}

TEST_F(SongsPageTest, ASongDoesNotStartWhileItsFilesAreAboutToChange)
{
    const Song& real = songTable().back();
    openListOf(real);
    // Only the mark is set. The list is then opened again, so that its tile is made with the mark
    // in place.
    SongsVar::setDownloading("a", true);
    openList((real.score.number - 1) / 3);
    tap(firstTile);
    EXPECT_EQ(sceneName(), "SceneUtamaMenu");
}

TEST_F(SongsPageTest, AFourthSongOnlyClicks)
{
    install("a");
    // Four entries for one theme, though a theme has scenes for only three. The fourth is
    // installed too, so a missing package is not what holds it back.
    openMenu(std::vector(4, song("a")));
    openList();
    take(journal::Kind::sound);
    tap({212, 220});
    EXPECT_THAT(take(journal::Kind::sound), ElementsAre("sfx/touch2.ogg"));
    // The back key still leads to the themes, so the tap has not left the list stuck.
    engine().pressBack();
    EXPECT_THAT(nodes("PanelSub.png"), SizeIs(7));
}

TEST_F(SongsPageTest, ASongWithoutASceneLeavesAMenuThatWorks)
{
    openMenu();
    const SongScore score{};
    // The factory gives null instead of a scene. The menu must then keep running, with its music
    // on and the back key still opening the exit panel.
    runningLayer<SceneUtamaMenu>().startSong({score, []() -> std::unique_ptr<Scene> { return nullptr; }});
    advance(1);
    EXPECT_TRUE(TamroAudio::isBackgroundMusicPlaying());
    engine().pressBack();
    EXPECT_THAT(nodes("PanelExit.png"), SizeIs(1));
}

} // namespace
} // namespace sonarin::test
