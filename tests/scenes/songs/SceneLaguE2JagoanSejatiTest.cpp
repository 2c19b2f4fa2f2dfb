#include "support/SongTest.h"

namespace sonarin::test {
namespace {

class SceneLaguE2JagoanSejatiTest : public SongTest {
protected:
    void SetUp() override { startSong(14); }
};

TEST_F(SceneLaguE2JagoanSejatiTest, EachStepLeadsToTheNextUntilTheHeroStandsStill)
{
    const std::pair<double, const char*> entrances[] = {
        {1, "Jagoan7.png"},
        {23, "Jagoan1.png"},
        {27.7, "Jagoan2.png"},
        {35.75, "Jagoan3.png"},
        {45.2, "Hati.png"},
        {49.2, "Lampu.png"},
        {54.2, "Note5.png"},
        {61.2, "Jagoan3.png"},
        {70.65, "SiIbu.png"},
        {78.65, "Jagoan7.png"},
        {105.5, "Jagoan1.png"},
        {171.1, "Jagoan4.png"},
        {204.55, "PulauIndonesia.png"},
    };
    playTo(0.5);
    const std::size_t bareStage = nodes().size();
    for (const auto& [time, picture] : entrances) {
        playTo(time - 0.1);
        EXPECT_TRUE(nodes(picture).empty()) << picture << " before " << time;
        playTo(time + 0.1);
        EXPECT_FALSE(nodes(picture).empty()) << picture << " after " << time;
    }

    playTo(220);
    EXPECT_TRUE(isNear(positionOf("Jagoan7.png"), {527, 393}));
    EXPECT_LE(nodes().size(), bareStage);
}

TEST_F(SceneLaguE2JagoanSejatiTest, TheHeroVanishesOnATrailOfStarsAndLandsInFullView)
{
    playTo(27.5);
    EXPECT_TRUE(isNear(positionOf("Jagoan1.png"), {547, 893}));
    EXPECT_EQ(node("Jagoan1.png").opacity, 0);
    EXPECT_TRUE(isNear(positionOf("PartikelBintang.png"), {547, 700}));

    playTo(28.05);
    EXPECT_TRUE(isNear(positionOf("Jagoan2.png"), {527, 393}, 3));
    EXPECT_EQ(node("Jagoan2.png").opacity, 255);
}

TEST_F(SceneLaguE2JagoanSejatiTest, TheMapWavesOnWhenTheInterludeCutsIn)
{
    playTo(85.5);
    EXPECT_EQ(node("PulauIndonesia.png").opacity, 255);
    playTo(86.8);
    EXPECT_TRUE(nodes("PulauIndonesia.png").empty());
}

} // namespace
} // namespace sonarin::test
