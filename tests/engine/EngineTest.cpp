#include "engine/Engine.h"

#include "engine/storage/Store.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <optional>

namespace sonarin::test {
namespace {

/// An engine of its own on `data`, as a program has.
class EngineOnAFolderTest : public testing::Test {
protected:
    Engine::Options options() const
    {
        return {
            .assets = SONARIN_BUILD_DIR "/content/assets", .data = data.path(), .headless = true, .manualClock = true};
    }

    TempDir data;
};

TEST_F(EngineOnAFolderTest, HoldsItsDataFolderAgainstAnotherUntilItEnds)
{
    std::optional<Engine> first(std::in_place, options());
    first->openWindow("test");
    store::setInt("first", 1);

    EXPECT_THAT([&] { Engine second(options()); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::MatchesRegex("the data folder " + data.path() + " is in use by another program")));
    EXPECT_EQ(store::getInt("first"), 1);

    first.reset();
    EXPECT_NO_THROW(Engine{options()});
    EXPECT_EQ(store::getInt("first"), 1);
}

} // namespace
} // namespace sonarin::test
