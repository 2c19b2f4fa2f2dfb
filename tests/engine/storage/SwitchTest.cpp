/*
 * Makes changes of several files that take effect as a whole, cuts them short, and checks that the
 * next start puts everything back. A change is a list of stages made of steps, and a record in its
 * drafts folder tells a later start what to undo, last stage first, until the record is removed as
 * the change completes. The fixture prepares a song and its drafts, makes the change, and plays
 * the start, which undoes first and clears the drafts after. Other tests plant records by hand, to
 * see that a start refuses those it cannot vouch for and reads the largest at little cost.
 */
#include "engine/storage/Switch.h"

#include "engine/base/Journal.h"
#include "engine/storage/Files.h"
#include "support/DiskCalls.h"
#include "support/TempDir.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <malloc.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

namespace sonarin::test {
namespace {

namespace fs = std::filesystem;
using Kind = Switch::Step::Kind;
using Tree = std::map<std::string, std::string>;

/// A data folder with a song's file that a change replaces, beside a folder that it makes.
class SwitchTest : public testing::Test {
protected:
    void SetUp() override { useDataFolder(root / "data"); }

    // Can be called again within a test to reach the data by another path. own() and song() ask
    // for the roots at each call, so they follow.
    void useDataFolder(const std::string& path) { ASSERT_TRUE(files::setRoots(root.path(), path)); }

    // The ending makes this a folder that clearing the drafts would take, and the record of the
    // change stands in it.
    std::string own() const { return files::dataPath() + "drafts/song.unpacking/"; }
    std::string song() const { return files::writablePath() + "Song/"; }

    /// The song as it is before the change, and the drafts that the change puts in place.
    void prepare() const
    {
        // Clears the outcome of an earlier change, so that a test can prepare more than once. The
        // change uses up its drafts, so they are written anew as well.
        files::removeDirectory(song());
        ASSERT_TRUE(files::write(song() + "a", "old") && files::write(own() + "0", "new a") &&
                    files::write(own() + "1", "new b"));
    }

    Switch::Outcome change() const
    {
        Switch change(own());
        // The old file leaves its name before the new one takes it, and keeps a copy's worth of
        // safety in the drafts until the end. In the second stage the folder comes before the file
        // that goes into it. The text behind each stage is what the outcome gives as its fault if
        // that stage fails.
        change.add({{{Kind::aside, song() + "a", own() + "aside0"}}, "aside"});
        change.add({{{Kind::make, "", song() + "new"},
                     {Kind::place, own() + "0", song() + "a"},
                     {Kind::place, own() + "1", song() + "new/b"}},
                    "in"});
        return change.make();
    }

    /// Where, among the disk calls of the change once prepared, its record goes, as the change then stands.
    std::size_t whereTheRecordGoes() const
    {
        // Makes the whole change once to learn the number of the call that removes the record. The
        // change then stands complete, so a test has to prepare again before it uses the number.
        // If the call is missing, the search gives the number of calls, which the check below
        // refuses.
        const DiskCalls disk;
        EXPECT_TRUE(change().fault.empty());
        const auto calls = disk.calls();
        const auto place = std::ranges::find(calls, "remove " + own() + "record") - calls.begin();
        EXPECT_LT(place, std::ssize(calls));
        return place;
    }

    /// What the program does at its start.
    static void start() { files::clearDrafts(Switch::undoInterrupted()); }

    /// Every file and folder below these folders, links included, each by its path and what it holds, or its size.
    static Tree everything(const std::vector<std::string>& folders)
    {
        Tree found;
        for (const std::string& folder : folders)
            for (fs::recursive_directory_iterator entry(folder), end; entry != end; ++entry)
                found[entry->path()] = entry->is_symlink()     ? "a link to " + fs::read_symlink(entry->path()).native()
                                       : entry->is_directory() ? "a folder"
                                       : entry->file_size() > 64 ? fmt::format("{} bytes", entry->file_size())
                                                                 : files::read(entry->path()).value();
        return found;
    }

    Tree songAndDrafts() const
    {
        Tree found;
        // Keys start below the data folder, so trees compare equal after the folder has moved.
        // Empty folders do not show here.
        for (const std::string& file : files::list(files::dataPath()))
            found[fs::relative(file, files::dataPath())] = files::read(file).value();
        return found;
    }

    TempDir root;
};

TEST_F(SwitchTest, ACutShortChangeIsUndoneWhereverTheDataFolderHasMovedAndHoweverItIsReached)
{
    ASSERT_NO_FATAL_FAILURE(prepare());
    const std::size_t recordGoes = whereTheRecordGoes();
    ASSERT_EQ(songAndDrafts(), (Tree{{"files/Song/a", "new a"}, {"files/Song/new/b", "new b"}}));
    fs::create_directory_symlink(root / "data", root / "link");

    // The way to the data when the change is cut short, then the way at the start that undoes it.
    // It works because a record names its places from the data folder down, such as
    // "files/Song/a", and not by whole paths.
    const std::pair<const char*, std::string> ways[][2] = {
        {{"by its path", root / "data"}, {"moved", root / "moved"}},
        {{"through a link", root / "link"}, {"by its own path", root / "data"}},
        {{"by its own path", root / "data"}, {"through a link", root / "link"}},
    };
    for (const auto& [cut, undone] : ways) {
        SCOPED_TRACE(fmt::format("cut short {}, undone {}", cut.first, undone.first));
        useDataFolder(cut.second);
        ASSERT_NO_FATAL_FAILURE(prepare());
        // Cut at the removal of the record, when each step has been made and the record still
        // stands, so there is the most to put back.
        ASSERT_TRUE(killedAt(recordGoes, [this] { (void)change(); }));
        if (undone.second == root / "moved")
            fs::rename(root / "data", root / "moved");

        useDataFolder(undone.second);
        journal::take();
        start();
        EXPECT_THAT(journal::take(), testing::IsEmpty());
        EXPECT_EQ(songAndDrafts(), (Tree{{"files/Song/a", "old"}}));
        // Checked by itself, since the tree above lists files and would not show an empty folder.
        EXPECT_FALSE(fs::exists(song() + "new"));
        // Puts the folder back for the next way, which expects it, and the target of the link, at
        // its first place.
        if (undone.second == root / "moved")
            fs::rename(root / "moved", root / "data");
    }
}

TEST_F(SwitchTest, EachStageThatAStartPutsBackIsOnDiskBeforeAnEarlierOneAndBeforeTheRecordGoes)
{
    ASSERT_NO_FATAL_FAILURE(prepare());
    const std::size_t recordGoes = whereTheRecordGoes();
    // Prepared a second time, because finding the number has made the change and used up the
    // drafts.
    ASSERT_NO_FATAL_FAILURE(prepare());
    ASSERT_TRUE(killedAt(recordGoes, [this] { (void)change(); }));

    const DiskCalls disk;
    start();
    EXPECT_EQ(songAndDrafts(), (Tree{{"files/Song/a", "old"}}));
    const auto calls = disk.calls();
    // A call that was not made gives the number of calls. The chain of checks below ends at that
    // number, so it proves that the three calls were made as well as their order.
    const auto at = [&](const std::string& call) { return std::ranges::find(calls, call) - calls.begin(); };
    // The later stage is back once the folder that it made goes, the earlier once the old file is.
    const auto laterBack = at("remove " + song() + "new");
    const auto earlierBack = at("rename " + own() + "aside0 " + song() + "a");
    const auto recordGone = at("remove " + own() + "record");
    ASSERT_LT(laterBack, earlierBack);
    ASSERT_LT(earlierBack, recordGone);
    ASSERT_LT(recordGone, std::ssize(calls));
    const auto synced = [&](const std::string& folder, std::ptrdiff_t from, std::ptrdiff_t to) {
        // Looks at the calls from the first up to but without the second, which needs the order
        // checked above. If a later stage's undoing were not yet on disk, a crash could keep an
        // earlier one's and lose it, a state that the record does not describe.
        return std::find(calls.begin() + from, calls.begin() + to, "fsync " + folder) != calls.begin() + to;
    };
    // The paths end in a slash, so the parent path is the same folder without it, as the disk
    // calls name it.
    for (const std::string folder : {fs::path(song()).parent_path(), fs::path(own()).parent_path()}) {
        EXPECT_TRUE(synced(folder, laterBack, earlierBack))
            << folder << " is not synced before an earlier stage is put back";
        EXPECT_TRUE(synced(folder, earlierBack, recordGone)) << folder << " is not synced before the record goes";
    }
}

TEST_F(SwitchTest, ARecordThatThisProgramDidNotWriteIsKeptAndNamedAndNothingIsTouched)
{
    const std::string data = files::dataPath();
    const std::string folder = data + "drafts/foreign.unpacking";
    const TempDir outside;
    // The things a bad record might harm: the lock, the store, a song, drafts, an empty folder,
    // and a link that leads out of the data folder.
    ASSERT_TRUE(files::write(outside / "kept", "outside") && files::write(data + "lock", "") &&
                files::write(data + "store.json", "{}") && files::write(song() + "a", "song") &&
                files::write(folder + "/0", "draft") && files::write(folder + "/aside0", "aside") &&
                files::createDirectories(data + "files/Empty"));
    fs::create_directory_symlink(outside.path(), data + "files/out");

    // Each would act on what lies outside the song, or on something that it did not make, were it acted on.
    const auto step = [](const char* kind, const std::string& from, const std::string& to) {
        // One stage of one step. The doubled braces are how fmt writes a single one.
        return fmt::format(R"({{"stages": [[{{"kind": "{}", "from": "{}", "to": "{}"}}]]}})", kind, from, to);
    };
    const std::string own = "drafts/foreign.unpacking/";
    // Undoing a place moves what stands at "to" back to "from", so the record for the store would
    // carry store.json off into the drafts. Undoing an aside does the same with the name moved
    // aside, and undoing a make removes the folder.
    const std::map<std::string, std::string> records{
        {"null", "null"},
        {"a list", "[]"},
        {"a number of stages", R"({"stages": 5})"},
        {"a stage that is no list", R"({"stages": [5]})"},
        {"a step without its place", R"({"stages": [[{"kind": "place", "from": "drafts/foreign.unpacking/0"}]]})"},
        {"a kind of its own", step("swap", own + "0", "files/Song/a")},
        {"the lock", step("aside", "lock", own + "aside1")},
        {"the store", step("place", own + "0", "store.json")},
        {"the writable folder itself", step("make", "", "files")},
        {"a path that climbs", step("place", own + "0", "files/../store.json")},
        {"a whole path", step("aside", data + "files/Song/a", own + "aside1")},
        {"another's drafts", step("place", "drafts/other.unpacking/0", "files/Song/b")},
        {"a draft below its own folder", step("place", own + "deeper/0", "files/Song/b")},
        {"a place through a link", step("place", own + "0", "files/out/new")},
        {"a name moved aside through a link", step("aside", "files/out/gone", own + "aside0")},
        {"a folder that holds a file", step("make", "", "files/Song")},
        // The system's calls would stop at the zero byte, and act on the writable folder itself.
        {"a place that holds a zero byte", step("place", own + "gone", "files/\\u0000")},
        {"a place below a zero byte", step("place", own + "gone", "files/\\u0000/x")},
        {"a name moved aside that holds a zero byte", step("aside", "files/Song/a\\u0000", own + "aside1")},
        {"more stages than any change", R"({"stages": [[], [], [], [], [], [], [], [], []]})"},
    };
    const auto keptAndNamed = [&](const std::string& what, const std::function<void()>& record) {
        SCOPED_TRACE(what);
        record();
        // Taken after the record is laid down and before the start, of both folders, so that the
        // record itself has to survive and a change through a link would show too.
        const Tree before = everything({root.path(), outside.path()});
        journal::take();
        start();
        EXPECT_EQ(everything({root.path(), outside.path()}), before);
        const auto errors = journal::take();
        ASSERT_EQ(errors.size(), 1);
        EXPECT_THAT(errors[0].text, testing::HasSubstr(folder));
        // Makes room for the next case, be the record a file, a folder or a link, of which just
        // the link is removed.
        fs::remove_all(folder + "/record");
    };
    for (const auto& [what, text] : records)
        keptAndNamed(what, [&] { ASSERT_TRUE(files::write(folder + "/record", text)); });
    keptAndNamed("a folder", [&] { ASSERT_TRUE(files::createDirectories(folder + "/record/0")); });
    keptAndNamed("a link", [&] {
        // The text behind the link names nothing but the song and the drafts, so it is the link
        // that has to be refused.
        ASSERT_TRUE(files::write(outside / "record", step("aside", "files/Song/a", own + "aside1")));
        fs::create_symlink(outside / "record", folder + "/record");
    });
    keptAndNamed("a file of 100 GiB", [&] {
        ASSERT_TRUE(files::write(folder + "/record", "{"));
        // Lengthens the file without writing to it, so it takes up hardly any disk. A start that
        // read it whole before judging its size would run out of memory.
        ASSERT_EQ(truncate((folder + "/record").c_str(), std::int64_t{100} << 30), 0);
    });

    // Whereas an empty folder that a record made goes.
    ASSERT_TRUE(files::write(folder + "/record", step("make", "", "files/Empty")));
    start();
    EXPECT_FALSE(fs::exists(data + "files/Empty"));
    EXPECT_FALSE(fs::exists(folder));
}

// The record is read while its paths lead straight, but a later step taken back first may move a link onto the way of
// an earlier one: a planted link in the drafts, which the earlier step would then act through.
TEST_F(SwitchTest, AnUndoNeverMovesALinkNorActsThroughOneWhateverItsEarlierStepsHaveMoved)
{
    const std::string data = files::dataPath();
    const std::string folder = data + "drafts/foreign.unpacking/";
    const TempDir outside;
    const auto step = [](const char* kind, const std::string& from, const std::string& to) {
        return fmt::format(R"({{"kind": "{}", "from": "{}", "to": "{}"}})", kind, from, to);
    };
    const std::string own = "drafts/foreign.unpacking/";
    // The later stage takes the song's folder back out of the way, and the link that it moved aside back in.
    const std::string later =
        step("aside", "files/Song/dir", own + "aside0") + ", " + step("place", own + "folder", "files/Song/dir");
    struct Case {
        const char* what;
        std::string link; ///< Where the name moved aside points.
        std::string earlier;
    };
    // In the last case "../Other" leads to "drafts/Other" while the link lies in the drafts, and
    // nothing is there. Moved to "files/Song/dir", the same text leads to "files/Other", which is
    // another song. So a check of the target before the move would not be enough.
    const Case cases[] = {
        {"a place taken back through a link moved in by an aside", outside.path(),
         step("place", own + "0", "files/Song/dir/f")},
        {"an aside taken back into a link", outside.path(), step("aside", "files/Song/dir/planted", own + "aside1")},
        {"a relative link that comes to point at another song once it is moved", "../Other",
         step("place", own + "0", "files/Song/dir/offline.tamro")},
    };
    const auto linksIn = [](const std::string& path) {
        std::vector<std::string> links;
        for (fs::recursive_directory_iterator entry(path), end; entry != end; ++entry)
            if (entry->is_symlink())
                links.push_back(entry->path());
        return links;
    };
    for (const Case& shown : cases) {
        SCOPED_TRACE(shown.what);
        // Each case starts from a fresh data folder, since the undoing changes it before it stops.
        fs::remove_all(data);
        ASSERT_TRUE(files::write(outside / "f", "outside") && files::write(data + "lock", "") &&
                    files::write(data + "store.json", "{}") && files::write(song() + "dir/f", "song") &&
                    files::write(song() + "dir/offline.tamro", "") &&
                    files::write(song() + "../Other/offline.tamro", "") &&
                    files::write(song() + "../Other/gfx/a.png", "other") && files::write(folder + "aside1", "planted"));
        fs::create_symlink(shown.link, folder + "aside0");
        ASSERT_TRUE(
            files::write(folder + "record", fmt::format(R"({{"stages": [[{}], [{}]]}})", shown.earlier, later)));
        // All but the song's folder and the drafts, which the undo may change, and what a link points to.
        const auto untouchable = [&] {
            Tree found = everything({root.path(), outside.path()});
            std::erase_if(found, [&](const auto& entry) {
                return entry.first.starts_with(song()) || entry.first.starts_with(data + "drafts/");
            });
            return found;
        };
        const Tree before = untouchable();

        // However often the program starts: the next finds what the first took back, and may find that the disk no
        // longer agrees with the record.
        for (int start = 1; start <= 2; ++start) {
            SCOPED_TRACE(fmt::format("start {}", start));
            journal::take();
            // Written with "this", as the loop's counter hides the method of the same name.
            this->start();
            const testing::Matcher<const std::string&> why =
                start == 1 ? testing::HasSubstr("would move a link") : testing::A<const std::string&>();
            EXPECT_THAT(journal::take(), testing::ElementsAre(testing::Field(
                                             &journal::Entry::text, testing::AllOf(testing::HasSubstr(folder), why))));
            // The undoing is unfinished, so the record has to stay and the drafts with it, for the
            // next start to find.
            EXPECT_TRUE(fs::exists(folder + "record"));
            EXPECT_EQ(untouchable(), before);
            EXPECT_THAT(linksIn(files::writablePath()), testing::IsEmpty());
        }
    }
}

TEST_F(SwitchTest, TheLargestChangeThatCanBeRecordedIsUndoneAtTheNextStartAndALargerOneIsNotBegun)
{
    // An update of files of the longest names that a package gives.
    const std::string folder = song() + std::string(250, 'f') + '/';
    // The number is filled up with zeros to 250 characters, close to the 255 that common file
    // systems allow, so the record is long for its number of files.
    const auto file = [&](std::size_t n) { return folder + fmt::format("{:0>250}", n); };
    const auto changeOf = [&](std::size_t count) {
        Switch change(own());
        std::vector<Switch::Step> asides;
        std::vector<Switch::Step> places;
        for (std::size_t n = 0; n < count; ++n) {
            // Two steps for each file, with the same number in both names: the old one goes aside,
            // then the draft takes its name. Each stage therefore makes as many renames as there
            // are files.
            asides.push_back({Kind::aside, file(n), own() + fmt::format("aside{}", n)});
            places.push_back({Kind::place, own() + std::to_string(n), file(n)});
        }
        change.add({std::move(asides), "aside"});
        change.add({std::move(places), "in"});
        return change;
    };
    const auto unrecorded = [](const Switch::Outcome& outcome) {
        return outcome.fault == "the change cannot be recorded, as its record would pass the 8 MiB that a start reads";
    };

    // Where nothing is yet, a change that can be recorded fails at its first step, and puts all back.
    std::size_t largest = 1;
    // Halves the range between a count that fits and one that does not, until they are neighbours.
    // The upper bound cannot fit: with 8 MiB it is 16384 files, and each is named twice with over
    // 500 characters, which makes more than 16 million bytes.
    for (std::size_t fails = 2 * Switch::mostRecordBytes / 1024; largest + 1 < fails;) {
        const std::size_t count = (largest + fails) / 2;
        (unrecorded(changeOf(count).make()) ? fails : largest) = count;
    }
    ASSERT_GT(largest, 1000);

    const auto prepare = [&] {
        ASSERT_TRUE(files::createDirectories(folder) && files::createDirectories(own()));
        // One file more than the largest change takes, for the attempt with largest + 1. Plain
        // streams spare the syncs that files::write makes for each of these thousands of files.
        for (std::size_t n = 0; n <= largest; ++n) {
            std::ofstream(file(n)) << "old";
            std::ofstream(own() + std::to_string(n)) << "new";
        }
    };
    const auto wholeAndOld = [&] {
        for (std::size_t n = 0; n <= largest; ++n)
            if (files::read(file(n)) != "old")
                return false;
        return true;
    };
    ASSERT_NO_FATAL_FAILURE(prepare());
    // Here the files do exist, so the refusal has to come before the first of them is moved.
    EXPECT_TRUE(unrecorded(changeOf(largest + 1).make()));
    EXPECT_TRUE(wholeAndOld());

    // Cut short half way through its files, with nothing put back, the next start reads its record and undoes it.
    ASSERT_NO_FATAL_FAILURE(prepare());
    {
        DiskCalls disk;
        // Moving aside takes the first "largest" renames, so the failure comes about half way
        // through placing the new files. The renames that would put things back fail as well,
        // which leaves the change as a kill would. The fault ends with the scope, before the start
        // needs renames of its own.
        disk.fail("rename", largest + largest / 2);
        const Switch::Outcome outcome = changeOf(largest).make();
        ASSERT_EQ(outcome.fault, "in");
        ASSERT_FALSE(outcome.undone);
    }
    // Makes sure that there is something to undo, as otherwise the check after the start would
    // prove nothing.
    ASSERT_FALSE(wholeAndOld());
    journal::take();
    start();
    EXPECT_THAT(journal::take(), testing::IsEmpty());
    EXPECT_TRUE(wholeAndOld());
    EXPECT_FALSE(fs::exists(own()));
}

/// What the process takes of memory at its peak, above what it holds as this is made, and of its thread's time.
class Cost {
public:
    Cost()
    {
        // Gives back what earlier work freed, lest the start reuse it unseen, and sets the peak to what is left.
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        // Read once the stream above is closed at the end of its statement, so the peak has been
        // reset by then.
        held_ = kibibytes("VmRSS:");
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        start_ = now;
    }

    // The system counts in units of 1024 bytes: a peak of 50000 above 20000 held gives 30000,
    // shifted to 30,720,000 bytes.
    std::uintmax_t bytes() const { return (kibibytes("VmHWM:") - held_) << 10; }

    double seconds() const
    {
        timespec now{};
        // Counts the time that this thread computes, so waiting for a slow disk does not fail the
        // test.
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        // The nanoseconds may differ by less than nothing, and the sum still comes out right: from
        // 4.9 s to 5.1 s it is 1 - 0.8 = 0.2.
        return static_cast<double>(now.tv_sec - start_.tv_sec) +
               static_cast<double>(now.tv_nsec - start_.tv_nsec) / 1e9;
    }

private:
    static std::uintmax_t kibibytes(std::string_view field)
    {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.starts_with(field))
                return std::stoull(line.substr(field.size()));
        return 0;
    }

    std::uintmax_t held_ = 0;
    timespec start_{};
};

TEST_F(SwitchTest, TheLargestRecordThatAStartReadsCostsItLittleWhateverItsShape)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "The sanitizers' own memory and time are not the start's";
#endif
    const std::string folder = files::dataPath() + "drafts/foreign.unpacking/";
    ASSERT_TRUE(files::createDirectories(folder) && files::write(song() + "a", "song"));
    // The folder that one of the shapes claims to have made. A start that undoes that record
    // removes it, so it is made again before each shape.
    const auto made = [&] { return files::createDirectories(files::writablePath() + "Empty"); };
    // As many stages of as many steps as the largest record holds, each stage as long as the next.
    const auto record = [&](std::size_t stages, const std::function<std::string(std::size_t)>& step) {
        std::ofstream file(folder + "record", std::ios::binary);
        // The room for the steps of one stage. 16 bytes cover the 13 of the outer text, and 3 go
        // to a stage's brackets and comma.
        const std::size_t each = (Switch::mostRecordBytes - 16) / stages - 3;
        file << R"({"stages":[)";
        // The number runs on from stage to stage, so names built from it do not repeat within a
        // record.
        for (std::size_t stage = 0, n = 0; stage < stages; ++stage) {
            file << (stage ? ",[" : "[");
            for (std::size_t written = 0;; ++n) {
                const std::string next = step(n);
                // Stops before the step that would pass the room, with one byte counted for a
                // comma. That step's number is used again in the next stage.
                if (written + next.size() + 1 > each)
                    break;
                file << (written ? "," : "") << next;
                written += next.size() + 1;
            }
            file << "]";
        }
        file << "]}";
    };
    const std::string longName(200, 'n');
    const auto smallest = [](std::size_t) { return std::string(R"({"kind":"make","from":"","to":"files/a"})"); };
    struct Shape {
        std::size_t stages;
        std::function<std::string(std::size_t)> step;
    };
    // The single long name leaves 64 bytes, of which the rest of its step takes 39, so it fits
    // once and not twice. For the empty stages, 8 MiB gives 2796194 of them with 3 bytes each, all
    // of which go to brackets and comma. That leaves a room of 0, in which no step fits.
    const std::map<std::string, Shape> shapes{
        {"the smallest steps, in one stage", {1, smallest}},
        {"the smallest steps, in every stage", {Switch::mostStages, smallest}},
        {"places of names of their own",
         {1,
          [](std::size_t n) {
              return fmt::format(R"({{"kind":"place","from":"drafts/foreign.unpacking/{}","to":"files/{}"}})", n, n);
          }}},
        {"folders of names of their own, one of them made",
         {1,
          [](std::size_t n) {
              return n == 0 ? std::string(R"({"kind":"make","from":"","to":"files/Empty"})")
                            : fmt::format(R"({{"kind":"make","from":"","to":"files/{}"}})", n);
          }}},
        {"long names moved aside",
         {2,
          [&](std::size_t n) {
              return fmt::format(
                  R"({{"kind":"aside","from":"files/Song/{}{}","to":"drafts/foreign.unpacking/aside{}"}})", longName, n,
                  n);
          }}},
        {"names moved aside from folders of their own",
         {1,
          [](std::size_t n) {
              return fmt::format(
                  R"({{"kind":"aside","from":"files/Song/{}/a","to":"drafts/foreign.unpacking/aside{}"}})", n, n);
          }}},
        {"names moved aside from folders of their own, in every stage",
         {Switch::mostStages,
          [](std::size_t n) {
              return fmt::format(
                  R"({{"kind":"aside","from":"files/Song/{}/a","to":"drafts/foreign.unpacking/aside{}"}})", n, n);
          }}},
        {"one name as long as the record",
         {1,
          [](std::size_t) {
              return fmt::format(R"({{"kind":"make","from":"","to":"files/{}"}})",
                                 std::string(Switch::mostRecordBytes - 64, 'n'));
          }}},
        // So many that each is too short for a step.
        {"empty stages", {Switch::mostRecordBytes / 3 - 8, smallest}},
    };
    for (const auto& [shape, written] : shapes) {
        SCOPED_TRACE(shape);
        ASSERT_TRUE(made());
        record(written.stages, written.step);
        // A record above the limit would be refused unread, and so cost little without showing
        // anything.
        ASSERT_LE(files::size(folder + "record"), Switch::mostRecordBytes);
        // Made after the record is written, so that building it does not count towards the start.
        const Cost cost;
        start();
        EXPECT_LE(cost.bytes(), 100'000'000);
        EXPECT_LE(cost.seconds(), 1);
        // The start may have cleared the drafts folder along with its record, and the stream that
        // writes the next record does not make folders.
        ASSERT_TRUE(files::createDirectories(folder));
    }
}

} // namespace
} // namespace sonarin::test
