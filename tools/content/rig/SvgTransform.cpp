/*
 * Reads a list of SVG transform calls and multiplies them into one transform.
 */
#include "content/rig/SvgTransform.h"

#include "content/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace sonarin::content {
namespace {

Transform step(std::string_view name, const std::vector<double>& n)
{
    const auto slope = [&] { return std::tan(n[0] * std::numbers::pi / 180); };
    if (name == "translate" && !n.empty())
        return Transform::translation({n[0], n.size() > 1 ? n[1] : 0});
    // With one number, front and back are the same and the scale is even.
    if (name == "scale" && !n.empty())
        return Transform::placement({}, 0, {n.front(), n.back()});
    if (name == "rotate" && !n.empty()) {
        // For rotate(90, 10, 20) the centre is first moved to the origin and then placed back at
        // (10, 20), so it stays put.
        const Vec2 centre = n.size() == 3 ? Vec2{n[1], n[2]} : Vec2{};
        return Transform::placement(centre, -n[0], {1, 1}) * Transform::translation(-centre);
    }
    if (name == "skewX" && n.size() == 1)
        return {.yAxis = {slope(), 1}};
    if (name == "skewY" && n.size() == 1)
        return {.xAxis = {1, slope()}};
    if (name == "matrix" && n.size() == 6)
        return {{n[0], n[1]}, {n[2], n[3]}, {n[4], n[5]}};
    throw std::runtime_error(fmt::format("cannot read the transform \"{}\"", name));
}

} // namespace

Transform parseSvgTransform(std::string_view text)
{
    Transform transform;
    // Splitting at the closing bracket leaves pieces such as "scale(2", whose first word is the
    // name.
    for (const auto call : tokens(text, ")")) {
        const auto words = tokens(call, "(, \t\r\n");
        // White space after the last bracket makes a piece without words.
        if (words.empty())
            continue;
        std::vector<double> numbers;
        std::transform(words.begin() + 1, words.end(), std::back_inserter(numbers), toNumber);
        // Each new step goes on the right, so the last call written acts on a point first.
        transform = transform * step(words.front(), numbers);
    }
    return transform;
}

} // namespace sonarin::content
