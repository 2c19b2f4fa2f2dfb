#include "engine/render/Texture.h"
#include "scenes/menu/SceneUtamaMenu.h"
#include "support/SongTest.h"

namespace sonarin::test {
namespace {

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

} // namespace
} // namespace sonarin::test
