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
    std::string path = folder / "song/data";

    void SetUp() override { ASSERT_TRUE(files::write(path, "old")); }

    void expectOnly(const std::string& content)
    {
        EXPECT_EQ(files::read(path), content);
        EXPECT_THAT(files::list(folder.path()), testing::ElementsAre(path));
    }
};

TEST_F(AtomicFileTest, WritersOfOneFileNeitherMixNorShowBeforeTheyCommit)
{
    {
        AtomicFile first(path);
        AtomicFile second(path);
        AtomicFile abandoned(path);
        for (int i = 0; i < 2; ++i)
            ASSERT_TRUE(first.write("1") && second.write("2") && abandoned.write("3"));
        EXPECT_EQ(files::read(path), "old");

        ASSERT_TRUE(second.commit());
        EXPECT_EQ(files::read(path), "22");
        ASSERT_TRUE(first.commit());
    }
    expectOnly("11");
}

TEST_F(AtomicFileTest, ItsDataIsOnDiskBeforeItTakesTheNameAndItsNameAfter)
{
    const DiskCalls disk;
    ASSERT_TRUE(files::write(path, "new"));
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

TEST_F(AtomicFileTest, AKillLeavesTheOldFileAndTheNextWriterClearsUp)
{
    const auto dieWhileWriting = [&] {
        AtomicFile file(path);
        file.write(std::string(100'000, 'x'));
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(dieWhileWriting(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(files::read(path), "old");

    ASSERT_TRUE(files::write(path, "new"));
    expectOnly("new");
}

TEST_F(AtomicFileTest, AFullDiskFailsWhetherItShowsInAWriteOrOnlyAtTheEnd)
{
    for (const std::size_t size : {20, 100'000}) {
        const auto save = [&] {
            AtomicFile file(path);
            file.write(std::string(size, 'x'));
            return file.commit();
        };
        EXPECT_FALSE(withFullDisk(10, save)) << size;
        expectOnly("old");
    }
}

TEST_F(AtomicFileTest, FailsWhereNoFileCanStand)
{
    EXPECT_FALSE(files::write(path + "/below-a-file", "x"));
    EXPECT_FALSE(files::write(folder / "song", "over a folder"));
    expectOnly("old");
}

} // namespace
} // namespace sonarin::test
