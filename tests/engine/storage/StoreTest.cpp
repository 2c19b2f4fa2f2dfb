#include "engine/storage/Store.h"

#include "engine/base/Journal.h"
#include "engine/storage/Files.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

namespace sonarin::test {
namespace {

class StoreTest : public testing::Test {
protected:
    TempDir folder;
    std::string file = folder / "data/store.json";
};

TEST_F(StoreTest, ValuesOutliveARestart)
{
    const std::string oddKey = "VER_\"a\\\n\xff";
    store::open(file);
    store::setInt(oddKey, 1);
    store::setInt(oddKey, -7);
    store::setBool("MUSIC", false);

    store::open(folder / "another.json");
    EXPECT_TRUE(store::getBool("MUSIC", true));

    store::open(file);
    EXPECT_EQ(store::getInt(oddKey), -7);
    EXPECT_FALSE(store::getBool("MUSIC", true));
}

TEST_F(StoreTest, ACorruptFileReadsAsDefaultsAndIsMendedByTheNextChange)
{
    for (const char* text : {"", R"({"n": 1, "m)", "[1]", R"({"n": "1"})", R"({"n": true})", R"({"n": 1e30})"}) {
        ASSERT_TRUE(files::write(file, text));
        store::open(file);
        EXPECT_EQ(store::getInt("n", 5), 5) << text;

        store::setInt("n", 1);
        store::open(file);
        EXPECT_EQ(store::getInt("n", 5), 1) << text;
    }
}

TEST_F(StoreTest, AnUnchangedValueIsNotWritten)
{
    ASSERT_TRUE(files::write(file, R"({"n":1,"b":true})"));
    store::open(file);
    store::setInt("n", 1);
    store::setBool("b", true);
    EXPECT_EQ(files::read(file), R"({"n":1,"b":true})");
}

TEST_F(StoreTest, AValueThatCannotBeSavedIsReportedAndHoldsForTheRun)
{
    ASSERT_TRUE(files::write(folder / "data", "a file in the folder's place"));
    store::open(file);
    store::setInt("n", 1);
    store::save();
    store::flush();

    EXPECT_EQ(store::getInt("n"), 1);
    EXPECT_THAT(journal::take(),
                testing::ElementsAre(testing::FieldsAre(journal::Kind::error, testing::HasSubstr(file))));
}

} // namespace
} // namespace sonarin::test
