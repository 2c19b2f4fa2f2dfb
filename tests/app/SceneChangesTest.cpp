/*
 * Drives the game between the menu and a song, and holds each later round to a first one taken as
 * the baseline. One test compares live nodes and texture bytes whenever the menu is back. The
 * other compares the Java calls and sounds recorded while Home leads to the menu, with and without
 * extra taps.
 */
#include "engine/render/Texture.h"
#include "scenes/menu/SceneUtamaMenu.h"
#include "services/ads/TamroAds.h"
#include "support/SongTest.h"

#include <gmock/gmock.h>

namespace sonarin::test {
namespace {

using testing::Contains;

constexpr int lidahDanRasa = 3;

using SceneChangesTest = SongTest;

TEST_F(SceneChangesTest, AfterFiftyTheMenuHoldsWhatItHeldAfterTheFirst)
{
    const auto heldAtMenu = [] {
        advance(2, 0.1);
        EXPECT_EQ(sceneName(), "SceneUtamaMenu");
        engine().draw();
        return std::pair(Node::liveCount(), Texture::liveBytes());
    };
    install(songTable().front());
    enter(SceneUtamaMenu::scene());
    const auto first = heldAtMenu();

    // Each visit changes scene twice, into the song and back, so 25 visits make fifty changes.
    for (std::size_t visit = 0; visit < 25; ++visit) {
        const Song& song = songTable()[visit % songTable().size()];
        install(song);
        runningLayer<SceneUtamaMenu>().startSong(song);
        advance(song.score.end / 2, 1);
        engine().draw();
        engine().tap(node("ButtonHome1.png").position);
        ASSERT_EQ(heldAtMenu(), first) << "after " << song.score.name;
    }
}

TEST_F(SceneChangesTest, TapsAndTheBackKeyWithinAFadeBringNoMoreThanTheTapThatStartedIt)
{
    // What the Java side and the sound hear from the first tap of Home until the menu has settled.
    const auto leave = [this](bool impatient) {
        startSong(lidahDanRasa);
        playTo(10);
        TamroAds::showInterstitial(true); // The first request of a run shows nothing.
        take(journal::Kind::java);
        take(journal::Kind::sound);
        tapHome();
        // Both variants advance by the same steps, so only the extra input can make their records
        // differ.
        for (int tenth = 1; tenth <= 3; ++tenth) {
            advance(0.1);
            if (impatient) {
                tapHome();
                engine().pressBack();
            }
        }
        advance(2);
        EXPECT_EQ(sceneName(), "SceneUtamaMenu");
        return std::pair(take(journal::Kind::java), take(journal::Kind::sound));
    };
    const auto once = leave(false);
    // Checks the baseline itself, since the equality below would also hold if both runs logged the
    // screen twice.
    EXPECT_THAT(once.first, Contains("FirebaseWrapper.logScreen(SceneUtamaMenu)").Times(1));
    EXPECT_EQ(leave(true), once);
}

} // namespace
} // namespace sonarin::test
