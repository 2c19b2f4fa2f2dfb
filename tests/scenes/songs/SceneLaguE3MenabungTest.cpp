#include "support/SongTest.h"

namespace sonarin::test {
namespace {

class SceneLaguE3MenabungTest : public SongTest {
protected:
    static constexpr int number = 15;
    static constexpr std::string_view boy = "Anak.json";
    static constexpr std::string_view teller = "Mas.json";
};

TEST_F(SceneLaguE3MenabungTest, TheBoyTakesHisPlaceInEveryPicture)
{
    struct Checkpoint {
        double at;
        std::string_view picture;
        std::string_view animation;
        Vec2 position;
        double scale;
    };
    const std::vector<Checkpoint> checkpoints{
        {12, "Scene2/BG.png", "Animasi1", {512, -25}, 1},
        {20, "Scene3/Frame2BG.png", "Animasi1", {512, 175}, 0.7},
        {30, "Scene3/Frame1BG.png", "Animasi3", {712, 200}, 0.4},
        {38, "Scene3/Frame2BG.png", "Animasi2", {512, 175}, 0.7},
        {49, "Scene5/Frame1BG.png", "Animasi4", {772, 100}, 0.5},
        {90, "Scene7/Frame1BGF.png", "Animasi4", {806, 120}, 0.4},
        {147, "Scene3/Frame1BG.png", "Animasi3", {712, 200}, 0.4},
        {209, "Scene3/Frame1BG.png", "Animasi4", {736, 190}, 0.4},
        {216, "Scene5/Frame1BG.png", "Animasi4", {772, 110}, 0.5},
    };

    startSong(number);
    for (const Checkpoint& checkpoint : checkpoints) {
        SCOPED_TRACE(checkpoint.at);
        playTo(checkpoint.at);
        EXPECT_EQ(node(checkpoint.picture).opacity, 255);
        EXPECT_EQ(node(boy).opacity, 255);
        EXPECT_EQ(node(boy).animation, checkpoint.animation);
        EXPECT_TRUE(isNear(positionOf(boy), checkpoint.position));
        EXPECT_DOUBLE_EQ(node(boy).scale.x, checkpoint.scale);
    }
}

TEST_F(SceneLaguE3MenabungTest, TheCharityBoxTakesTheMoneyBoxsPlaceInTheOpenSky)
{
    startSong(number);
    playTo(45);
    EXPECT_TRUE(nodes("Frame2BG.png").empty());
    EXPECT_EQ(node("KotakAmal.png").opacity, 255);
    EXPECT_EQ(node("Cahaya.png").opacity, 255);
    for (const std::string_view unseen : {"CelenganAyam.png", "Matahari.json", "Anak.json"})
        EXPECT_EQ(node(unseen).opacity, 0) << unseen;
    EXPECT_TRUE(isNear(positionOf("Matahari.json"), {850, 680}));
}

TEST_F(SceneLaguE3MenabungTest, TheChorusRainsCoinsPilesThemUpAndLeavesNothingBehind)
{
    startSong(number);
    playTo(86);
    EXPECT_EQ(node("Anak2.json").opacity, 255);
    const auto coins = nodes("Koin.json");
    ASSERT_EQ(coins.size(), 10U);
    EXPECT_EQ(coins.front().opacity, 255);
    EXPECT_NEAR(coins.front().position.x, 0, 0.01); // From the window's edge.
    EXPECT_NEAR(coins.back().position.x, 1350, 0.01);

    playTo(94.6);
    EXPECT_EQ(node("Frame2Uang.png").opacity, 255);
    EXPECT_EQ(node("Frame3Uang.png").opacity, 0);
    EXPECT_TRUE(nodes("Uang.png").back().file.ends_with("Frame1Uang.png"));

    playTo(100.5);
    EXPECT_EQ(node(teller).animation, "Idle");
    EXPECT_TRUE(nodes("Uang.png").empty());
    EXPECT_TRUE(nodes("Anak2.json").empty());
    playTo(115);
    EXPECT_EQ(node(teller).animation, "Klik");
    playTo(118);
    EXPECT_EQ(node(teller).opacity, 0);
}

TEST_F(SceneLaguE3MenabungTest, ItsHomeButtonLeavesWithTheSong)
{
    const auto cornerButton = [] { return node("gfx/ButtonHome1.png"); };
    startSong(number);
    playTo(218);
    EXPECT_TRUE(cornerButton().visible);
    playTo(219);
    EXPECT_FALSE(cornerButton().visible);
}

} // namespace
} // namespace sonarin::test
