/*
 * Writes files through drafts that take the final name at their commit, and checks that a reader
 * finds either the old content or the new whatever goes wrong: failing syncs, a full disk, a kill
 * or links in the way. Each test starts from a file that holds "old". Faults come from helpers
 * that count or fail the disk calls while they are in scope, so where they are made decides which
 * calls they see.
 */
#include "engine/storage/AtomicFile.h"

#include "engine/storage/Files.h"
#include "support/DiskCalls.h"
#include "support/FullDisk.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <csignal>

namespace sonarin::test {
namespace {

class AtomicFileTest : public testing::Test {
protected:
    TempDir folder;
    // Built from the folder, which must therefore be declared before it.
    std::string path = folder / "song/data";

    void SetUp() override { ASSERT_TRUE(files::write(path, "old")); }

    void expectOnly(const std::string& content)
    {
        EXPECT_EQ(files::read(path), content);
        // The whole folder is listed, so a draft left behind fails the test too.
        EXPECT_THAT(files::list(folder.path()), testing::ElementsAre(path));
    }
};

TEST_F(AtomicFileTest, WritersOfOneFileNeitherMixNorShowBeforeTheyCommit)
{
    {
        AtomicFile first(path);
        AtomicFile second(path);
        AtomicFile abandoned(path);
        // Writes in turns, so that writers sharing one draft would mix their digits.
        for (int i = 0; i < 2; ++i)
            ASSERT_TRUE(first.write("1") && second.write("2") && abandoned.write("3"));
        EXPECT_EQ(files::read(path), "old");

        ASSERT_EQ(second.commit(), files::Placed::synced);
        EXPECT_EQ(files::read(path), "22");
        // The last to commit wins, whichever was opened first. The one that never commits leaves
        // nothing once the scope ends.
        ASSERT_EQ(first.commit(), files::Placed::synced);
    }
    expectOnly("11");
}

TEST_F(AtomicFileTest, ItsDataIsOnDiskBeforeItTakesTheNameAndItsNameAfter)
{
    const DiskCalls disk;
    ASSERT_TRUE(files::write(path, "new"));
    // If the rename came before the data's sync, a crash could leave the new name on incomplete
    // data. Without the folder's sync, the rename itself could be lost.
    EXPECT_THAT(disk.calls(), testing::ElementsAre("fsync " + path + ".part0", "rename " + path + ".part0 " + path,
                                                   "fsync " + folder / "song"));
}

TEST_F(AtomicFileTest, ADiskThatCannotSyncLeavesTheOldFile)
{
    DiskCalls disk;
    disk.fail("fsync");
    EXPECT_FALSE(files::write(path, "new"));
    expectOnly("old");
}

TEST_F(AtomicFileTest, AKillLeavesTheOldFileAndTheNextStartClearsUp)
{
    ASSERT_TRUE(files::setRoots(folder.path(), folder.path()));
    const std::string stored = folder / "files/song/data";
    ASSERT_TRUE(files::write(stored, "old"));
    const auto dieWhileWriting = [&] {
        AtomicFile file(stored);
        file.write(std::string(100'000, 'x'));
        // SIGKILL cannot be caught, so no destructor clears the draft away. The death test runs
        // this in a child process, and the parent then looks at what the child left on disk.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(dieWhileWriting(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(files::read(stored), "old");
    EXPECT_THAT(files::list(folder / "drafts"), testing::ElementsAre(folder / "drafts/data.part0"));

    files::clearDrafts();
    ASSERT_TRUE(files::write(stored, "new"));
    EXPECT_EQ(files::read(stored), "new");
    EXPECT_THAT(files::list(folder / "drafts"), testing::IsEmpty());
}

TEST_F(AtomicFileTest, ALinkInADraftsPlaceIsPassedOverNotFollowed)
{
    const TempDir outside;
    ASSERT_TRUE(files::write(outside / "target", "outside"));
    std::filesystem::create_symlink(outside / "target", path + ".part0");
    // Opening a link to nothing for creation would make "missing" in the other folder, and
    // truncating the hard link would empty the target. The three links take the first three draft
    // names, so the write has to get past each.
    std::filesystem::create_symlink(outside / "missing", path + ".part1");
    std::filesystem::create_hard_link(outside / "target", path + ".part2");
    ASSERT_TRUE(files::write(path, "new"));
    EXPECT_EQ(files::read(path), "new");
    EXPECT_EQ(files::read(outside / "target"), "outside");
    EXPECT_THAT(files::list(outside.path()), testing::ElementsAre(outside / "target"));
}

TEST_F(AtomicFileTest, SaysWhetherTheNewNameIsOnDisk)
{
    for (std::size_t failing = 0; failing < 3; ++failing) {
        AtomicFile file(path);
        ASSERT_TRUE(file.write(std::to_string(failing)));
        // Made after the write, so that call 0 is the data's sync. The failing folder sync comes
        // last in the loop, because by then the rename has happened and "2" stays in place of
        // "old".
        DiskCalls disk;
        disk.failCall(failing);
        // The data's sync, the rename, and the folder's sync.
        EXPECT_EQ(file.commit(), failing == 2 ? files::Placed::unsynced : files::Placed::no) << failing;
        EXPECT_EQ(files::read(path), failing == 2 ? "2" : "old") << failing;
    }
}

TEST_F(AtomicFileTest, AFullDiskFailsWhetherItShowsInAWriteOrOnlyAtTheEnd)
{
    for (const std::size_t size : {20, 100'000}) {
        const auto save = [&] {
            AtomicFile file(path);
            // The result is passed over, so commit() has to answer for a write that failed before
            // it.
            file.write(std::string(size, 'x'));
            return file.commit() == files::Placed::synced;
        };
        EXPECT_FALSE(withFullDisk(10, save)) << size;
        expectOnly("old");
    }
}

TEST_F(AtomicFileTest, FailsWhereNoFileCanStand)
{
    // A file cannot serve as a folder, and a file cannot be renamed over a folder.
    EXPECT_FALSE(files::write(path + "/below-a-file", "x"));
    EXPECT_FALSE(files::write(folder / "song", "over a folder"));
    expectOnly("old");
}

} // namespace
} // namespace sonarin::test
