#include "catalogue/Package.h"

#include "catalogue/SongsVar.h"
#include "engine/storage/AtomicFile.h"
#include "support/DiskCalls.h"
#include "support/FullDisk.h"
#include "support/Zip.h"

#include <gmock/gmock.h>
#include <sys/ptrace.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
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
    PackageTest() { EXPECT_TRUE(unpack(zipOf(song("old")))); }

    bool unpack(const std::string& bytes) const { return files::write(archive, bytes) && SongsVar::unzipFile(archive); }

    /// Every file but the archive, wherever it may have strayed.
    Tree tree(const std::string& below = "..") const
    {
        Tree found;
        for (const std::string& file : files::list(std::filesystem::weakly_canonical(root + below)))
            if (file != archive)
                found[std::filesystem::relative(file, root)] = files::read(file).value();
        return found;
    }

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
                                  tooLong + "file", "Song/gfx", "New/" + std::string(256, 'n')}) {
        ZipEntries entries = song("new");
        entries.emplace_back(name, "stray");
        EXPECT_FALSE(unpack(zipOf(entries))) << name;
        EXPECT_EQ(tree(), treeOf(song("old"))) << name;
        EXPECT_EQ(folders(), songFolders) << name;
    }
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
    EXPECT_FALSE(withFullDisk(20'000, [this] { return package::unpack(archive, root); }));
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
            secondWent = package::unpack(secondArchive, root) && secondWent;
    });
    for (int round = 0; round < 20; ++round)
        firstWent = package::unpack(archive, root) && firstWent;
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
        EXPECT_FALSE(package::unpack(archive, root)) << why;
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
    // As an unpacking that failed halfway used to leave them, within the song's folder.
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

TEST_F(PackageTest, TheFilesAreOnDiskBeforeTheyTakeTheirNamesAndTheNamesBeforeTheMarker)
{
    ASSERT_TRUE(files::write(archive, zipOf(song("new"))));
    const DiskCalls disk;
    ASSERT_TRUE(package::unpack(archive, root));
    const std::string song = root + "Song";
    EXPECT_THAT(disk.calls(), testing::IsSupersetOf(std::vector<testing::Matcher<std::string>>{
                                  StartsWith("syncfs "), "remove " + song + "/offline.tamro", "fsync " + song,
                                  EndsWith(" " + song + "/gfx/a.png"), EndsWith(" " + song + "/sfx/b.ogg"),
                                  EndsWith(" " + song + "/offline.tamro")}));
    std::vector<std::string> order;
    for (const std::string& call : disk.calls())
        if (!call.starts_with("remove " + root + "song.zip.unpacking"))
            order.push_back(call.substr(0, call.find(' ')) + (call.ends_with("offline.tamro") ? " marker"
                                                              : call.starts_with("fsync")     ? " folder"
                                                                                              : ""));
    EXPECT_THAT(order, testing::ElementsAre("syncfs", "remove marker", "fsync folder", "rename", "rename", "syncfs",
                                            "rename marker", "fsync folder"));
}

TEST_F(PackageTest, ADiskThatCannotSyncFailsTheUnpackingAndChangesNothing)
{
    ASSERT_TRUE(files::write(archive, zipOf(song("new"))));
    DiskCalls disk;
    disk.fail("syncfs");
    EXPECT_FALSE(package::unpack(archive, root));
    EXPECT_EQ(tree(), treeOf(song("old")));
}

TEST_F(PackageTest, TheStartClearsWhatKilledDownloadsAndUnpackingsLeft)
{
    const std::vector<std::string> left{root + "song.zip.unpacking/0", root + "other.zip.unpacking/sub/1",
                                        root + "other.zip.part0", root + "other.zip.part12"};
    const std::vector<std::string> kept{root + "Song/gfx/c.part0", root + "notes.part", root + "notes.part1x",
                                        root + "Song.unpacking"};
    for (const std::string& file : left)
        ASSERT_TRUE(files::createDirectories(fs::path(file).parent_path()) && std::ofstream(file) << "draft");
    for (const std::string& file : kept)
        ASSERT_TRUE(std::ofstream(file) << "kept");
    AtomicFile running(root + "busy.zip");
    ASSERT_TRUE(running.write("busy"));

    package::clearDrafts(root);
    for (const std::string& file : left)
        EXPECT_FALSE(fs::exists(file)) << file;
    for (const std::string& file : kept)
        EXPECT_EQ(files::read(file), "kept") << file;
    EXPECT_EQ(folders(), songFolders);
    EXPECT_TRUE(running.commit());
    EXPECT_EQ(files::read(root + "busy.zip"), "busy");
}

// The disk changes only in system calls, so the process is killed at each of them in turn.
TEST_F(PackageTest, KilledAtAnyMomentTheSongIsWholeOrNotInstalled)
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
            _exit(package::unpack(archive, root) ? 0 : 1);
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

        if (const auto version = files::read(root + "Song/offline.tamro")) {
            ASSERT_TRUE(tree("Song") == treeOf(song(*version))) << "at moment " << moment;
        }
        ASSERT_TRUE(unpack(oldBytes));
        ASSERT_TRUE(tree() == treeOf(song("old"))) << "The next attempt clears away what was left.";
    } while (!WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
} // namespace sonarin::test
