#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "services/GlobalVar.h"
#include "services/TamroAudio.h"
#include "services/ads/TamroAds.h"
#include "support/SongTest.h"

#include <gmock/gmock.h>

#include <tuple>
#include <vector>

namespace sonarin::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr int lidahDanRasa = 3;

/// Where the next frame draws what adds light, as the title's sparkle does, and in what colour.
std::vector<std::tuple<float, float, Color>> glowingCorners()
{
    std::vector<std::tuple<float, float, Color>> corners;
    for (const DrawList::Vertex& vertex : engine().batch().vertices())
        if (vertex.color.a == 0)
            corners.emplace_back(vertex.x, vertex.y, vertex.color);
    return corners;
}

using SongSceneTest = SongTest;

TEST_F(SongSceneTest, TheTitleIsWipedInAndTheMusicStartsWhenItHasFaded)
{
    install(song(lidahDanRasa));
    take(journal::Kind::java);
    auto scene = song(lidahDanRasa).scene();
    EXPECT_THAT(take(journal::Kind::sound), ElementsAre(EndsWith("judul.ogg")))
        << "the title is spoken before the fade";
    EXPECT_THAT(take(journal::Kind::java),
                ElementsAre("FirebaseWrapper.logScreen(SceneLaguA3LidahDanRasa)", "AdMobBannerWrapper.hideBanner()",
                            "AdMobBannerWrapper.showBanner()"));
    enter(std::move(scene));

    advance(0.75);
    EXPECT_NEAR(*node("Judul.png").percent, 50, 1e-6);
    EXPECT_TRUE(isNear(positionOf("Judul.png"), {487, 423}));
    EXPECT_EQ(nodes("PartikelKilau.png").size(), 1);
    advance(2.74);
    EXPECT_THAT(nodes("PartikelKilau.png"), IsEmpty());
    EXPECT_THAT(take(journal::Kind::sound), IsEmpty());
    advance(0.01);
    EXPECT_EQ(node("Judul.png").opacity, 0);
    EXPECT_THAT(take(journal::Kind::sound), ElementsAre(EndsWith("sfx/Lagu_LidahDanRasa.ogg")));
}

TEST_F(SongSceneTest, ALineLightsUpInItsStepsAndTheNextReplacesItInMidFade)
{
    startSong(lidahDanRasa);
    playTo(20.5 + 0.25 + 1.5);
    EXPECT_NEAR(*node("Lirik1b.png").percent, 20.5, 1e-6);
    EXPECT_TRUE(isNear(positionOf("Lirik1b.png"), {512, 709}));
    playTo(24.5);
    EXPECT_NEAR(*node("Lirik1b.png").percent, 41, 1e-6) << "it rests";
    playTo(28.49);
    EXPECT_NEAR(node("Lirik1a.png").opacity, 214, 1);
    EXPECT_NEAR(node("Lirik1b.png").opacity, 214, 1);

    playTo(28.6);
    EXPECT_THAT(nodes("Lirik1a.png"), IsEmpty());
    EXPECT_NEAR(node("Lirik2a.png").opacity, 102, 1);
    EXPECT_EQ(node("Lirik2b.png").opacity, 255);
    EXPECT_EQ(node("Lirik2b.png").percent, 0);
}

TEST_F(SongSceneTest, TheTimelineCountsFromTheEndOfTheTitleEvenInALongFrame)
{
    install(song(lidahDanRasa));
    enter(song(lidahDanRasa).scene());
    advance(3.4);
    advance(1, 1);
    EXPECT_TRUE(TamroAudio::isBackgroundMusicPlaying());
    advance(19.59);
    EXPECT_THAT(nodes("Lirik1a.png"), IsEmpty());
    advance(0.01);
    EXPECT_THAT(nodes("Lirik1a.png"), Not(IsEmpty()));
}

TEST_F(SongSceneTest, TheBackgroundScrollsWithoutAGapAndStopsBehindThePanel)
{
    startSong(lidahDanRasa);
    for (double time = 1; time < 90; time += 3.1) {
        playTo(time);
        const auto [left, right] =
            std::minmax({positionOf("BGSceneLagu.jpg", 0).x, positionOf("BGSceneLagu.jpg", 1).x});
        EXPECT_NEAR(right - left, 1366, 1e-6);
        EXPECT_NEAR(left, 512 - std::fmod(time + 3.5, 20) * 1366 / 20, 1e-3);
    }
    playTo(174.1);
    const Vec2 atEnd = positionOf("BGSceneLagu.jpg");
    playTo(177);
    EXPECT_EQ(positionOf("BGSceneLagu.jpg"), atEnd);
}

TEST_F(SongSceneTest, ReplayIsRefusedAtFirstAndAfterHome)
{
    const auto tapReplay = [] { engine().tap(GlobalVar::at({596, 203})); };
    startSong(lidahDanRasa);
    playTo(174.1 + 0.49);
    const Scene* playing = sceneManager().runningScene();
    tapReplay();
    engine().pressBack();
    EXPECT_EQ(sceneManager().runningScene(), playing);

    advance(0.5);
    take(journal::Kind::sound);
    tapReplay();
    EXPECT_NE(sceneManager().runningScene(), playing);
    EXPECT_THAT(take(journal::Kind::sound), ElementsAre(EndsWith("judul.ogg"), "sfx/touch.ogg"));

    playTo(174.1 + 0.49 + 0.5); // The copy's own panel.
    tapHomeOnPanel();
    tapReplay();
    advance(10);
    EXPECT_EQ(sceneName(), "SceneUtamaMenu");
}

TEST_F(SongSceneTest, HomeDuringTheTitleNeverStartsTheMusicAndReleasesThePictures)
{
    install(song(lidahDanRasa));
    const auto visitAndLeave = [](int number) {
        enter(song(number).scene());
        advance(3.4);
        tapHome();
        advance(5);
        return Texture::liveBytes();
    };
    const std::size_t atMenu = visitAndLeave(lidahDanRasa);
    EXPECT_EQ(sceneName(), "SceneUtamaMenu");
    EXPECT_THAT(take(journal::Kind::sound), Not(Contains(HasSubstr("Lagu_"))));

    install(song(1));
    EXPECT_EQ(visitAndLeave(1), atMenu);
}

TEST_F(SongSceneTest, TheSparkleFreezesWithTheRestOfTheSceneWhenHomeIsTappedDuringTheTitle)
{
    install(song(lidahDanRasa));
    enter(song(lidahDanRasa).scene());
    advance(0.7);
    const auto sparkling = glowingCorners();
    advance(0.1);
    ASSERT_NE(glowingCorners(), sparkling) << "the sparkle sparkles";

    tapHome();
    advance(0.02);
    const auto frozen = glowingCorners();
    EXPECT_FALSE(frozen.empty());
    for (int frame = 0; frame < 8; ++frame) {
        advance(1.0 / 60);
        EXPECT_EQ(glowingCorners(), frozen) << "frame " << frame << " of the fade";
    }
    EXPECT_EQ(sceneName(), "SceneUtamaMenu");
}

TEST_F(SongSceneTest, EachSongKeepsItsOwnOrderOfAnnouncing)
{
    for (const auto& [number, spokenFirst] : {std::pair{3, true}, {14, false}, {17, false}, {21, true}}) {
        install(song(number));
        journal::take();
        enter(song(number).scene());
        EXPECT_EQ(journal::take().at(0).kind == journal::Kind::sound, spokenFirst) << number;
    }
}

TEST_F(SongSceneTest, OnlyTheFirstSongAsksForTwoInterstitialsWhenItReplays)
{
    for (const auto& [number, requests] : {std::pair{1, 2}, {2, 1}, {3, 1}}) {
        TamroAudio::stopBackgroundMusic();
        startSong(number);
        TamroAds::showInterstitial(true); // The first request of a run shows nothing.
        take(journal::Kind::java);
        playTo(song(number).score.end + 6.5, 0.5);
        EXPECT_THAT(javaCalls("showInterstitialAds"), Contains("(true)").Times(requests)) << number;
    }
}

} // namespace
} // namespace sonarin::test
