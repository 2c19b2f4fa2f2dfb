#include "engine/audio/Audio.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "services/GlobalVar.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace sonarin::test {
namespace {

struct Screen {
    Size pixels;
    double designWidth;
    double offset;
    Color edge;
};

void PrintTo(const Screen& screen, std::ostream* out)
{
    *out << screen.pixels.width << 'x' << screen.pixels.height;
}

class DesignSpaceTest : public AppTest, public testing::WithParamInterface<Screen> {};

TEST_P(DesignSpaceTest, FollowsTheScreenUpToSixteenByNine)
{
    options.screen = GetParam().pixels;
    launchApp();
    EXPECT_EQ(GlobalVar::winSize, (Size{GetParam().designWidth, 768}));
    EXPECT_EQ(GlobalVar::relativeSize, (Vec2{GetParam().offset, 0}));
    EXPECT_TRUE(isNear(pixel(5, 5), GetParam().edge));
}

INSTANTIATE_TEST_SUITE_P(, DesignSpaceTest,
                         testing::Values(Screen{{1280, 1024}, 960, -32, Color::white},
                                         Screen{{1280, 800}, 1229, 102.5, Color::white},
                                         Screen{{1920, 1080}, 1366, 171, Color::white},
                                         Screen{{2160, 1080}, 1366, 171, Color::black}));

using SongAppTest = AppTest;

TEST_F(SongAppTest, TheLaunchWritesItsVersionOverAnyOther)
{
    files::write(dataDir() / "store.json", R"({"APP_VERSION": 7})");
    launch(std::make_unique<SongApp>());
    EXPECT_EQ(store::getInt("APP_VERSION"), 1);
}

TEST_F(SongAppTest, TimeAndEverySoundStandStillInTheBackground)
{
    launchApp();
    const int sound = audio::play("sfx/touch.ogg", true);
    engine().enterBackground();
    advance(10);
    EXPECT_EQ(audio::state(sound), audio::State::paused);

    engine().enterForeground();
    advance(1);
    EXPECT_EQ(audio::state(sound), audio::State::playing);
    EXPECT_EQ(sceneManager().runningScene()->time(), fromSeconds(1));
}

TEST_F(SongAppTest, ALaunchAfterAnotherInTheProcessOpensTheMenuAsTheFirstDid)
{
    std::vector<std::vector<std::string>> heard;
    std::vector<std::vector<std::string>> interstitials;
    for (int run = 0; run < 2; ++run) {
        launchApp(); // The Java side starts the app again in the same process.
        ASSERT_TRUE(reachesMenu());
        heard.push_back(take(journal::Kind::sound));
        interstitials.push_back(javaCalls("showInterstitialAds"));
    }
    EXPECT_THAT(heard[0], testing::Contains("sfx/theme.ogg"));
    EXPECT_EQ(heard[1], heard[0]);
    EXPECT_THAT(interstitials[0], testing::IsEmpty());
    EXPECT_EQ(interstitials[1], interstitials[0]);
}

} // namespace
} // namespace sonarin::test
