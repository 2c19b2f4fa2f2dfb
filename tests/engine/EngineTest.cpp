/*
 * Starts engines on a temporary data folder and checks what is on the disk afterwards: when the
 * store is saved, who may hold the folder, what a start clears away and how drafts that cannot be
 * written are reported. The tests read store.json directly, since the store's own getters would
 * also show values that are not saved yet. Whatever needs a killed process, other rights or
 * another disk runs in a child process, which reports through its exit status.
 */
#include "engine/Engine.h"

#include "engine/base/Journal.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Store.h"
#include "support/DiskCalls.h"
#include "support/OwnDisk.h"
#include "support/TempDir.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sonarin::test {
namespace {

/// An engine of its own on `data`, as a program has.
class EngineOnAFolderTest : public testing::Test {
protected:
    // With the manual clock, time passes only through advance(), so a test decides when a frame
    // happens.
    Engine::Options options() const
    {
        return {
            .assets = SONARIN_BUILD_DIR "/content/assets", .data = data.path(), .headless = true, .manualClock = true};
    }

    // A missing file, broken JSON and an absent key all end as nullopt, so a test can ask before
    // the first save.
    std::optional<int> stored(const std::string& key) const
    {
        return Json::parse(files::read(data / "store.json").value_or("")).value_or(Json())[key].asInt();
    }

    TempDir data;
};

TEST_F(EngineOnAFolderTest, SavesTheStoreOnceAFrameAndBeforeTheAppMayBeLost)
{
    std::optional<Engine> engine(std::in_place, options());
    engine->openWindow("test");
    const DiskCalls disk;

    // Three changes within one frame, two of them to the same key, have to end in a single rename
    // with the last value.
    store::setInt("frame", 1);
    store::setInt("frame", 2);
    store::setBool("other", true);
    EXPECT_EQ(stored("frame"), std::nullopt);
    engine->advance(0);
    EXPECT_EQ(stored("frame"), 2);
    EXPECT_EQ(disk.renamesTo(data / "store.json"), 1);
    engine->advance(1);
    EXPECT_EQ(disk.renamesTo(data / "store.json"), 1) << "a frame without a change writes nothing";

    // Without drawing there are no frames, yet a touch may still end.
    sceneManager().stopDrawing();
    store::setInt("undrawn", 1);
    engine->advance(1.0 / 60);
    EXPECT_EQ(stored("undrawn"), 1);
    sceneManager().startDrawing();

    store::setInt("background", 1);
    engine->enterBackground();
    EXPECT_EQ(stored("background"), 1);
    engine->enterForeground();

    // No advance() follows this change, so it has to be saved by the ending of the engine.
    store::setInt("end", 1);
    sceneManager().end();
    engine.reset();
    EXPECT_EQ(stored("end"), 1);
}

TEST_F(EngineOnAFolderTest, HoldsItsDataFolderAgainstAnotherUntilItEnds)
{
    std::optional<Engine> first(std::in_place, options());
    first->openWindow("test");
    store::setInt("first", 1);

    const TempDir otherAssets;
    Engine::Options secondOptions = options();
    // Different assets from the first engine's, so that a refused start which had already set its
    // roots would show in files::resolve().
    secondOptions.assets = otherAssets.path();
    EXPECT_THAT([&] { Engine second(secondOptions); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::MatchesRegex("the data folder " + data.path() + " is in use by another program")));
    EXPECT_EQ(store::getInt("first"), 1);
    EXPECT_EQ(files::resolve("gfx"), SONARIN_BUILD_DIR "/content/assets/gfx") << "the refused one changed nothing";

    first.reset();
    EXPECT_NO_THROW(Engine{options()});
    EXPECT_EQ(store::getInt("first"), 1);
}

TEST_F(EngineOnAFolderTest, HoldsAFolderThatItCannotWriteTo)
{
    // The lock, the store and the folder for files have to exist beforehand, since nothing can be
    // created once the modes are 0555.
    files::write(data / "lock", "");
    files::write(data / "store.json", R"({"kept": 1})");
    files::createDirectories(data / "files");
    for (const std::string& path : {data / "lock", data / "files", data.path()})
        chmod(path.c_str(), 0555);

    // In a user namespace of its own, this process is nobody to the folder's owner, as a program of another user is.
    const pid_t child = fork();
    if (child == 0) {
        // The child leaves through _exit() on every path. Returning would run the rest of the test
        // a second time and let its copy of the fixture remove the parent's folder.
        if (unshare(CLONE_NEWUSER) != 0)
            _exit(77);
        try {
            const Engine held(options());
            if (store::getInt("kept") != 1)
                _exit(2);
            // The first engine is still alive in this same process, so a lock that counts per
            // process, as those of fcntl do, would let the second one in and end with 3.
            const Engine second(options());
            _exit(3);
        } catch (const std::runtime_error& refused) {
            // Only the message tells a folder that is held from one that could not be opened at
            // all, as both throw the same type.
            _exit(std::string_view(refused.what()).ends_with("is in use by another program") ? 0 : 1);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Given back before the first assertion, which may leave the test, as the folder could not be
    // emptied otherwise.
    for (const std::string& path : {data.path(), data / "files", data / "lock"})
        chmod(path.c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(status)) << "The child was ended by signal " << WTERMSIG(status);
    if (WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "This system gives no user namespaces.";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: refused, 2: store unread, 3: not held";
}

TEST_F(EngineOnAFolderTest, ItsStartClearsWhatKillsLeftAndFollowsNoLink)
{
    // No engine has run yet in this test, so the roots are set by hand for the drafts.
    ASSERT_TRUE(files::setRoots(SONARIN_BUILD_DIR "/content/assets", data.path()));
    // Six drafts are written and none is finished. SIGKILL runs no destructors, so their files
    // stay behind as after a real kill.
    const auto dieWhileDownloading = [this] {
        std::list<AtomicFile> drafts;
        for (const char* file : {"files/A1.zip", "files/songsdata/data.json", "files/icons/tempA1.png", "files/ad.json",
                                 "files/internal/unit1_ads.png", "store.json"})
            drafts.emplace_back(data / file).write("half");
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(dieWhileDownloading(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_THAT(files::list(data / "drafts"), testing::SizeIs(6));

    const TempDir outside;
    ASSERT_TRUE(files::write(outside / "kept", "outside"));
    // A symbolic link, a hard link and a link among the files all lead to one outside file.
    // Clearing may remove these names, but writing or truncating through one of them would change
    // "outside".
    std::filesystem::create_symlink(outside / "kept", data / "drafts/store.json.part1");
    std::filesystem::create_hard_link(outside / "kept", data / "drafts/A1.zip.part1");
    std::filesystem::create_symlink(outside / "kept", data / "files/A1.zip.part0");
    // A song in a folder that was still being unpacked is no draft and has to outlive the start.
    const std::string song = data / "files/SceneX.unpacking/offline.tamro";
    ASSERT_TRUE(files::write(song, "a song"));

    std::optional<Engine> engine(std::in_place, options());
    EXPECT_THAT(files::list(data / "drafts"), testing::IsEmpty());
    EXPECT_EQ(files::read(song), "a song");
    // A save after the clearing, with the outside file compared only afterwards, shows that new
    // drafts do not go through the links either.
    store::setInt("saved", 1);
    engine.reset();
    EXPECT_EQ(stored("saved"), 1);
    EXPECT_THAT(files::list(outside.path()), testing::ElementsAre(outside / "kept"));
    EXPECT_EQ(files::read(outside / "kept"), "outside");
}

TEST_F(EngineOnAFolderTest, DraftsThatCannotBeWrittenAreNamedOnceAtTheStartAndEachFailedWriteSaysWhy)
{
    const std::string drafts = data / "drafts/";
    const std::string songs = data / "files/";
    ASSERT_TRUE(files::createDirectories(drafts) && files::createDirectories(songs));
    ASSERT_TRUE(files::write(data / "lock", "") && files::write(data / "store.json", R"({"kept": 1})"));
    // What the start and a change to the store log, by the exit status: 0 when the start names the drafts and each of
    // `named`, and the change fails for `writeReason`, or else is written, the start having said nothing of the store.
    const auto startAndChange = [&](const std::vector<std::string_view>& named,
                                    std::optional<std::string_view> writeReason) {
        // Empties the journal, so that the entries counted below come from this start alone.
        journal::take();
        std::optional<Engine> engine(std::in_place, options());
        engine->openWindow("test");
        const auto atStart = journal::take();
        const auto says = [](std::string_view text, std::string_view part) {
            return text.find(part) != std::string_view::npos;
        };
        // Exactly one entry, however many things the drafts' state affects, and the kept value has
        // to be readable in spite of it.
        if (atStart.size() != 1 || !atStart[0].text.starts_with(drafts) ||
            !std::ranges::all_of(named, [&](std::string_view part) { return says(atStart[0].text, part); }) ||
            (!writeReason && says(atStart[0].text, "the store")) || store::getInt("kept") != 1)
            return 1;
        store::setInt("changed", 1);
        engine->advance(0);
        const auto written = journal::take();
        if (!writeReason)
            return written.empty() && stored("changed") == 1 ? 0 : 2;
        // The slash binds before the plus, so this is the text followed by the full path of the
        // store.
        return written.size() == 1 && written[0].text.starts_with("Cannot write " + data / "store.json") &&
                       says(written[0].text, *writeReason)
                   ? 0
                   : 2;
    };

    // Each case in a process started afresh, since the store's writer that an earlier test started in this one would
    // not come along into a fork. There, the fixture makes a folder of its own, which the case then removes. A case
    // that this system cannot set up ends with `cannotRunHere`, and the test is skipped after the others have run.
    constexpr int cannotRunHere = 77;
    std::string notRun;
    const auto cannotRun = [&](const std::string& what, const std::string& lack) {
        notRun += fmt::format("{}The case \"{}\" cannot run, as this system has no {}.", notRun.empty() ? "" : " ",
                              what, lack);
    };
    // In this style the child runs the test again from its top up to its own EXPECT_EXIT. The
    // preparations between the cases are therefore repeated there, on the child's folder, and have
    // to stay in this order.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto inAFreshProcess = [&](const std::string& what, const std::string& lack,
                                     const std::function<int()>& check) {
        int found = -1;
        // Called in the parent with the raw wait status. It keeps the exit status for the check
        // below, with -1 for a death by signal, and lets a case that could not be set up pass for
        // now.
        const auto ranOrCouldNot = [&](int status) {
            found = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return found == 0 || found == cannotRunHere;
        };
        // std::exit() does not destroy the fixture, so the child removes its folder itself, after
        // lifting the flag and the mode that would prevent it.
        EXPECT_EXIT(
            {
                const int checked = check();
                setImmutable(drafts, false);
                chmod(drafts.c_str(), 0755);
                files::removeDirectory(data.path());
                std::exit(checked);
            },
            ranOrCouldNot, "")
            << what << ". 1: not named at the start, 2: not named by the write, or the store not written";
        if (found == cannotRunHere)
            cannotRun(what, lack);
    };
    // No value from the small disk means that the check did not run, which counts as a case this
    // system cannot set up.
    const auto onItsOwnDisk = [&](const std::string& folder, const std::function<int()>& check) {
        return onASmallDisk(folder, "size=1m", check).value_or(cannotRunHere);
    };

    if (setImmutable(drafts, true))
        inAFreshProcess("immutable", "immutable files", [&] {
            return startAndChange({"Operation not permitted", "download", "every change to the store"},
                                  "Operation not permitted");
        });
    else
        cannotRun("immutable", "immutable files");
    // The flag has to go first, since an immutable folder refuses a change of its mode.
    setImmutable(drafts, false);
    chmod(drafts.c_str(), 0555);
    // A test run by root would write to a folder of mode 0555 all the same. In a new user
    // namespace that privilege no longer covers the folder.
    inAFreshProcess("unwritable", "user namespaces", [&] {
        return unshare(CLONE_NEWUSER) == 0
                   ? startAndChange({"Permission denied", "download", "every change to the store"}, "Permission denied")
                   : cannotRunHere;
    });
    chmod(drafts.c_str(), 0755);
    inAFreshProcess("on another disk", "memory disks that a test may mount", [&] {
        // A draft becomes the real file by a rename, which cannot cross from one disk to another,
        // so both downloads and the store fail.
        return onItsOwnDisk(drafts, [&] {
            return startAndChange({"another disk", songs, "download", "every change to the store"},
                                  "Invalid cross-device link");
        });
    });
    inAFreshProcess("the songs on another disk", "memory disks that a test may mount", [&] {
        // Here the drafts and the store share a disk and only the songs lie elsewhere. No reason
        // is passed, so the change has to be written, and the start must not mention the store.
        return onItsOwnDisk(songs, [&] { return startAndChange({"another disk", songs, "download"}, {}); });
    });
    // The flag holds for the whole process, so it is put back for the tests that follow.
    GTEST_FLAG_SET(death_test_style, "fast");
    if (!notRun.empty())
        GTEST_SKIP() << notRun;
}

TEST_F(EngineOnAFolderTest, RefusesALockThatIsALink)
{
    const TempDir outside;
    // The target does not exist. Opening the lock through the link with leave to create would make
    // a file outside the data folder, which the last check would find.
    std::filesystem::create_symlink(outside / "lock", data / "lock");
    EXPECT_THAT([&] { Engine refused(options()); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("cannot lock the data folder")));
    EXPECT_FALSE(std::filesystem::exists(outside / "lock"));
}

} // namespace
} // namespace sonarin::test
