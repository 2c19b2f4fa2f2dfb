/*
 * Plays song 5 and checks how the view, the curtains, the family, the animals and the night sky
 * stand at given moments of the music. Each test starts the song and goes through it once from
 * front to back. Moving things are checked within bands, settled ones by exact places.
 */
#include "support/SongTest.h"

namespace sonarin::test {
namespace {

class SceneLaguB2KepadamuMamaPapaTest : public SongTest {
protected:
    static constexpr int number = 5;
};

TEST_F(SceneLaguB2KepadamuMamaPapaTest, ItOpensCloseToTheCurtainsAndDrawsBackToTheRoom)
{
    startSong(number);
    EXPECT_TRUE(isNear(positionOf("BG.png"), {312, 274}));
    EXPECT_TRUE(isNear(node("JendelaKordenKiri.png").scale, {1, 1}));
    playTo(26);
    EXPECT_TRUE(isNear(positionOf("JendelaFrame.png"), {869, 503}));
    EXPECT_TRUE(isNear(node("JendelaKordenKiri.png").scale, {0.3, 1}));
    // The curtains end on opposite sides of the frame, which stands at 869: this one beyond 1050,
    // the other short of 700.
    EXPECT_GT(positionOf("JendelaKordenKiri.png").x, 1050);
    EXPECT_LT(positionOf("JendelaKordenKanan.png").x, 700);
}

TEST_F(SceneLaguB2KepadamuMamaPapaTest, TheParentsJoinTheChildAndFollowHerOnlyInTheSecondHalf)
{
    struct Checkpoint {
        double at;
        int childOpacity;
        int parentOpacity;
        std::string_view parentAnimation;
    };
    // The parents' animation is checked even while their opacity is 0, so they must keep Animasi1
    // unseen until they join the child.
    const std::vector<Checkpoint> checkpoints{
        {25, 0, 0, "Animasi1"},      {31, 255, 0, "Animasi1"},    {80, 255, 0, "Animasi1"},
        {100, 255, 255, "Animasi3"}, {108, 255, 255, "Animasi1"}, {112, 255, 255, "Animasi2"},
        {175, 255, 255, "Animasi5"},
    };

    startSong(number);
    for (const Checkpoint& checkpoint : checkpoints) {
        SCOPED_TRACE(checkpoint.at);
        playTo(checkpoint.at);
        EXPECT_EQ(node("Anak.json").opacity, checkpoint.childOpacity);
        for (const std::string_view parent : {"Ayah.json", "Ibu.json"}) {
            EXPECT_EQ(node(parent).opacity, checkpoint.parentOpacity);
            EXPECT_EQ(node(parent).animation, checkpoint.parentAnimation);
        }
    }
}

TEST_F(SceneLaguB2KepadamuMamaPapaTest, TheAnimalsComeOutOnlyAfterANightOfTheFirstHalfAndAtTheEnd)
{
    startSong(number);
    for (const auto& [at, out] :
         {std::pair{38, false}, {51, true}, {72, false}, {111, true}, {134, false}, {180, true}}) {
        playTo(at);
        // The two heights are 80 apart and the band is 18 either way, 397 to 433 against 317 to
        // 353, so no hop can pass for the other state.
        EXPECT_NEAR(positionOf("JendelaKelinci.png").y, out ? 415 : 335, 18) << at; // It bobs and hops.
    }
}

TEST_F(SceneLaguB2KepadamuMamaPapaTest, TheLastNightMovesTheMoonAsideAndOverlappingFlightsOfTheBirdAddUp)
{
    startSong(number);
    playTo(125);
    EXPECT_EQ(node("JendelaLangit.png").opacity, 0);
    EXPECT_TRUE(isNear(node("Bulan.png").scale, {1.4, 1.4}));

    playTo(190);
    EXPECT_EQ(node("JendelaLangit.png").opacity, 255);
    EXPECT_NEAR(positionOf("Bulan.png").x, 966, 0.01);
    // This is the sum of flights that overlap in time. If one set the position outright and wiped
    // out another's share, the bird would end elsewhere.
    EXPECT_TRUE(isNear(positionOf("Burung.json"), {239, 474}));
}

} // namespace
} // namespace sonarin::test
