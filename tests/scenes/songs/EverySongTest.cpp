#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"
#include "support/SongTest.h"
#include "support/SoundCard.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cmath>
#include <set>
#include <sndfile.hh>
#include <span>
#include <tuple>

namespace sonarin::test {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::IsEmpty;

/// Where the light sets out along a line, in seconds from the start of the music and so of its file, and how fast.
struct Wipe {
    double cue = 0;
    double at = 0;
    double percentPerSecond = 0;
};

/// How loud each hundredth of a second is. A hundredth need not be a whole number of samples, as at 22.05 kHz.
std::vector<double> loudnessOf(std::span<const float> samples, int rate)
{
    const auto perSecond = static_cast<std::size_t>(rate);
    const auto start = [perSecond](std::size_t hundredth) { return hundredth * perSecond / 100; };
    std::vector<double> loudness(samples.size() * 100 / perSecond);
    for (std::size_t i = 0; i < loudness.size(); ++i) {
        double sum = 0;
        const auto hundredth = samples.subspan(start(i), start(i + 1) - start(i));
        for (const float sample : hundredth)
            sum += sample * sample;
        loudness[i] = std::sqrt(sum / static_cast<double>(hundredth.size()));
    }
    return loudness;
}

/// How alike two courses of loudness are, from -1 to 1, however loud each is.
double likeness(std::span<const double> a, std::span<const double> b)
{
    const auto n = static_cast<double>(a.size());
    double sumA = 0, sumB = 0, sumAA = 0, sumBB = 0, sumAB = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        sumA += a[i];
        sumB += b[i];
        sumAA += a[i] * a[i];
        sumBB += b[i] * b[i];
        sumAB += a[i] * b[i];
    }
    return (sumAB - sumA * sumB / n) / std::sqrt((sumAA - sumA * sumA / n) * (sumBB - sumB * sumB / n));
}

/// The stretch of a song's music that is looked for around the start of a line: its first notes, and what comes before.
constexpr double lookBefore = 1;
constexpr double lookAfter = 3;

struct Heard {
    double at = 0; ///< By the card's clock.
    double likeness = -1;
};

/// When the card heard the music of the file at `second`, looking within half a second of `near`.
Heard whenHeard(const SoundCard& card, const std::vector<double>& heard, std::span<const double> music, double second,
                double near)
{
    constexpr std::ptrdiff_t reach = 50;
    const auto from = static_cast<std::ptrdiff_t>(std::max(second - lookBefore, 0.0) * 100);
    const auto to = std::min(static_cast<std::ptrdiff_t>((second + lookAfter) * 100), std::ssize(music));
    const auto stretch = music.subspan(from, to - from);
    // The hundredth of what the card took at which the stretch would start, were it heard at `near`.
    const auto start = std::lround((near - card.heardAt(0) - second) * 100) + from;

    std::vector<double> alike;
    for (auto at = start - reach; at <= start + reach; ++at) {
        const bool inside = at >= 0 && at + std::ssize(stretch) <= std::ssize(heard);
        alike.push_back(inside ? likeness(stretch, std::span(heard).subspan(at, stretch.size())) : -1);
    }
    const auto best = std::ranges::max_element(alike) - alike.begin();
    // Between hundredths, where a parabola through the best and its neighbours peaks.
    double between = 0;
    if (best > 0 && best + 1 < std::ssize(alike)) {
        const double left = alike[best - 1], middle = alike[best], right = alike[best + 1];
        between = (left - right) / (2 * (left - 2 * middle + right));
    }
    const double found = static_cast<double>(start - reach + best) + between;
    return {card.heardAt((second + (found - static_cast<double>(from)) / 100) * card.rate()), alike[best]};
}

/// Plays one of the 21 songs, by its number.
class OneSong : public SongTest {
protected:
    explicit OneSong(int number) : number(number) {}

    const int number;
    const SongScore& score = song(number).score;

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

    /// How far the light has come along the line shown, in per cent.
    static double litPercent()
    {
        for (const NodeInfo& shown : nodes(".png"))
            if (shown.percent && shown.file.find("/Lirik") != std::string::npos)
                return *shown.percent;
        return 0;
    }

    /// The wipes of the lines that the timeline shows, in its order.
    std::vector<Wipe> wipes() const
    {
        std::vector<Wipe> wipes;
        for (const Cue& cue : score.timeline) {
            if (cue.direction.line == 0 || score.lines.at(cue.direction.line - 1).picture == 0)
                continue;
            const LyricLine& line = score.lines.at(cue.direction.line - 1);
            Wipe wipe{.cue = cue.at, .at = cue.at + line.fadeIn};
            for (const WipeStep& step : line.wipe) {
                if (step.percent) {
                    wipe.percentPerSecond = *step.percent / step.seconds;
                    break;
                }
                wipe.at += step.seconds;
            }
            wipes.push_back(wipe);
        }
        return wipes;
    }

    std::vector<double> loudnessOfMusic() const
    {
        SndfileHandle file(folder() + "/" + score.music() + ".ogg");
        std::vector<float> samples(file.frames());
        file.read(samples.data(), std::ssize(samples));
        return loudnessOf(samples, file.samplerate());
    }
};

/// What must hold for each of the 21 songs. The parameter is the song's number.
class EverySongTest : public OneSong, public testing::WithParamInterface<int> {
protected:
    EverySongTest() : OneSong(GetParam()) {}
};

/// What must hold for each song on a sound card of each rate. The parameters are the song's number and the card's rate.
class EverySongOnEachCardTest : public OneSong, public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    EverySongOnEachCardTest() : OneSong(std::get<0>(GetParam())) {}

    static int cardRate() { return std::get<1>(GetParam()); }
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

// Whether the card plays at the rate that the mixer asks for or at another.
TEST_P(EverySongOnEachCardTest, EachLineLightsUpAsItsMusicReachesTheSoundCard)
{
    SoundCard card(cardRate()); // Before the engine opens the sound.
    install(song(number));
    card.open();
    enter(song(number).scene());

    // When the light set out along each line, by the card's clock, judged by how far it has come in a frame.
    const std::vector<Wipe> due = wipes();
    std::vector<double> seen;
    double percentBefore = 0;
    const auto look = [&] {
        const double percent = litPercent();
        if (percent > 0 && percentBefore == 0 && seen.size() < due.size())
            seen.push_back(card.now() - percent / due[seen.size()].percentPerSecond);
        percentBefore = percent;
    };
    while (seen.size() < due.size() && card.now() < score.end + 10)
        card.play(1, look);
    ASSERT_EQ(seen.size(), due.size()) << "lines that lit up";
    card.play(lookAfter + 1);

    // Besides the card's lateness, a child hears the music of each line start within this of seeing its light set out.
    constexpr double together = 0.03;
    const std::vector<double> heard = loudnessOf(card.samples(), card.rate());
    const std::vector<double> music = loudnessOfMusic();
    std::vector<double> lateness;
    std::string untimely;
    for (std::size_t line = 0; line < due.size(); ++line) {
        const auto [heardAt, likeness] = whenHeard(card, heard, music, due[line].at, seen[line]);
        const double late = heardAt - seen[line];
        lateness.push_back(late);
        if (likeness < 0.8 || late <= -together || late >= card.lateness() + together)
            untimely += fmt::format("\n  at {} s of the music: lit up at {:.3f} s, heard at {:.3f} s{}: {:.3f} s {}",
                                    due[line].cue, seen[line], heardAt,
                                    likeness < 0.8 ? fmt::format(" at best (only {:.2f} alike)", likeness) : "",
                                    std::abs(late), late < 0 ? "ahead" : "behind");
    }
    EXPECT_TRUE(untimely.empty()) << fmt::format(
        "Lines whose music is heard more than {:.3f} s ahead or {:.3f} s behind "
        "their light, by the card's clock:{}",
        together, card.lateness() + together, untimely);
    const auto [least, most] = std::ranges::minmax(lateness);
    EXPECT_LT(most - least, 0.01) << fmt::format("The music drifts from the lights, from {:.3f} s to {:.3f} s", least,
                                                 most);
}

std::vector<int> songNumbers()
{
    std::vector<int> numbers;
    for (const Song& song : songTable())
        numbers.push_back(song.score.number);
    return numbers;
}

INSTANTIATE_TEST_SUITE_P(, EverySongTest, testing::ValuesIn(songNumbers()));
INSTANTIATE_TEST_SUITE_P(, EverySongOnEachCardTest,
                         testing::Combine(testing::ValuesIn(songNumbers()), testing::Values(48000, 44100, 22050)),
                         [](const auto& test) {
                             return fmt::format("{}_{}", std::get<0>(test.param), std::get<1>(test.param));
                         });

} // namespace
} // namespace sonarin::test
