/*
 * Turns one line of text into curves whose keys lie between time 0 and 1. The words are split into
 * targets, a property and values; timing marks come off the end first, and what is left is read as
 * a swing, a spin, a single value or a list of keys. Each property gets a curve of its own, which
 * is then copied for each target.
 */
#include "content/rig/MotionLine.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sonarin::content {
namespace {

using Ease = Curve::Ease;
using Property = Curve::Property;

std::vector<Property> propertiesNamed(std::string_view word)
{
    if (word == "scale")
        return {Property::scaleX, Property::scaleY};
    const auto* found = std::ranges::find(Curve::propertyNames, word);
    if (found == Curve::propertyNames.end())
        throw std::runtime_error(fmt::format("\"{}\" is no property", word));
    // The position in propertyNames is taken as the enum value, so both must keep the same order.
    return {static_cast<Property>(found - Curve::propertyNames.begin())};
}

/// Reads "x2" and "@0.25" off the end of a line, and returns the words before them.
Tokens takeTiming(Tokens words, Curve& curve)
{
    // One word is left standing whatever it looks like, so the readers below can take front()
    // without a check.
    for (; words.size() > 1; words = words.first(words.size() - 1)) {
        const auto word = words.back();
        if (word.starts_with('@'))
            curve.delay = toNumber(word.substr(1));
        else if (word.starts_with('x'))
            curve.repeats = toCount(word.substr(1));
        else
            break;
    }
    return words;
}

void readSwing(Tokens values, Curve& curve)
{
    if (values.empty() || values.size() > 2)
        throw std::runtime_error("a swing has one or two values");
    // One value is a distance to either side of rest: 10 for a turn runs from -10 to 10, and 0.1
    // for a scale from 0.9 to 1.1.
    const double rest = restValue(curve.property);
    const double first = toNumber(values.front());
    const double from = values.size() == 2 ? first : rest - first;
    const double to = values.size() == 2 ? toNumber(values.back()) : rest + first;
    curve.keys = {{0, from, Ease::smooth}, {0.5, to, Ease::smooth}, {1, from}};
    // Taken off a delay that takeTiming has already stored. A quarter of a cycle away from the
    // keys at 0 and 0.5, the swing starts between its ends and not at one of them.
    curve.delay -= 0.25;
}

void addKey(Motion::Line& line, double time, std::string_view value)
{
    std::vector<Curve::Key>& keys = line.curve.keys;
    if (time < 0 || time > 1 || (!keys.empty() && time <= keys.back().time))
        throw std::runtime_error("the times of keys must rise from 0 to 1");
    if (line.curve.property == Property::show) {
        // The name goes to pictures, which gains one entry for each key and so shares its index.
        keys.push_back({.time = time, .ease = Ease::step});
        line.pictures.emplace_back(value);
    } else {
        keys.push_back({time, toNumber(value), Ease::smooth});
    }
}

// An ease applies to the key before it, or to a rest key at 0 if there is none yet. For a turn,
// "0.5:10" becomes 0 at time 0, 10 at 0.5 and 0 at 1.
void readKeys(Tokens words, Motion::Line& line)
{
    std::vector<Curve::Key>& keys = line.curve.keys;
    const bool shows = line.curve.property == Property::show;
    const auto startFromRest = [&] {
        if (keys.empty() && !shows)
            keys.push_back({0, restValue(line.curve.property), Ease::smooth});
    };

    for (const auto word : words) {
        if (const auto* ease = std::ranges::find(Curve::easeNames, word); ease != Curve::easeNames.end() && !shows) {
            startFromRest();
            keys.back().ease = static_cast<Ease>(ease - Curve::easeNames.begin());
        } else if (const auto colon = word.find(':'); colon != std::string_view::npos) {
            const double time = toNumber(word.substr(0, colon));
            if (time > 0)
                startFromRest();
            addKey(line, time, word.substr(colon + 1));
        } else {
            throw std::runtime_error(fmt::format("\"{}\" is neither a key nor an ease", word));
        }
    }
    // Ending on the first value lets the cycle join up. There is a key by now, since the first
    // word either leaves one behind or throws.
    if (!shows && keys.back().time < 1)
        keys.push_back({1, keys.front().value});
}

void readValues(Tokens words, Motion::Line& line)
{
    if (words.front() == "swing" && line.curve.property != Property::show)
        readSwing(words.subspan(1), line.curve);
    else if (words.front() == "spin" && words.size() == 2 && line.curve.movesBone())
        line.curve.keys = {{0, 0, Ease::linear}, {1, toNumber(words.back())}};
    else if (words.size() == 1 && words.front().find(':') == std::string_view::npos)
        addKey(line, 0, words.front());
    else
        readKeys(words, line);
}

} // namespace

std::vector<Motion::Line> parseMotionLine(const SourceLine& source)
{
    const auto words = tokens(source.text);
    if (words.size() < 3)
        throw std::runtime_error("a line needs targets, a property and values");

    std::vector<Motion::Line> lines;
    // "armL,armR scale 2" gives four lines, two for scaleX followed by two for scaleY.
    for (const Property property : propertiesNamed(words[1])) {
        Motion::Line line{.place = source.place, .curve = {.property = property}};
        readValues(takeTiming(Tokens(words).subspan(2), line.curve), line);
        for (const auto target : tokens(words[0], ",")) {
            line.target = target;
            lines.push_back(line);
        }
    }
    return lines;
}

bool jumpsWhenLooped(const Motion::Line& line)
{
    const std::vector<Curve::Key>& keys = line.curve.keys;
    // A lone key never changes, and after a stepped stretch the value leaps at the end anyway.
    if (keys.size() < 2 || keys[keys.size() - 2].ease == Ease::step)
        return false;
    const double change = keys.back().value - keys.front().value;
    // A turn from 0 to 360 leaves a remainder of 0 and passes; one to 270 leaves -90 and counts as
    // a jump.
    return std::abs(line.curve.property == Property::turn ? std::remainder(change, 360) : change) > 1e-6;
}

} // namespace sonarin::content
