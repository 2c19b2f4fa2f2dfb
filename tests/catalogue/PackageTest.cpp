#include "catalogue/Package.h"

#include "catalogue/SongsVar.h"
#include "support/FullDisk.h"
#include "support/Zip.h"

#include <gmock/gmock.h>
#include <sys/ptrace.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <thread>

namespace sonarin::test {
namespace {

using Tree = std::map<std::string, std::string>;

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

    TempDir folder;
    std::string root = folder / "files/";
    std::string archive = root + "song.zip";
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
    for (const std::string& name : std::vector<std::string>{"../out", "Song/../../out", "Song\\..\\..\\out",
                                                            folder / "out", "\\out", tooLong + "file", "Song/gfx"}) {
        ZipEntries entries = song("new");
        entries.emplace_back(name, "stray");
        EXPECT_FALSE(unpack(zipOf(entries))) << name;
        EXPECT_EQ(tree(), treeOf(song("old"))) << name;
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

    // As two programs that share a data folder may.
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
        moment += 2; // A call stops once going in and once coming out.
        for (int stop = 0; stop < moment && WIFSTOPPED(status); ++stop) {
            if (ptrace(PTRACE_SYSCALL, child, nullptr, nullptr) != 0) {
                kill(child, SIGKILL);
                GTEST_SKIP() << "This system does not let a process trace its child.";
            }
            waitpid(child, &status, 0);
        }
        if (WIFSTOPPED(status)) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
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
