#include "engine/storage/Switch.h"

#include "engine/base/Journal.h"
#include "engine/storage/Files.h"
#include "support/DiskCalls.h"
#include "support/TempDir.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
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

    void useDataFolder(const std::string& path) { ASSERT_TRUE(files::setRoots(root.path(), path)); }

    std::string own() const { return files::dataPath() + "drafts/song.unpacking/"; }
    std::string song() const { return files::writablePath() + "Song/"; }

    /// The song as it is before the change, and the drafts that the change puts in place.
    void prepare() const
    {
        files::removeDirectory(song());
        ASSERT_TRUE(files::write(song() + "a", "old") && files::write(own() + "0", "new a") &&
                    files::write(own() + "1", "new b"));
    }

    Switch::Outcome change() const
    {
        Switch change(own());
        change.add({{{Kind::aside, song() + "a", own() + "aside0"}}, "aside"});
        change.add({{{Kind::make, "", song() + "new"},
                     {Kind::place, own() + "0", song() + "a"},
                     {Kind::place, own() + "1", song() + "new/b"}},
                    "in"});
        return change.make();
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
        for (const std::string& file : files::list(files::dataPath()))
            found[fs::relative(file, files::dataPath())] = files::read(file).value();
        return found;
    }

    TempDir root;
};

TEST_F(SwitchTest, ACutShortChangeIsUndoneWhereverTheDataFolderHasMovedAndHoweverItIsReached)
{
    ASSERT_NO_FATAL_FAILURE(prepare());
    std::size_t recordGoes = 0;
    {
        const DiskCalls disk;
        ASSERT_TRUE(change().fault.empty());
        const auto calls = disk.calls();
        recordGoes = std::ranges::find(calls, "remove " + own() + "record") - calls.begin();
        ASSERT_LT(recordGoes, calls.size());
    }
    ASSERT_EQ(songAndDrafts(), (Tree{{"files/Song/a", "new a"}, {"files/Song/new/b", "new b"}}));
    fs::create_directory_symlink(root / "data", root / "link");

    const std::pair<const char*, std::string> ways[][2] = {
        {{"by its path", root / "data"}, {"moved", root / "moved"}},
        {{"through a link", root / "link"}, {"by its own path", root / "data"}},
        {{"by its own path", root / "data"}, {"through a link", root / "link"}},
    };
    for (const auto& [cut, undone] : ways) {
        SCOPED_TRACE(fmt::format("cut short {}, undone {}", cut.first, undone.first));
        useDataFolder(cut.second);
        ASSERT_NO_FATAL_FAILURE(prepare());
        ASSERT_TRUE(killedAt(recordGoes, [this] { (void)change(); }));
        if (undone.second == root / "moved")
            fs::rename(root / "data", root / "moved");

        useDataFolder(undone.second);
        journal::take();
        start();
        EXPECT_THAT(journal::take(), testing::IsEmpty());
        EXPECT_EQ(songAndDrafts(), (Tree{{"files/Song/a", "old"}}));
        EXPECT_FALSE(fs::exists(song() + "new"));
        if (undone.second == root / "moved")
            fs::rename(root / "moved", root / "data");
    }
}

TEST_F(SwitchTest, ARecordThatThisProgramDidNotWriteIsKeptAndNamedAndNothingIsTouched)
{
    const std::string data = files::dataPath();
    const std::string folder = data + "drafts/foreign.unpacking";
    const TempDir outside;
    ASSERT_TRUE(files::write(outside / "kept", "outside") && files::write(data + "lock", "") &&
                files::write(data + "store.json", "{}") && files::write(song() + "a", "song") &&
                files::write(folder + "/0", "draft") && files::write(folder + "/aside0", "aside") &&
                files::createDirectories(data + "files/Empty"));
    fs::create_directory_symlink(outside.path(), data + "files/out");

    // Each would act on what lies outside the song, or on something that it did not make, were it acted on.
    const auto step = [](const char* kind, const std::string& from, const std::string& to) {
        return fmt::format(R"({{"stages": [[{{"kind": "{}", "from": "{}", "to": "{}"}}]]}})", kind, from, to);
    };
    const std::string own = "drafts/foreign.unpacking/";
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
    };
    const auto keptAndNamed = [&](const std::string& what, const std::function<void()>& record) {
        SCOPED_TRACE(what);
        record();
        const Tree before = everything({root.path(), outside.path()});
        journal::take();
        start();
        EXPECT_EQ(everything({root.path(), outside.path()}), before);
        const auto errors = journal::take();
        ASSERT_EQ(errors.size(), 1);
        EXPECT_THAT(errors[0].text, testing::HasSubstr(folder));
        fs::remove_all(folder + "/record");
    };
    for (const auto& [what, text] : records)
        keptAndNamed(what, [&] { ASSERT_TRUE(files::write(folder + "/record", text)); });
    keptAndNamed("a folder", [&] { ASSERT_TRUE(files::createDirectories(folder + "/record/0")); });
    keptAndNamed("a link", [&] {
        ASSERT_TRUE(files::write(outside / "record", step("aside", "files/Song/a", own + "aside1")));
        fs::create_symlink(outside / "record", folder + "/record");
    });
    keptAndNamed("a file of 100 GiB", [&] {
        ASSERT_TRUE(files::write(folder + "/record", "{"));
        ASSERT_EQ(truncate((folder + "/record").c_str(), std::int64_t{100} << 30), 0);
    });

    // Whereas an empty folder that a record made goes.
    ASSERT_TRUE(files::write(folder + "/record", step("make", "", "files/Empty")));
    start();
    EXPECT_FALSE(fs::exists(data + "files/Empty"));
    EXPECT_FALSE(fs::exists(folder));
}

} // namespace
} // namespace sonarin::test
