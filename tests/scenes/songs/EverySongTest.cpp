#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"
#include "support/SongTest.h"

#include <gmock/gmock.h>

#include <set>

namespace sonarin::test {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::IsEmpty;

/// What must hold for each of the 21 songs. The parameter is the song's number.
class EverySongTest : public SongTest, public testing::WithParamInterface<int> {
protected:
    const SongScore& score = song(GetParam()).score;

    std::string folder() const { return files::writablePath() + std::string(score.name); }

    /// The plain picture of the line that was last called for by then; empty before the first.
    std::string lineDueAt(double seconds) const
    {
        std::string picture;
        for (const Cue& cue : score.timeline)
            if (cue.direction.line != 0 && cue.at <= seconds)
                picture = score.plainPicture(score.lines.at(cue.direction.line - 1).picture);
        return picture;
    }

    static std::string lineShown()
    {
        for (const NodeInfo& shown : nodes(".png"))
            if (const auto name = shown.file.find("/Lirik"); name != std::string::npos)
                return shown.file.substr(name + 1);
        return {};
    }
};

TEST_P(EverySongTest, PlaysItsLinesOnTimeThroughUnevenFramesThenShowsThePanelAndReplays)
{
    startSong(GetParam());
    EXPECT_EQ(sceneName(), score.name);
    const auto opening = take(journal::Kind::sound);
    EXPECT_THAT(opening, Contains(folder() + "/sfx/judul.ogg"));
    EXPECT_THAT(opening, Contains(folder() + "/" + score.music() + ".ogg"));

    // Cues fall on hundredths of a second, which these frames never end on.
    constexpr std::array frames{0.02, 0.04, 0.5, 0.01, 0.13, 0.03};
    double now = 0.005;
    for (std::size_t frame = 0; now < score.end; now += frames[frame++ % frames.size()]) {
        playTo(now, 1);
        ASSERT_EQ(lineShown(), lineDueAt(now)) << "at " << now;
        ASSERT_THAT(nodes("PanelReplay.png"), IsEmpty()) << "at " << now;
    }
    playTo(score.end + 1);
    EXPECT_TRUE(isNear(positionOf("PanelReplay.png"), {512, 384}));
    EXPECT_EQ(nodes("Judul.png").size(), 2);

    playTo(score.end + 6.5);
    EXPECT_EQ(sceneName(), score.name);
    EXPECT_LT(sceneManager().runningScene()->time(), fromSeconds(0.2));
    EXPECT_THAT(take(journal::Kind::sound), Contains(EndsWith("judul.ogg")));
    EXPECT_THAT(take(journal::Kind::error), IsEmpty());
}

TEST_P(EverySongTest, HomeInTheMiddleOfAnyStepLeavesNothingBehind)
{
    install(song(GetParam()));
    std::vector<std::shared_ptr<void>> pictures; // Decoded once for all the rounds.
    for (const std::string& place : {folder(), std::string("gfx")})
        for (const std::string& file : files::list(place))
            if (file.ends_with(".png"))
                pictures.push_back(textures::decodeAhead(file));

    std::set<double> moments{0.1, score.end + 4}; // From the scene's entering, which is about 3.5 s before the music.
    for (const Cue& cue : score.timeline)
        if (cue.direction.step)
            moments.insert(cue.at + 4);

    std::set<int> nodesAtMenu;
    for (const double moment : moments) {
        enter(song(GetParam()).scene());
        advance(moment, 5);
        tapHome();
        if (sceneName() == score.name) // This song hides that button behind its panel.
            tapHomeOnPanel();
        advance(0.5, 0.1);
        ASSERT_EQ(sceneName(), "SceneUtamaMenu") << "at " << moment;
        nodesAtMenu.insert(Node::liveCount());
    }
    EXPECT_EQ(nodesAtMenu.size(), 1);
    EXPECT_THAT(take(journal::Kind::error), IsEmpty());
}

TEST_P(EverySongTest, PlaysOnWithoutItsFilesAndNamesEachOnce)
{
    install(song(GetParam()));
    bool corrupt = false;
    for (const std::string& file : files::list(folder()))
        (corrupt = !corrupt) ? files::write(file, "rubbish") : files::remove(file);

    enter(song(GetParam()).scene());
    advance(score.end + 5, 0.25);
    engine().draw();
    tapHomeOnPanel();
    EXPECT_EQ(sceneName(), "SceneUtamaMenu");

    const auto errors = take(journal::Kind::error);
    EXPECT_THAT(errors, testing::Each(testing::HasSubstr(folder())));
    EXPECT_THAT(errors, Contains(testing::HasSubstr("Judul.png")));
    EXPECT_EQ(std::set(errors.begin(), errors.end()).size(), errors.size());
}

std::vector<int> songNumbers()
{
    std::vector<int> numbers;
    for (const Song& song : songTable())
        numbers.push_back(song.score.number);
    return numbers;
}

INSTANTIATE_TEST_SUITE_P(, EverySongTest, testing::ValuesIn(songNumbers()));

} // namespace
} // namespace sonarin::test
