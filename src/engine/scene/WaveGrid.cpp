/*
 * Shifts points by sine waves, so that the pictures below the grid sway. The action from `wave`
 * stores the settings and then advances `phase_`; `affectDescendants` hands out `bend` as the
 * warp, which reads both afresh at each call.
 */
#include "engine/scene/WaveGrid.h"

#include "engine/scene/Effects.h"
#include "engine/scene/SceneManager.h"

#include <cmath>
#include <numbers>

namespace sonarin {

Action WaveGrid::wave(double seconds, const Waves& waves)
{
    const auto begin = [waves](Node& node) {
        auto& grid = dynamic_cast<WaveGrid&>(node);
        grid.waves_ = waves;
        return [&grid](Node&, double progress) { grid.phase_ = 2 * std::numbers::pi * grid.waves_.count * progress; };
    };
    return {fromSeconds(seconds), begin};
}

void WaveGrid::affectDescendants(Effects& effects) const
{
    // The warp holds a bare pointer to this grid, so it must not be called once the grid is gone.
    effects.warp = [this](Vec2 point) { return bend(point); };
}

Vec2 WaveGrid::bend(Vec2 point) const
{
    // The grid's lines ride the wave; between two of them the picture is stretched evenly.
    const auto swing = [this](double along, double windowSide) {
        constexpr double radiansPerUnit = 0.01;
        const double tile = windowSide / waves_.tiles;
        // With a window 1000 wide and 5 tiles, 250 lies between the lines at 200 and 400, a
        // quarter of the way along.
        const double before = std::floor(along / tile) * tile;
        const auto atLine = [this](double line) { return waves_.amplitude * std::sin(phase_ + line * radiansPerUnit); };
        return std::lerp(atLine(before), atLine(before + tile), (along - before) / tile);
    };
    const Size window = sceneManager().winSize();
    return point + Vec2{waves_.horizontal ? swing(point.y, window.height) : 0,
                        waves_.vertical ? swing(point.x, window.width) : 0};
}

} // namespace sonarin
