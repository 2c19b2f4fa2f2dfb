#include "catalogue/Package.h"

#include "catalogue/SongsVar.h"
#include "engine/base/Journal.h"
#include "engine/storage/Files.h"
#include "engine/storage/Switch.h"
#include "support/DiskCalls.h"
#include "support/FullDisk.h"
#include "support/OwnDisk.h"
#include "support/Zip.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/ptrace.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <thread>

namespace sonarin::test {
namespace {

namespace fs = std::filesystem;

using Tree = std::map<std::string, std::string>;
using testing::EndsWith;
using testing::StartsWith;

/// The marker comes first, as nothing keeps it from doing.
ZipEntries song(const std::string& version)
{
    return {{"Song/offline.tamro", version},
            {"Song/gfx/a.png", version + std::string(20'000, 'a')},
            {"Song/sfx/b.ogg", version + " music"}};
}

Tree treeOf(const ZipEntries& entries)
{
    return {entries.begin(), entries.end()};
}

/// By every call that this process has made to write.
std::uintmax_t bytesWritten()
{
    std::ifstream counts("/proc/self/io");
    std::string name;
    std::uintmax_t bytes = 0;
    while (counts >> name >> bytes && name != "wchar:") {
    }
    return bytes;
}

class PackageTest : public testing::Test {
protected:
    explicit PackageTest(const fs::path& parent = fs::temp_directory_path()) : folder(parent)
    {
        EXPECT_TRUE(files::setRoots(folder.path(), folder.path()));
        EXPECT_TRUE(unpack(zipOf(song("old"))));
    }

    bool unpack(const std::string& bytes) const
    {
        return files::write(archive, bytes) && SongsVar::unzipFile(archive, "Song");
    }

    /// Every file but the archive, wherever it may have strayed.
    Tree tree(const std::string& below = "..") const
    {
        Tree found;
        for (const std::string& file : files::list(std::filesystem::weakly_canonical(root + below)))
            if (file != archive)
                found[std::filesystem::relative(file, root)] = files::read(file).value();
        return found;
    }

    /// What the program does at its start, before anything else, with what a stop left in the drafts.
    static void start() { files::clearDrafts(Switch::undoInterrupted()); }

    /// Every folder below the root, as a package or its drafts may leave them.
    std::set<std::string> folders() const
    {
        std::set<std::string> found;
        for (fs::recursive_directory_iterator entry(root), end; entry != end; ++entry)
            if (entry->is_directory())
                found.insert(fs::relative(entry->path(), root));
        return found;
    }

    TempDir folder;
    std::string root = folder / "files/";
    std::string archive = root + "song.zip";
    const std::set<std::string> songFolders{"Song", "Song/gfx", "Song/sfx"};
};

/// Over an installed song with a folder of folders, where the update puts a file.
class PackageUpdateTest : public PackageTest {
protected:
    /// In memory where the system has such a folder, since these tests unpack hundreds of times.
    PackageUpdateTest() : PackageTest(fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path()) {}

    void SetUp() override { ASSERT_TRUE(installWithAnObstacle()); }

    /// With a new folder, and a file where the installed song has a folder of folders, so that every kind of step is
    /// taken.
    static ZipEntries update()
    {
        ZipEntries entries = song("new");
        entries.emplace_back("Song/spine", "a file");
        entries.emplace_back("Song/new/a.json", "new");
        return entries;
    }

    bool installWithAnObstacle() const
    {
        files::removeDirectory(root + "Song");
        return unpack(zipOf(song("old"))) && files::createDirectories(root + "Song/spine/deeper");
    }

    struct Attempt {
        bool unpacked;
        std::vector<std::string> calls; ///< To the disk.
    };

    /// Where the first call of that kind whose arguments end so stands among the calls.
    static std::size_t placeOf(const std::vector<std::string>& calls, std::string_view kind, std::string_view ending)
    {
        return std::ranges::find_if(
                   calls, [&](const std::string& call) { return call.starts_with(kind) && call.ends_with(ending); }) -
               calls.begin();
    }

    /// The disk as a kill just before that call of the update leaves it.
    void cutShortAt(std::size_t call) const
    {
        ASSERT_TRUE(installWithAnObstacle());
        ASSERT_TRUE(files::write(archive, zipOf(update())));
        ASSERT_TRUE(killedAt(call, [this] { (void)package::unpack(archive, root, "Song"); })) << "cut at call " << call;
    }

    /// With the disk's calls at these places failing, and those of these kinds from these places on.
    Attempt attemptUpdate(const std::set<std::size_t>& failing,
                          const std::map<std::string, std::size_t>& kindsFailing = {}) const
    {
        EXPECT_TRUE(files::write(archive, zipOf(update())));
        DiskCalls disk;
        for (const std::size_t place : failing)
            disk.failCall(place);
        for (const auto& [kind, place] : kindsFailing)
            disk.fail(kind, place);
        const bool unpacked = package::unpack(archive, root, "Song");
        return {unpacked, disk.calls()};
    }
};

TEST_F(PackageTest, OverwritesWhatItHoldsAndLeavesTheRest)
{
    ASSERT_TRUE(unpack(zipOf({{"Song/spine/", ""}, {"Song/gfx/a.png", ""}, {"Song/..b..", "dots"}})));
    Tree expected = treeOf(song("old"));
    expected["Song/gfx/a.png"] = "";
    expected["Song/..b.."] = "dots";
    EXPECT_EQ(tree(), expected);
    EXPECT_TRUE(std::filesystem::is_directory(root + "Song/spine"));
}

TEST_F(PackageTest, AnArchiveWithoutEntriesIsSound)
{
    EXPECT_TRUE(unpack(zipOf({})));
    EXPECT_EQ(tree(), treeOf(song("old")));
}

TEST_F(PackageTest, ABadNameFailsAndChangesNothing)
{
    std::string tooLong = "Song/";
    while (tooLong.size() < 512)
        tooLong += "folder/";
    for (const std::string& name :
         std::vector<std::string>{"../out", "Song/../../out", "Song\\..\\..\\out", folder / "out", "\\out",
                                  tooLong + "file", "Song/gfx", "Song/" + std::string(256, 'n')}) {
        ZipEntries entries = song("new");
        entries.emplace_back(name, "stray");
        EXPECT_FALSE(unpack(zipOf(entries))) << name;
        EXPECT_EQ(tree(), treeOf(song("old"))) << name;
        EXPECT_EQ(folders(), songFolders) << name;
    }
}

TEST_F(PackageTest, AnEntryOutsideTheSongsFolderFailsThePackageWhole)
{
    // The song is yet to come, beside another song, the catalogue and an icon.
    files::removeDirectory(root + "Song");
    for (const char* file : {"Other/offline.tamro", "Other/gfx/BG.jpg", "songsdata/data.json", "icons/Other.png"})
        ASSERT_TRUE(files::write(root + file, file));
    const Tree before = tree();
    const std::set<std::string> foldersBefore = folders();
    const ZipEntries small{{"Song/offline.tamro", "new"}, {"Song/gfx/a.png", "new"}};
    const auto withStray = [&](const std::string& name) {
        ZipEntries entries = small;
        entries.emplace_back(name, "stray");
        return entries;
    };
    for (const ZipEntries& entries : std::vector<ZipEntries>{withStray("Other/gfx/BG.jpg"),
                                                             withStray("songsdata/data.json"),
                                                             withStray("icons/Other.png"),
                                                             withStray("top.png"),
                                                             withStray("Songs/gfx/a.png"),
                                                             withStray("Song\\gfx\\a.png"),
                                                             withStray("Elsewhere/"),
                                                             {{"Song", "a file"}}}) {
        EXPECT_FALSE(unpack(zipOf(entries))) << entries.back().first;
        EXPECT_EQ(tree(), before) << entries.back().first;
        EXPECT_EQ(folders(), foldersBefore) << entries.back().first;
    }

    // An entry for the folder itself is the song's.
    ZipEntries entries = small;
    entries.emplace_back("Song/", "");
    ASSERT_TRUE(unpack(zipOf(entries)));
    Tree expected = before;
    expected.merge(treeOf(small));
    EXPECT_EQ(tree(), expected);
}

TEST_F(PackageTest, ACorruptArchiveFailsAndChangesNothing)
{
    const std::string whole = zipOf(song("new"));
    const std::string spoilt = std::string(whole).replace(whole.find("music"), 5, "noise");
    for (const std::string& bytes : {spoilt, whole.substr(0, whole.size() / 2), std::string("<html>")}) {
        EXPECT_FALSE(unpack(bytes));
        EXPECT_EQ(tree(), treeOf(song("old")));
    }
}

TEST_F(PackageTest, AFullDiskFailsAndChangesNothing)
{
    ASSERT_TRUE(files::write(archive, zipOf(song("new"))));
    EXPECT_FALSE(withFullDisk(20'000, [this] { return package::unpack(archive, root, "Song"); }));
    EXPECT_EQ(tree(), treeOf(song("old")));
}

TEST_F(PackageTest, TwoUnpackingsAtOnceKeepToTheirOwnSongs)
{
    const auto songIn = [](const std::string& folder, char fill) {
        return ZipEntries{{folder + "/offline.tamro", "1"}, {folder + "/gfx/a.png", std::string(200'000, fill)}};
    };
    const ZipEntries first = songIn("First", 'a');
    const ZipEntries second = songIn("Second", 'b');
    const std::string secondArchive = root + "second.zip";
    ASSERT_TRUE(files::write(archive, zipOf(first)) && files::write(secondArchive, zipOf(second)));

    // Each package's drafts stay its own, even while another is unpacked.
    bool firstWent = true;
    bool secondWent = true;
    std::thread other([&] {
        for (int round = 0; round < 20; ++round)
            secondWent = package::unpack(secondArchive, root, "Second") && secondWent;
    });
    for (int round = 0; round < 20; ++round)
        firstWent = package::unpack(archive, root, "First") && firstWent;
    other.join();

    EXPECT_TRUE(firstWent && secondWent);
    EXPECT_EQ(tree("First"), treeOf(first));
    EXPECT_EQ(tree("Second"), treeOf(second));
}

TEST_F(PackageTest, WhatCannotFitOrProvesLongerThanAnnouncedFailsHavingWrittenNextToNothing)
{
    const std::string zeros(8 << 20, '\0');
    // Entries of nearly 4 GiB each, more than the disk holds.
    constexpr std::uint64_t large = 0xFFFF'FFFE;
    std::vector<Announced> tooMany;
    while (tooMany.size() < fs::space(root).available / large + 2)
        tooMany.push_back({"Song/gfx/" + std::to_string(tooMany.size()), zeros.substr(0, 1 << 20), large});
    for (const auto& [why, entries] : std::map<std::string, std::vector<Announced>>{
             {"too large", {{"Song/gfx/a.png", zeros, std::uint64_t{20} << 30}}},
             {"too many", tooMany},
             {"longer than announced", {{"Song/offline.tamro", "", 0}, {"Song/gfx/a.png", zeros, 1}}}}) {
        ASSERT_TRUE(files::write(archive, zipAnnouncing(entries)));
        const std::uintmax_t before = bytesWritten();
        EXPECT_FALSE(package::unpack(archive, root, "Song")) << why;
        EXPECT_LT(bytesWritten() - before, 64 << 10) << why;
        EXPECT_EQ(tree(), treeOf(song("old"))) << why;
        EXPECT_EQ(folders(), songFolders) << why;
    }
}

TEST_F(PackageTest, AWrongShapeFailsAndChangesNothingAndAGoodPackageFollows)
{
    for (const ZipEntries& wrong :
         std::vector<ZipEntries>{{{"Song/new/", ""}, {"Song/deeper/still/", ""}, {"Song/../../out", ""}},
                                 {{"Song/later/", ""}, {"Song/gfx/b.png", "corrupt"}},
                                 {{"Song/offline.tamro/", ""}},
                                 {{"Song/offline.tamro/readme", "text"}},
                                 {{"Song/both", "file"}, {"Song/both/", ""}},
                                 {{"Song/both/", ""}, {"Song/both", "file"}},
                                 {{"Song/gfx/a.png/b.png", "where a file is"}}}) {
        ZipEntries entries = song("new");
        entries.erase(entries.begin());
        entries.insert(entries.end(), wrong.begin(), wrong.end());
        std::string bytes = zipOf(entries);
        if (const auto spoilt = bytes.find("corrupt"); spoilt != std::string::npos)
            bytes[spoilt] = 'C';
        EXPECT_FALSE(unpack(bytes)) << wrong.back().first;
        EXPECT_EQ(tree(), treeOf(song("old"))) << wrong.back().first;
        EXPECT_EQ(folders(), songFolders) << wrong.back().first;
    }
    EXPECT_TRUE(unpack(zipOf(song("new"))));
    EXPECT_EQ(tree(), treeOf(song("new")));
}

TEST_F(PackageTest, APackageAfterWhichTheMarkerWouldBeAFolderFails)
{
    for (const char* name : {"Song/offline.tamro/", "Song/offline.tamro/readme", "Song/gfx/offline.tamro/a.png"}) {
        files::removeDirectory(root + "Song");
        EXPECT_FALSE(unpack(zipOf({{"Song/gfx/a.png", "new"}, {name, ""}}))) << name;
        EXPECT_FALSE(fs::exists(root + "Song")) << name;
    }
}

TEST_F(PackageTest, AFolderOfFoldersGivesWayToAFileButNoFileIsLost)
{
    // Folders of folders alone, within the song's folder.
    files::remove(root + "Song/offline.tamro");
    files::remove(root + "Song/gfx/a.png");
    ASSERT_TRUE(files::createDirectories(root + "Song/offline.tamro/deeper"));
    ASSERT_TRUE(files::createDirectories(root + "Song/gfx/a.png"));
    ASSERT_TRUE(unpack(zipOf(song("new"))));
    EXPECT_EQ(tree(), treeOf(song("new")));
    EXPECT_EQ(folders(), songFolders);

    // A folder that holds a file, or one at the top, which may be another song's, stays where it is.
    files::remove(root + "Song/sfx/b.ogg");
    ASSERT_TRUE(files::write(root + "Song/sfx/b.ogg/deeper/kept", "kept"));
    ASSERT_TRUE(files::createDirectories(root + "Other"));
    for (const ZipEntries& entries : {song("newer"), ZipEntries{{"Other", "a file"}}}) {
        const Tree before = tree();
        const std::set<std::string> foldersBefore = folders();
        EXPECT_FALSE(unpack(zipOf(entries))) << entries.back().first;
        EXPECT_EQ(tree(), before) << entries.back().first;
        EXPECT_EQ(folders(), foldersBefore) << entries.back().first;
    }
}

TEST_F(PackageTest, WhatAStartWouldUndoAndEveryNameAreOnDiskBeforeTheMarker)
{
    ZipEntries entries = song("new");
    entries.emplace_back("Song/new/a.json", "in a new folder");
    ASSERT_TRUE(files::write(archive, zipOf(entries)));
    const DiskCalls disk;
    ASSERT_TRUE(package::unpack(archive, root, "Song"));

    struct Call {
        std::string kind;
        std::string path;
        std::string to; ///< Of a rename.
    };
    std::vector<Call> calls;
    for (const std::string& call : disk.calls()) {
        const auto space = call.find(' ');
        const auto second = call.find(' ', space + 1);
        calls.push_back({call.substr(0, space), call.substr(space + 1, second - space - 1),
                         second == std::string::npos ? "" : call.substr(second + 1)});
    }
    const std::string drafts = folder / "drafts";
    const std::string marker = root + "Song/offline.tamro";
    const auto inDrafts = [&](const std::string& path) { return path.starts_with(drafts + "/"); };
    const auto parent = [](const std::string& path) { return fs::path(path).parent_path().native(); };
    const auto find = [&](std::size_t from, std::size_t to, const std::function<bool(const Call&)>& wanted) {
        const auto end = calls.begin() + static_cast<std::ptrdiff_t>(std::min(to, calls.size()));
        const auto found = std::find_if(calls.begin() + static_cast<std::ptrdiff_t>(from), end, wanted);
        return found == end ? std::optional<std::size_t>() : std::optional<std::size_t>(found - calls.begin());
    };
    const auto syncOf = [&](const std::string& path, std::size_t from, std::size_t to) {
        return find(from, to, [&](const Call& call) { return call.kind == "fsync" && call.path == path; });
    };
    const auto renameTo = [&](const std::function<bool(const std::string&)>& wanted) {
        return find(0, calls.size(), [&](const Call& call) { return call.kind == "rename" && wanted(call.to); });
    };

    const auto markerIn = renameTo([&](const std::string& to) { return to == marker; });
    const auto recordIn = renameTo([](const std::string& to) { return to.ends_with("/record"); });
    const auto firstOut = find(0, calls.size(), [&](const Call& call) {
        return call.kind != "fsync" && (!inDrafts(call.path) || (!call.to.empty() && !inDrafts(call.to)));
    });
    ASSERT_TRUE(markerIn && recordIn && firstOut);
    const std::string recordFolder = parent(calls[*recordIn].to);
    const auto recordFolderMade =
        find(0, calls.size(), [&](const Call& call) { return call.kind == "mkdir" && call.path == recordFolder; });
    ASSERT_TRUE(recordFolderMade);

    // The record of what moves where, its name and its folder's are on disk before anything outside the drafts
    // changes.
    EXPECT_TRUE(syncOf(calls[*recordIn].path, 0, *recordIn)) << "the record's data";
    EXPECT_TRUE(syncOf(recordFolder, *recordIn, *firstOut)) << "the record's name";
    EXPECT_TRUE(syncOf(drafts, *recordFolderMade, *firstOut)) << "the name of the record's folder";

    // The old marker is gone on disk, and where it went, before any file of the song changes.
    const auto markerAside = find(0, calls.size(), [&](const Call& call) { return call.path == marker; });
    ASSERT_TRUE(markerAside);
    const auto markerGone = std::max(syncOf(parent(marker), *markerAside, calls.size()),
                                     syncOf(parent(calls[*markerAside].to), *markerAside, calls.size()));
    ASSERT_TRUE(markerGone && syncOf(parent(marker), *markerAside, calls.size()));
    std::set<std::string> songFiles;
    for (const auto& [name, content] : treeOf(song("old")))
        songFiles.insert(root + name);
    for (const auto& [name, content] : entries)
        songFiles.insert(root + name);
    songFiles.erase(marker);
    for (std::size_t place = 0; place < *markerGone; ++place)
        EXPECT_FALSE(calls[place].kind == "rename" &&
                     (songFiles.contains(calls[place].path) || songFiles.contains(calls[place].to)))
            << calls[place].path << " changes before the old marker is gone on disk";

    // Each file is on disk before it takes its name, and each folder that gained or lost a name before the marker.
    int placed = 0;
    for (std::size_t place = 0; place < *markerIn; ++place) {
        const Call& call = calls[place];
        if (call.kind == "mkdir" && !inDrafts(call.path)) {
            EXPECT_TRUE(syncOf(parent(call.path), place, *markerIn)) << call.path;
        }
        if (call.kind != "rename" || inDrafts(call.path) == inDrafts(call.to))
            continue;
        const std::string& named = inDrafts(call.to) ? call.path : call.to;
        EXPECT_TRUE(syncOf(parent(named), place, *markerIn)) << "the folder of " << named;
        if (inDrafts(call.path)) {
            ++placed;
            EXPECT_TRUE(syncOf(call.path, 0, place)) << "the data of " << named;
        }
    }
    EXPECT_EQ(placed, 3);

    // After the marker, its folder, and nothing else outside the drafts.
    EXPECT_TRUE(syncOf(parent(marker), *markerIn, calls.size()));
    for (std::size_t place = *markerIn + 1; place < calls.size(); ++place)
        EXPECT_TRUE(inDrafts(calls[place].path) || calls[place].path == drafts ||
                    (calls[place].kind == "fsync" && calls[place].path == parent(marker)))
            << calls[place].kind << ' ' << calls[place].path;
    EXPECT_EQ(tree(), treeOf(entries));
}

TEST_F(PackageUpdateTest, AFailureAtAnyStepLeavesTheSongAsItWas)
{
    const Tree before = tree();
    const std::set<std::string> foldersBefore = folders();
    const std::vector<std::string> calls = attemptUpdate({}).calls;
    ASSERT_GT(calls.size(), 20);
    // Once its record is removed, the update stands. If that cannot be put on disk, it fails but stays. Either way,
    // what it replaced may stay in the drafts until the next start.
    const std::size_t standing = placeOf(calls, "remove ", "/record");
    ASSERT_TRUE(calls.at(standing + 1).starts_with("fsync "));
    ASSERT_TRUE(installWithAnObstacle());
    for (std::size_t place = 0; place < calls.size(); ++place) {
        const bool unpacked = attemptUpdate({place}).unpacked;
        EXPECT_EQ(unpacked, place > standing + 1) << "at call " << place;
        if (place >= standing + 1) {
            start();
            EXPECT_EQ(tree(), treeOf(update())) << "at call " << place;
        } else {
            EXPECT_EQ(tree(), before) << "at call " << place;
            EXPECT_EQ(folders(), foldersBefore) << "at call " << place;
        }
        ASSERT_TRUE(installWithAnObstacle());
    }
}

TEST_F(PackageUpdateTest, AFailureWhileMovingBackLeavesTheSongWhollyOldOrNewAfterTheNextStart)
{
    const Tree before = tree();
    const std::size_t calls = attemptUpdate({}).calls.size();
    for (std::size_t first = 0; first < calls; ++first) {
        ASSERT_TRUE(installWithAnObstacle());
        const Attempt failed = attemptUpdate({first});
        ASSERT_TRUE(installWithAnObstacle());
        for (std::size_t second = first + 1; !failed.unpacked && second < failed.calls.size(); ++second) {
            attemptUpdate({first, second});
            start();
            const Tree after = tree();
            EXPECT_TRUE(after == before || after == treeOf(update())) << "at calls " << first << " and " << second;
            ASSERT_TRUE(installWithAnObstacle());
        }
    }
}

TEST_F(PackageUpdateTest, TheWayBackBringsBackAllItCanAndNamesASongThatItLeavesWithoutItsMarker)
{
    const Tree before = tree();
    const std::string marker = root + "Song/offline.tamro";
    std::size_t markerAside = 0;
    {
        ASSERT_TRUE(files::write(archive, zipOf(update())));
        const DiskCalls disk;
        ASSERT_TRUE(package::unpack(archive, root, "Song"));
        const auto calls = disk.calls();
        markerAside = std::ranges::find_if(
                          calls, [&](const std::string& call) { return call.starts_with("rename " + marker + ' '); }) -
                      calls.begin();
        ASSERT_LT(markerAside, calls.size());
    }

    // Every sync fails once the marker has gone: all is brought back, and the next start makes it so on disk too.
    ASSERT_TRUE(installWithAnObstacle());
    journal::take();
    EXPECT_FALSE(attemptUpdate({}, {{"fsync", markerAside + 1}}).unpacked);
    EXPECT_EQ(tree("Song"), before);
    EXPECT_THAT(journal::take(), testing::Not(testing::Contains(
                                     testing::Field(&journal::Entry::text, testing::HasSubstr("without its marker")))));
    start();
    EXPECT_EQ(tree(), before);

    // Nothing can come back once the marker has gone: the song is named, and the next start brings it back.
    ASSERT_TRUE(installWithAnObstacle());
    journal::take();
    EXPECT_FALSE(attemptUpdate({}, {{"fsync", markerAside + 1}, {"rename", markerAside + 1}}).unpacked);
    EXPECT_FALSE(fs::exists(marker));
    EXPECT_THAT(journal::take(), testing::Contains(testing::Field(
                                     &journal::Entry::text, testing::HasSubstr("Song is left without its marker"))));
    start();
    EXPECT_EQ(tree(), before);
}

// Every moment at which a kill can leave an update cut short, with its record on disk, and then every call of the start
// that undoes it, killed or failing in turn.
TEST_F(PackageUpdateTest, TheStartThatUndoesACutShortUpdateSurvivesAKillOrAFailureAtEachOfItsCalls)
{
    const Tree before = tree();
    const std::vector<std::string> calls = attemptUpdate({}).calls;
    const std::size_t recorded = placeOf(calls, "rename ", "/record") + 1;
    const std::size_t standing = placeOf(calls, "remove ", "/record");
    ASSERT_LT(recorded, standing);

    // The data folder as a cut leaves it, kept beside it to start from again.
    const std::string data = folder.path();
    const TempDir kept;
    const auto keep = [&] {
        fs::remove_all(kept.path());
        fs::copy(data, kept.path(), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    };
    const auto restore = [&] {
        fs::remove_all(data);
        fs::copy(kept.path(), data, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    };
    // The marker stands only over the old song or the new.
    const auto whole = [&](const std::string& when) {
        const Tree after = tree("Song");
        EXPECT_TRUE(!after.contains("Song/offline.tamro") || after == before || after == treeOf(update())) << when;
    };

    for (std::size_t cut = recorded; cut <= standing; ++cut) {
        ASSERT_NO_FATAL_FAILURE(cutShortAt(cut));
        keep();
        std::size_t startCalls = 0;
        {
            const DiskCalls disk;
            start();
            startCalls = disk.calls().size();
        }
        ASSERT_EQ(tree(), before) << "cut at call " << cut;

        for (std::size_t call = 0; call < startCalls; ++call) {
            const std::string when = fmt::format("cut at call {}, the start's call {}", cut, call);
            restore();
            ASSERT_TRUE(killedAt(call, start)) << when;
            whole(when + " killed");
            start();
            EXPECT_EQ(tree(), before) << when << " killed";

            restore();
            {
                DiskCalls disk;
                disk.failCall(call);
                start();
            }
            whole(when + " failing");
            start();
            EXPECT_EQ(tree(), before) << when << " failing";
        }
    }
}

// As a power cut may leave them, where the disk kept the removal of drafts but not that of the record that names them:
// once the update stands, or once it is undone. What a step did is never taken from a draft that has gone.
TEST_F(PackageUpdateTest, ARecordThatOutlivesItsDraftsNeverUndoesByGuess)
{
    const Tree before = tree();
    const std::vector<std::string> calls = attemptUpdate({}).calls;
    const std::size_t standing = placeOf(calls, "remove ", "/record");
    const std::size_t firstIn = placeOf(calls, "rename ", " " + root + "Song/gfx/a.png") + 1;
    ASSERT_LT(firstIn, standing);
    std::size_t undone = 0;
    {
        ASSERT_NO_FATAL_FAILURE(cutShortAt(firstIn));
        const DiskCalls disk;
        start();
        undone = placeOf(disk.calls(), "remove ", "/record");
    }
    const std::string drafts = folder / "drafts/song.zip.unpacking";

    for (const bool updated : {true, false}) {
        SCOPED_TRACE(updated ? "after the update" : "after its undo");
        files::removeDirectory(drafts);
        ASSERT_NO_FATAL_FAILURE(cutShortAt(updated ? standing : firstIn));
        if (!updated) {
            ASSERT_TRUE(killedAt(undone, start));
        }
        for (const std::string& file : files::list(drafts)) {
            if (!file.ends_with("/record")) {
                ASSERT_TRUE(files::remove(file));
            }
        }
        // The song stands wholly new beside a record that the disk does not agree with, which stays, and is named;
        // or it is wholly old, as its record has it.
        Tree expected = before;
        if (updated) {
            expected = treeOf(update());
            expected["../drafts/song.zip.unpacking/record"] = files::read(drafts + "/record").value();
        }
        journal::take();
        start();
        EXPECT_EQ(tree(), expected);
        EXPECT_EQ(journal::take().size(), updated ? 1 : 0);
    }
}

TEST_F(PackageTest, AMarkerThatCannotBeMovedFailsTheUpdateAndTheSongStays)
{
    const std::string marker = root + "Song/offline.tamro";
    if (!setImmutable(marker, true))
        GTEST_SKIP() << "This disk or user cannot make a file immutable.";
    const bool unpacked = unpack(zipOf(song("new")));
    setImmutable(marker, false);
    EXPECT_FALSE(unpacked);
    EXPECT_EQ(tree(), treeOf(song("old")));
}

TEST_F(PackageTest, AnUpdateThatRunsOutOfFilesKeepsTheSong)
{
    const std::string small = folder / "small";
    ASSERT_TRUE(files::createDirectories(small));
    const std::string oldBytes = zipOf(song("old"));
    const auto outcome = onASmallDisk(small, "nr_inodes=300,size=64m", [&] {
        const std::string smallRoot = small + "/files/";
        if (!files::setRoots(small, small) || !files::write(archive, oldBytes) ||
            !package::unpack(archive, smallRoot, "Song"))
            return 1;
        struct statvfs disk {};
        statvfs(small.c_str(), &disk);
        // As many files as are free but three, in six new folders.
        ZipEntries entries = song("new");
        for (std::size_t file = 0; file + 3 < disk.f_favail; ++file)
            entries.emplace_back(fmt::format("Song/new{}/{}", file % 6, file), "x");
        journal::take();
        if (!files::write(archive, zipOf(entries)) || package::unpack(archive, smallRoot, "Song"))
            return 2;
        // Refused while nothing was written yet, rather than when the disk ran out.
        const auto errors = journal::take();
        if (errors.size() != 1 || !errors.front().text.ends_with("the disk can hold no more files"))
            return 4;
        Tree found;
        for (const std::string& file : files::list(smallRoot + "Song"))
            found[fs::relative(file, smallRoot)] = files::read(file).value();
        return found == treeOf(song("old")) ? 0 : 3;
    });
    if (!outcome)
        GTEST_SKIP() << "This system gives no memory disk of one's own.";
    EXPECT_EQ(outcome, 0) << "1: the first song was not installed, 2: the update went in, 3: the song changed, "
                             "4: it was refused too late";
}

TEST_F(PackageTest, NoLinkInTheSongsFolderIsFollowed)
{
    const TempDir outside;
    ASSERT_TRUE(files::write(outside / "a.png", "outside"));
    fs::create_symlink(outside.path(), root + "Song/spine");
    ZipEntries entries = song("new");
    entries.emplace_back("Song/spine/b.json", "new");
    EXPECT_FALSE(unpack(zipOf(entries)));
    EXPECT_EQ(files::list(outside.path()), std::vector{outside / "a.png"});

    // A link where a file goes is replaced, not written through; and an update that fails after it is gone puts the
    // rest back, as it never moves a link back, and the next goes in.
    fs::remove(root + "Song/spine");
    const auto linkInPlace = [&] {
        fs::remove(root + "Song/gfx/a.png");
        fs::create_symlink(outside / "a.png", root + "Song/gfx/a.png");
    };
    linkInPlace();
    std::vector<std::string> calls;
    {
        const DiskCalls disk;
        EXPECT_TRUE(unpack(zipOf(song("new"))));
        calls = disk.calls();
    }
    EXPECT_EQ(files::read(outside / "a.png"), "outside");
    EXPECT_EQ(tree(), treeOf(song("new")));

    ASSERT_TRUE(unpack(zipOf(song("old"))));
    linkInPlace();
    const auto markerIn = std::ranges::find_if(calls, [](const std::string& call) {
        return call.starts_with("rename") && call.ends_with("Song/offline.tamro");
    });
    ASSERT_NE(markerIn, calls.end());
    {
        DiskCalls disk;
        disk.failCall(markerIn - calls.begin());
        EXPECT_FALSE(unpack(zipOf(song("new"))));
    }
    Tree old = treeOf(song("old"));
    old.erase("Song/gfx/a.png");
    EXPECT_EQ(tree(), old);
    EXPECT_TRUE(unpack(zipOf(song("new"))));
    EXPECT_EQ(tree(), treeOf(song("new")));
    EXPECT_EQ(files::list(outside.path()), std::vector{outside / "a.png"});
}

// The disk changes only in system calls, so the process is killed at each of them in turn.
TEST_F(PackageTest, KilledAtAnyMomentAnUpdateLeavesTheSongWhollyOldOrWhollyNewAfterTheNextStart)
{
    const std::string oldBytes = zipOf(song("old"));
    const std::string newBytes = zipOf(song("new"));
    int status = 0;
    int moment = 0;
    do {
        ASSERT_TRUE(files::write(archive, newBytes));
        const pid_t child = fork();
        if (child == 0) {
            ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
            raise(SIGSTOP);
            _exit(package::unpack(archive, root, "Song") ? 0 : 1);
        }
        waitpid(child, &status, WUNTRACED);
        // A call's stops are told apart from a signal's, which the child is given as it would be untraced.
        if (ptrace(PTRACE_SETOPTIONS, child, nullptr, reinterpret_cast<void*>(PTRACE_O_TRACESYSGOOD)) != 0) {
            kill(child, SIGKILL);
            GTEST_SKIP() << "This system does not let a process trace its child.";
        }
        moment += 2; // A call stops once going in and once coming out.
        int signal = 0;
        for (int stop = 0; stop < moment && WIFSTOPPED(status); ++stop) {
            if (ptrace(PTRACE_SYSCALL, child, nullptr, reinterpret_cast<void*>(std::intptr_t{signal})) != 0) {
                kill(child, SIGKILL);
                GTEST_SKIP() << "This system does not let a process trace its child.";
            }
            waitpid(child, &status, 0);
            signal = WIFSTOPPED(status) && WSTOPSIG(status) != (SIGTRAP | 0x80) ? WSTOPSIG(status) : 0;
        }
        if (WIFSTOPPED(status)) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
        } else {
            ASSERT_FALSE(WIFSIGNALED(status))
                << "The child was ended by signal " << WTERMSIG(status) << " at moment " << moment;
        }

        start();
        const Tree after = tree();
        ASSERT_TRUE(after == treeOf(song("old")) || after == treeOf(song("new"))) << "at moment " << moment;
        ASSERT_TRUE(unpack(oldBytes));
    } while (!WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
} // namespace sonarin::test
