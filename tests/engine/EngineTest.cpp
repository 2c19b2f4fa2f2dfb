#include "engine/Engine.h"

#include "engine/scene/SceneManager.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Store.h"
#include "support/Renames.h"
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

    std::optional<int> stored(const std::string& key) const
    {
        return Json::parse(files::read(data / "store.json").value_or("")).value_or(Json())[key].asInt();
    }

    TempDir data;
};

TEST_F(EngineOnAFolderTest, SavesTheStoreOnceAFrameAndBeforeTheAppMayBeLost)
{
    std::optional<Engine> engine(std::in_place, options());
    engine->openWindow("test");
    const Renames renames(data.path());

    store::setInt("frame", 1);
    store::setInt("frame", 2);
    store::setBool("other", true);
    EXPECT_EQ(stored("frame"), std::nullopt);
    engine->advance(0);
    EXPECT_EQ(stored("frame"), 2);
    EXPECT_EQ(renames.to("store.json"), 1);
    engine->advance(1);
    EXPECT_EQ(renames.to("store.json"), 0);

    // Without drawing there are no frames, yet a touch may still end.
    sceneManager().stopDrawing();
    store::setInt("undrawn", 1);
    engine->advance(1.0 / 60);
    EXPECT_EQ(stored("undrawn"), 1);
    sceneManager().startDrawing();

    store::setInt("background", 1);
    engine->enterBackground();
    EXPECT_EQ(stored("background"), 1);
    engine->enterForeground();

    store::setInt("end", 1);
    sceneManager().end();
    engine.reset();
    EXPECT_EQ(stored("end"), 1);
}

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
