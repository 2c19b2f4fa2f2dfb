#pragma once

#include "content/sound/BeatGrid.h"
#include "content/sound/Key.h"
#include "content/sound/Melody.h"

namespace sonarin::content {

/// Chooses the chord, as the step of its root, for every beat of the grid: one that suits the melody, changes mostly
/// at bar lines and leads well to the next.
std::vector<int> harmonise(const Melody& melody, const Key& key, const BeatGrid& grid);

} // namespace sonarin::content
