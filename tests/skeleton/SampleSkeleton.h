/*
 * Holds a tiny skeleton and its atlas as JSON texts, which tests parse directly or write to files.
 * The skeleton names the atlas's regions, so the two have to change together. Some tests replace
 * exact pieces of these texts, so even a change of spacing can break them.
 */
#pragma once

#include <string_view>

namespace sonarin {

// A region is x, y, width and height. "long" ends exactly at the page's edges, 4 + 12 = 16 and 2 +
// 6 = 8, so one pixel more is refused.
inline constexpr std::string_view sampleAtlas =
    R"({"pages": [{"file": "Arm.png", "size": [16, 8], "regions": {"small": [0, 0, 2, 2], "long": [4, 2, 12, 6]}}]})";

/// A hand 100 units out from a shoulder at (0, 50).
inline constexpr std::string_view sampleSkeleton = R"({
"bones": [{"name": "shoulder", "at": [0, 50]}, {"name": "wrist", "parent": "shoulder", "at": [100, 0]}],
"slots": [{"name": "hand", "bone": "wrist", "shows": "fist", "colour": [200, 255, 255, 255],
           "pictures": {"fist": {"region": "small"}, "flat": {"region": "long", "at": [6, 0], "turn": 90}}}],
"animations": {
  "reach": {"seconds": 2, "curves": [{"bone": "wrist", "property": "x", "keys": [[0, 0], [1, 40, "linear"]]}]},
  "rise": {"seconds": 1, "curves": [{"bone": "shoulder", "property": "y", "keys": [[0, 0], [1, 10]]}]},
  "swing": {"seconds": 1, "curves": [
    {"bone": "shoulder", "property": "turn", "repeats": 1, "keys": [[0, 0], [1, 180]]},
    {"bone": "shoulder", "property": "scaleX", "keys": [[0, 2]]},
    {"bone": "wrist", "property": "scaleY", "keys": [[0, 3]]}]},
  "greet": {"seconds": 1, "curves": [
    {"slot": "hand", "property": "show", "keys": [[0, "flat"], [0.75, ""]]},
    {"slot": "hand", "property": "alpha", "keys": [[0, 1], [1, 0.2]]}]},
  "still": {"seconds": 0, "curves": []}}})";

} // namespace sonarin
