#include "support/SongTest.h"

#include "catalogue/Package.h"
#include "engine/storage/Files.h"
#include "services/TamroAudio.h"
#include "support/Served.h"

namespace sonarin::test {

const Song& SongTest::song(int number)
{
    const Song* found = findSong((number - 1) / 3, (number - 1) % 3);
    if (!found)
        throw std::runtime_error("There is no song " + std::to_string(number));
    return *found;
}

void SongTest::install(const Song& song)
{
    if (!std::exchange(launched_, true)) {
        launchApp();
        // As the splash does on the road to the menu, which a song here skips: nothing that an earlier test's run
        // played, in the same process, counts as playing.
        TamroAudio::stopAllEffects();
        TamroAudio::stopBackgroundMusic();
    }
    // The song's folder, as its path in the catalogue, is its scene's name.
    const std::string folder(song.score.name);
    const std::string codename = folder.substr(std::string_view("SceneLagu").size());
    ASSERT_TRUE(package::unpack(served("Rivar/" + codename + ".zip"), files::writablePath(), folder));
}

void SongTest::startSong(int number)
{
    install(song(number));
    enter(song(number).scene());
    while (!TamroAudio::isBackgroundMusicPlaying() && sceneManager().runningScene()->time() < fromSeconds(4))
        advance(0.05);
    ASSERT_TRUE(TamroAudio::isBackgroundMusicPlaying());
    musicStart_ = sceneManager().runningScene()->time();
}

void SongTest::playTo(double seconds, double step)
{
    advance(seconds - toSeconds(sceneManager().runningScene()->time() - musicStart_), step);
}

Vec2 SongTest::positionOf(std::string_view ending, std::size_t index)
{
    return nodes(ending).at(index).position - GlobalVar::relativeSize;
}

} // namespace sonarin::test
