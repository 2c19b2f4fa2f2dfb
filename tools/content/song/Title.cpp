#include "content/song/Title.h"

#include "content/SongFiles.h"
#include "content/Words.h"
#include "content/song/Lettering.h"

#include <fmt/core.h>
#include <glib.h>

#include <algorithm>
#include <array>

namespace sonarin::content {
namespace {

// Lengths are at the letters' own size, which is 100.
constexpr double tracking = 5;
constexpr double rowHeight = 110;
constexpr double archRadius = 2600;
constexpr Size oneRowMargins{60, 150}; ///< What a row needs beyond its letters' width, and its height.

/// The palette's colours that the letters of each theme take in turn. The first is the theme's own in the menu.
using Hues = std::array<std::string_view, 4>;
constexpr std::array<Hues, 7> themeHues{{
    {"orange", "teal", "yellow", "red"},
    {"pink", "yellow", "purple", "orange"},
    {"green", "yellow", "sky", "orange"},
    {"blue", "yellow", "red", "teal"},
    {"red", "yellow", "blue", "lime"},
    {"purple", "yellow", "pink", "lime"},
    {"teal", "orange", "purple", "yellow"},
}};

const Hues& huesOf(const SongScore& score)
{
    return themeHues.at(themeOf(score) - 1);
}

std::string shadesOf(std::string_view hue)
{
    return fmt::format("--light: var(--{0}-light); --main: var(--{0}); --dark: var(--{0}-dark);", hue);
}

struct Letter {
    std::string text;
    double centre = 0; ///< From the start of its row.
    double inset = 0;  ///< From its own origin to its centre.
};

struct Row {
    std::vector<Letter> letters;
    double width = 0;
};

Row setRow(const Lettering& lettering, const std::string& text)
{
    const auto inkOf = [&](const std::string& letters) {
        return lettering.bounds(Lettering::piece("letter"), {{"--letter", letters}});
    };
    Row row;
    double spread = 0;
    for (const char* at = text.c_str(); *at != '\0'; at = g_utf8_next_char(at), spread += tracking) {
        if (*at == ' ')
            continue;
        const char* end = g_utf8_next_char(at);
        const Rect alone = inkOf({at, end});
        row.width = inkOf({text.c_str(), end}).maxX() + spread; // Measured in context, to keep the kerning.
        row.letters.push_back({{at, end}, row.width - alone.width / 2, alone.x + alone.width / 2});
    }
    return row;
}

/// One row, or the two that let the letters be largest within `room`.
std::vector<Row> setRows(const Lettering& lettering, const std::string& title, Size room)
{
    const auto scaleOf = [&](const std::vector<Row>& rows) {
        return std::min(room.width / (std::ranges::max(rows, {}, &Row::width).width + oneRowMargins.width),
                        room.height / (oneRowMargins.height + rowHeight * static_cast<double>(rows.size() - 1)));
    };
    const auto imbalance = [](const std::vector<Row>& rows) { return std::abs(rows[0].width - rows.back().width); };

    std::vector<Row> best{setRow(lettering, title)};
    for (auto space = title.find(' '); space != std::string::npos; space = title.find(' ', space + 1)) {
        const std::vector rows{setRow(lettering, title.substr(0, space)), setRow(lettering, title.substr(space + 1))};
        if (std::pair(scaleOf(rows), -imbalance(rows)) > std::pair(scaleOf(best), -imbalance(best)))
            best = rows;
    }
    return best;
}

/// The transform to the point `x` from the middle of a row, which is bent into a low arch.
std::string onArch(std::size_t row, double x)
{
    constexpr double degreesPerRadian = 57.3;
    return fmt::format("translate({} {}) rotate({})", x,
                       rowHeight * static_cast<double>(row) + x * x / (2 * archRadius),
                       x / archRadius * degreesPerRadian);
}

/// Every letter as the piece `layer`. They hop and lean in turn.
std::string layerOf(std::string_view layer, const std::vector<Row>& rows, const Hues& hues)
{
    std::string elements;
    std::size_t count = 0;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (const Letter& letter : rows[row].letters) {
            const int beat = count % 2 == 0 ? -1 : 1;
            elements += Lettering::piece(
                layer, fmt::format("{} --letter: {}", shadesOf(hues[count++ % hues.size()]), letter.text),
                fmt::format("{} rotate({} 0 -30) translate({} {})", onArch(row, letter.centre - rows[row].width / 2),
                            3 * beat, -letter.inset, 2 * beat));
        }
    }
    return elements;
}

/// Notes and stars at both ends of the shortest row.
std::string ornamentsOf(const std::vector<Row>& rows, const Hues& hues)
{
    const auto shortest = std::ranges::min_element(rows, {}, &Row::width);
    const auto row = static_cast<std::size_t>(shortest - rows.begin());
    return Lettering::piece("before-title", shadesOf(hues[2]), onArch(row, -shortest->width / 2)) +
           Lettering::piece("after-title", "", onArch(row, shortest->width / 2));
}

double scaleToFit(const Rect& ink, Size room, double largest)
{
    return std::min({room.width / ink.width, room.height / ink.height, largest});
}

} // namespace

Image titlePicture(Sources& sources, const SongScore& score)
{
    constexpr Size room{640, 230};
    constexpr double margin = 2;
    const Lettering lettering(sources, wordsOf(score));
    const auto rows = setRows(lettering, readWords(sources, wordsOf(score)).title, room);

    std::string elements;
    for (const char* layer : {"title-shadow", "title-halo", "title-edge", "title-face"})
        elements += layerOf(layer, rows, huesOf(score));
    elements += ornamentsOf(rows, huesOf(score));

    const Rect ink = lettering.bounds(elements);
    const Rect view{ink.x - margin, ink.y - margin, ink.width + 2 * margin, ink.height + 2 * margin};
    return lettering.render(elements, view, scaleToFit(view, room, 1.3));
}

Image iconPicture(Sources& sources, const SongScore& score)
{
    constexpr Rect tile{0, 0, 240, 230};
    constexpr Size room{206, 62};
    constexpr Vec2 middle{120, 188};
    const Lettering lettering(sources, iconOf(score));
    const auto rows = setRows(lettering, readWords(sources, wordsOf(score)).title, room);

    const auto title = layerOf("icon-edge", rows, huesOf(score)) + layerOf("icon-face", rows, huesOf(score));
    const Rect ink = lettering.bounds(title);
    const auto elements =
        Lettering::piece("tile", fmt::format("{} --picture: {}", shadesOf(huesOf(score)[0]), iconOf(score).string())) +
        fmt::format(R"svg(<g transform="translate({} {}) scale({}) translate({} {})">{}</g>)svg", middle.x, middle.y,
                    scaleToFit(ink, room, 0.34), -ink.x - ink.width / 2, -ink.y - ink.height / 2, title);
    return lettering.render(elements, tile, 1);
}

} // namespace sonarin::content
