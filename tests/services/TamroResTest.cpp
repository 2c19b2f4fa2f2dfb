/*
 * Checks how picture names turn into paths, sprites and frames. A name leads into the running
 * song's folder or the common gfx folder, a missing picture yields a harmless result with an
 * error, and a texture pack supplies frames once its mode is on. Options must be set before
 * startEngine.
 */
#include "services/TamroRes.h"

#include "engine/storage/Files.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace sonarin::test {
namespace {

using TamroResTest = EngineTest;

TEST_F(TamroResTest, OnlyTheRunningSongsExactNameLeadsIntoItsFolder)
{
    startEngine();
    TamroRes::currentSceneName = "Song";
    // The gfx folder goes in after the song's name. The names below differ from that prefix in
    // case, length or place, or have no slash after it, so they stay under the common folder
    // whole.
    EXPECT_EQ(TamroRes::resolve("Song/a/b.png"), files::writablePath() + "Song/gfx/a/b.png");
    for (const std::string path : {"BG.png", "song/b.png", "Song2/b.png", "Son/b.png", "Song.png", "a/Song/b.png"})
        EXPECT_EQ(TamroRes::resolve(path), "gfx/" + path);
}

TEST_F(TamroResTest, AMissingPictureGivesAPlaceholderAndOneError)
{
    startEngine();
    // The three ways to ask fail differently: sprite gives an empty sprite, createSprite gives
    // null, and initSprite leaves the sprite with its old picture. Together they log a single
    // error.
    EXPECT_EQ(TamroRes::sprite("missing.png")->contentSize(), Size{});
    EXPECT_EQ(TamroRes::createSprite("missing.png"), nullptr);

    const auto home = TamroRes::createSprite("ButtonHome1.png");
    TamroRes::initSprite(home.get(), "missing.png");
    EXPECT_EQ(home->describe()->file, "gfx/ButtonHome1.png");
    EXPECT_THAT(take(journal::Kind::error), testing::ElementsAre(testing::HasSubstr("gfx/missing.png")));
}

TEST_F(TamroResTest, APacksFramesStandInForFilesOnlyInTheirMode)
{
    const TempDir assets;
    files::write(assets / "farm.png", files::read(options.assets + "/gfx/ButtonHome1.png").value());
    files::write(assets / "tpack/farm.plist", R"(<plist><dict><key>frames</key><dict>
        <key>Farm/cow.png</key> <dict><key>offset</key><string>{0,0}</string>
                                      <key>frame</key><string>{{2,4},{30,20}}</string></dict></dict></dict></plist>)");
    options.assets = assets.path();
    startEngine();

    TamroRes::loadTexturePack("farm");
    // Outside the texture pack mode loading has no effect, so the pack has to be loaded again
    // after the mode is set.
    EXPECT_EQ(TamroRes::createSprite("Farm/cow.png"), nullptr);
    TamroRes::mode = TamroRes::texturePacks;
    TamroRes::loadTexturePack("farm");
    EXPECT_EQ(TamroRes::frame("Farm/cow.png").rect, (Rect{2, 4, 30, 20}));
    TamroRes::unloadTexturePack("farm");
    EXPECT_EQ(TamroRes::createSprite("Farm/cow.png"), nullptr);
}

} // namespace
} // namespace sonarin::test
