#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sonarin {

class SongScene;

/// One stretch of a lyric line: the light moves on to `percent`, or rests where it is.
struct WipeStep {
    std::optional<double> percent;
    double seconds = 0;
};

constexpr WipeStep upTo(double percent, double seconds)
{
    return {percent, seconds};
}

constexpr WipeStep rest(double seconds)
{
    return {std::nullopt, seconds};
}

/// A lyric line fades in, lights up from left to right while it is sung, holds, and fades out.
struct LyricLine {
    int picture = 0; ///< The number of its pair of "Lirik" pictures; 0 for a slot that holds no line.
    double fadeIn = 0.25;
    std::vector<WipeStep> wipe;
    double hold = 0;
    double fadeOut = 0;
};

/// What the timeline can call for: a lyric line or a step of the choreography.
struct Direction {
    int line = 0; ///< Counted from 1; 0 for a step.
    std::function<void(SongScene&)> step;
};

/// Shows line `number` of the score.
inline Direction line(int number)
{
    return {.line = number};
}

/// Calls a member of the song's own scene class, as in `step(&SceneLaguE2JagoanSejati::playJagoan, 10)`.
template <typename Song, typename... Args>
Direction step(void (Song::*member)(Args...), Args... args)
{
    return {.step = [=](SongScene& scene) { (static_cast<Song&>(scene).*member)(args...); }};
}

struct Cue {
    double at = 0; ///< Seconds from the start of the music.
    Direction direction;
};

/// The timing of a song: the scene plays it, and the content tool lays the music out on it.
struct SongScore {
    std::string_view name;        ///< Of the scene's class and of the song's folder.
    int number = 0;               ///< 1 to 21: three songs to a theme.
    bool capitalLetters = false;  ///< The lyric pictures end in "A.png" and "B.png", not in "a.png" and "b.png".
    std::vector<LyricLine> lines; ///< Line k is at index k - 1.
    std::vector<Cue> timeline;    ///< In running order.
    double end = 0;               ///< When the replay panel opens.

    /// The sound name of the music, as in "sfx/Lagu_LidahDanRasa".
    std::string music() const;

    /// The file names of the two pictures of a line, as in "Lirik1a.png" and "Lirik1b.png".
    std::string plainPicture(int picture) const;
    std::string litPicture(int picture) const;
};

} // namespace sonarin
