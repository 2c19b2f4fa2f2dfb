#include "support/SongTest.h"

#include <gmock/gmock.h>

namespace sonarin::test {
namespace {

using SimpleSongSceneTest = SongTest;

constexpr int kuPunya5Jari = 2;
constexpr int berkumpulDiHariRaya = 4;
constexpr int handphone = 10;
constexpr int myFather = 20;

TEST_F(SimpleSongSceneTest, APictureThatStandsStillHasOneCopy)
{
    startSong(kuPunya5Jari);
    playTo(30);
    EXPECT_EQ(nodes("BGSceneLagu.png").size(), 1);
    EXPECT_TRUE(isNear(positionOf("BGSceneLagu.png"), {512, 384}));
}

TEST_F(SimpleSongSceneTest, APictureThatScrollsRightComesBackInFromTheLeft)
{
    struct Checkpoint {
        double time, first, second;
    };
    startSong(berkumpulDiHariRaya);
    for (const auto& [time, first, second] : {Checkpoint{6.5, 1195, -171}, {26.5, -171, 1195}, {46.5, 1195, -171}}) {
        playTo(time);
        EXPECT_TRUE(isNear(positionOf("BGSceneLagu.jpg", 0), {first, 384})) << time;
        EXPECT_TRUE(isNear(positionOf("BGSceneLagu.jpg", 1), {second, 384})) << time;
    }
}

TEST_F(SimpleSongSceneTest, ARefrainOpensTheSongSlowlyAndReturnsAtItsOwnPace)
{
    startSong(berkumpulDiHariRaya);
    playTo(0.25 + 2.5);
    EXPECT_NEAR(*node("Lirik9b.png").percent, 77, 1e-3);
    playTo(65.6 + 0.25 + 2.7);
    EXPECT_NEAR(*node("Lirik9b.png").percent, 84, 1e-3);
}

TEST_F(SimpleSongSceneTest, ALineThatIsCalledAgainCutsItsOwnFadeShort)
{
    startSong(handphone);
    playTo(142.45);
    EXPECT_LT(node("Lirik7b.png").opacity, 255);
    playTo(142.5 + 0.25 + 2.1);
    EXPECT_EQ(node("Lirik7a.png").opacity, 255);
    EXPECT_EQ(node("Lirik7b.png").opacity, 255);
    EXPECT_NEAR(*node("Lirik7b.png").percent, 50, 1e-3);
}

TEST_F(SimpleSongSceneTest, AShorterTitleWipeStartsTheMusicSooner)
{
    constexpr double scrollSpeed = 1366.0 / 20;
    startSong(myFather);
    playTo(1);
    EXPECT_TRUE(isNear(positionOf("BGSceneLagu.jpg"), {512 - (3.2 + 1) * scrollSpeed, 384}));
}

TEST_F(SimpleSongSceneTest, ThePanelsCountdownIsSilentDuringTheFadeAway)
{
    startSong(handphone);
    playTo(song(handphone).score.end + 1.1); // Just before the first blip.
    take(journal::Kind::sound);
    tapHomeOnPanel();
    advance(0.3);
    ASSERT_EQ(sceneName(), "SceneUtamaMenu");
    EXPECT_THAT(take(journal::Kind::sound), testing::Not(testing::Contains("sfx/blips.ogg")));
}

} // namespace
} // namespace sonarin::test
