/*
 * Sets and reads values in a store that is one for the whole process, and reopens its file to
 * stand for a restart. Since the store outlives each test, a test first opens a file of its own. A
 * file that holds broken text is replaced at the next change, while one that cannot be read is
 * left alone, and errors go to the journal while the values hold for the run. Saved files are read
 * after save() and flush(), as the writing may be another thread's work.
 */
#include "engine/storage/Store.h"

#include "engine/base/Journal.h"
#include "engine/storage/Files.h"
#include "faults/Faults.h"
#include "support/DiskCalls.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <thread>

namespace sonarin::test {
namespace {

class StoreTest : public testing::Test {
protected:
    TempDir folder;
    std::string file = folder / "data/store.json";
};

TEST_F(StoreTest, ValuesOutliveARestart)
{
    // A quote, a backslash, a line break and a byte that is not UTF-8 must all come back from the
    // file as the same key.
    const std::string oddKey = "VER_\"a\\\n\xff";
    store::open(file);
    store::setInt(oddKey, 1);
    store::setInt(oddKey, -7);
    store::setBool("MUSIC", false);

    // Opening another file drops the values held so far, so the default comes back. No save() was
    // called, so the changes must reach the first file by this point at the latest.
    store::open(folder / "another.json");
    EXPECT_TRUE(store::getBool("MUSIC", true));

    store::open(file);
    EXPECT_EQ(store::getInt(oddKey), -7);
    EXPECT_FALSE(store::getBool("MUSIC", true));
}

TEST_F(StoreTest, ACorruptFileReadsAsDefaultsAndIsMendedByTheNextChange)
{
    // Empty, cut short, not an object, a text, a truth value, and a number too large for an int:
    // each gives the default of 5.
    for (const char* text : {"", R"({"n": 1, "m)", "[1]", R"({"n": "1"})", R"({"n": true})", R"({"n": 1e30})"}) {
        ASSERT_TRUE(files::write(file, text));
        store::open(file);
        EXPECT_EQ(store::getInt("n", 5), 5) << text;

        store::setInt("n", 1);
        store::open(file);
        EXPECT_EQ(store::getInt("n", 5), 1) << text;
    }
}

TEST_F(StoreTest, AFileThatIsThereButCannotBeReadIsNeverWrittenOver)
{
    store::open(file);
    store::setInt("VER_a", 1);
    store::setInt("APP_VERSION", 3);
    store::save();
    store::flush();
    const auto saved = files::read(file);
    ASSERT_THAT(saved, testing::Optional(testing::HasSubstr("VER_a")));

    {
        DiskCalls disk;
        // The fault ends with this scope, so the file can be read again when it is opened below.
        disk.failOpen(file);
        store::open(file);
    }
    EXPECT_THAT(journal::take(), testing::ElementsAre(testing::FieldsAre(
                                     journal::Kind::error, testing::AllOf(testing::HasSubstr(file),
                                                                          testing::HasSubstr(std::strerror(EIO))))));
    // The run goes on, as after a first start.
    EXPECT_EQ(store::getInt("VER_a"), 0);
    store::setInt("VER_a", 2);
    EXPECT_EQ(store::getInt("VER_a"), 2);
    store::save();
    store::flush();
    // Saving now would replace the stored values with the few set since the failed read. Here
    // APP_VERSION would be lost, as the store does not know of it.
    EXPECT_EQ(files::read(file), saved);

    store::open(file);
    EXPECT_EQ(store::getInt("VER_a"), 1);
    EXPECT_EQ(store::getInt("APP_VERSION"), 3);
}

TEST_F(StoreTest, WhatStandsInTheFilesPlaceIsLoggedWithTheSystemsReasonAndKept)
{
    const struct {
        const char* what;
        void (*place)(const std::string& file);
        int reason;
    } cases[] = {
        {"a folder", [](const std::string& file) { std::filesystem::create_directories(file + "/inside"); }, EISDIR},
        {"a link to nothing", [](const std::string& file) { std::filesystem::create_symlink("missing", file); },
         ENOENT},
    };
    for (const auto& [what, place, reason] : cases) {
        SCOPED_TRACE(what);
        files::removeDirectory(folder / "data");
        ASSERT_TRUE(files::createDirectories(folder / "data"));
        place(file);
        // Asks about the entry itself and not what a link leads to, so a link that was replaced by
        // a file would show.
        const auto before = std::filesystem::symlink_status(file).type();
        // Clears what the setup left, so the reason in the journal must come from the store's own
        // call.
        errno = 0;
        store::open(file);
        store::setInt("n", 1);
        store::save();
        store::flush();
        EXPECT_THAT(journal::take(),
                    testing::ElementsAre(testing::FieldsAre(
                        journal::Kind::error,
                        testing::AllOf(testing::HasSubstr(file), testing::HasSubstr(std::strerror(reason))))));
        EXPECT_EQ(std::filesystem::symlink_status(file).type(), before);
    }
}

TEST_F(StoreTest, AnUnchangedValueIsNotWritten)
{
    ASSERT_TRUE(files::write(file, R"({"n":1,"b":true})"));
    store::open(file);
    store::setInt("n", 1);
    store::setBool("b", true);
    // The text has no blank after its colons, whereas the store writes "n": 1, so a rewrite with
    // the same values would still show.
    EXPECT_EQ(files::read(file), R"({"n":1,"b":true})");
}

TEST_F(StoreTest, AValueThatCannotBeSavedIsReportedAndHoldsForTheRun)
{
    // With a file where the folder should be, store.json can neither be read nor made.
    ASSERT_TRUE(files::write(folder / "data", "a file in the folder's place"));
    store::open(file);
    store::setInt("n", 1);
    store::save();
    store::flush();

    EXPECT_EQ(store::getInt("n"), 1);
    EXPECT_THAT(journal::take(),
                testing::ElementsAre(testing::FieldsAre(journal::Kind::error, testing::HasSubstr(file))));
}

TEST_F(StoreTest, WhatIsSavedWhileThreadsCannotStartIsWrittenAtOnce)
{
    std::optional<faults::Held> threadsFail(std::in_place, faults::threadsFail, folder / "threads fail");
    // Proves that the fault works, since otherwise the test would pass without trying anything.
    // Should the thread start after all, it is joined, as destroying a running one would end the
    // process.
    ASSERT_THROW(std::thread([] {}).join(), std::system_error) << "The faults are not in front of the C library";
    store::open(file);
    store::setInt("n", 1);
    store::save();
    store::flush();
    EXPECT_THAT(files::read(file), testing::Optional(testing::HasSubstr(R"("n": 1)")));
    // The value is on disk, yet the thread that failed to start is reported once with the system's
    // reason.
    EXPECT_THAT(journal::take(), testing::ElementsAre(testing::FieldsAre(journal::Kind::error,
                                                                         testing::HasSubstr(std::strerror(EAGAIN)))));

    // Lifts the fault, after which saving works again without another entry.
    threadsFail.reset();
    store::setInt("n", 2);
    store::save();
    store::flush();
    EXPECT_THAT(files::read(file), testing::Optional(testing::HasSubstr(R"("n": 2)")));
    EXPECT_THAT(journal::take(), testing::IsEmpty());
}

} // namespace
} // namespace sonarin::test
