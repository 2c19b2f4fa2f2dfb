#include "support/SongTest.h"

namespace sonarin::test {
namespace {

class SceneLaguF2HurufAwalKataTest : public SongTest {
protected:
    static constexpr int number = 17;
    static constexpr std::string_view room = "BGFrame1.png";
    static constexpr std::string_view pad = "BGFrame2.png";
    static constexpr Vec2 wideView{512, 384};
    static constexpr Vec2 closeView{512, 484};
};

TEST_F(SceneLaguF2HurufAwalKataTest, TheRoomOpensDarkAndZoomsOutOnlyFromACloseView)
{
    startSong(number);
    EXPECT_EQ(node("BGHitam.png").opacity, 255);
    EXPECT_EQ(node("LampuSinar.png").opacity, 0);
    EXPECT_TRUE(isNear(positionOf(room), closeView));
    playTo(3);
    EXPECT_EQ(node("BGHitam.png").opacity, 0);
    EXPECT_EQ(node("LampuSinar.png").opacity, 255);

    struct Checkpoint {
        double at;
        Vec2 view;
        std::string_view girl;
    };
    const std::vector<Checkpoint> checkpoints{
        {4, wideView, "Idle"},      {28, wideView, "Animasi1"},   {62, closeView, "Animasi2"},
        {78, wideView, "Animasi1"}, {133, closeView, "Animasi2"},
    };
    for (const Checkpoint& checkpoint : checkpoints) {
        SCOPED_TRACE(checkpoint.at);
        playTo(checkpoint.at);
        EXPECT_TRUE(isNear(positionOf(room), checkpoint.view));
        EXPECT_EQ(node("Anak.json").animation, checkpoint.girl);
    }
}

TEST_F(SceneLaguF2HurufAwalKataTest, EachLessonShowsALetterWithItsOwnWordAndLeavesNothingBehind)
{
    const std::vector<std::pair<double, std::string>> lessons{
        {41.8, "Apel"}, {46.3, "Badak"}, {50.8, "Cicak"},  {55.3, "Domba"},
        {92.0, "Emas"}, {96.6, "Foto"},  {101.1, "Gajah"}, {105.6, "Hotel"},
    };

    startSong(number);
    playTo(41);
    const auto atTheDesk = nodes(".png").size();
    for (const auto& [start, word] : lessons) {
        SCOPED_TRACE(word);
        const std::string letter = "/" + word.substr(0, 1);
        playTo(start + 1);
        EXPECT_EQ(nodes(pad).size(), 2U);
        EXPECT_EQ(nodes(letter + ".png").back().opacity, 255);
        EXPECT_EQ(nodes(word + ".png").back().opacity, 255);
        EXPECT_EQ(nodes(letter + "1.png").back().percent, 0);
        playTo(start + 3.2);
        EXPECT_EQ(nodes(letter + "1.png").back().percent, 100);
    }
    playTo(112);
    EXPECT_EQ(nodes(".png").size(), atTheDesk);
}

TEST_F(SceneLaguF2HurufAwalKataTest, ALetterStartsEveryParadeFromTheLeftPage)
{
    startSong(number);
    playTo(119);
    const Vec2 leftPage = positionOf("/F.png");
    const Vec2 rightPage = leftPage + Vec2{300 * 1.3, 0};
    for (const double leaves : {120.1, 125.2, 129.7}) {
        SCOPED_TRACE(leaves);
        playTo(leaves + 1.6);
        EXPECT_EQ(node("/F.png").opacity, 255);
        EXPECT_TRUE(isNear(positionOf("/F.png"), rightPage));
        playTo(leaves + 2.3);
        EXPECT_EQ(node("/F.png").opacity, 0);
        EXPECT_TRUE(isNear(positionOf("/F.png"), leftPage));
    }
}

TEST_F(SceneLaguF2HurufAwalKataTest, TheFinaleWritesTwoWordsInEachCellAndEndsUnderThePanel)
{
    startSong(number);
    playTo(137);
    EXPECT_EQ(node("/B1.png").percent, 100);
    EXPECT_EQ(node("/F1.png").percent, 0);
    EXPECT_TRUE(isNear(positionOf("/B1.png"), positionOf("/F1.png")));
    playTo(139);
    EXPECT_TRUE(nodes("/B1.png").empty());

    playTo(144.4);
    EXPECT_LT(depthOf("/H1.png"), depthOf("PanelReplay.png"));
    playTo(145);
    EXPECT_TRUE(nodes("/H1.png").empty());
    EXPECT_EQ(nodes(pad).size(), 2U);
}

} // namespace
} // namespace sonarin::test
