#pragma once

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace sonarin {

/// The tiles of a page of the menu, and which of them is held down. Points are in their parent's coordinates.
template <std::derived_from<Node> Tile>
class TileGroup {
public:
    auto begin() const { return tiles_.begin(); }
    auto end() const { return tiles_.end(); }
    int size() const { return static_cast<int>(tiles_.size()); }
    Tile& operator[](int index) const { return *tiles_[index]; }

    /// The tile pops up just after the one before it.
    void add(Tile* tile)
    {
        tile->setScale(0);
        tile->run(after(popInterval * size(), backOut(scaleTo(popSeconds, 1))));
        tiles_.push_back(tile);
    }

    /// A little longer than all of them take to pop up.
    double secondsToPopUp() const { return popSeconds + popInterval * size(); }

    /// Takes the tiles out of the scene too.
    void clear()
    {
        for (Tile* tile : std::exchange(tiles_, {}))
            tile->removeFromParent();
        pressed_.reset();
    }

    void press(Vec2 point)
    {
        pressed_.reset();
        const auto hit = std::ranges::find_if(tiles_, [point](Tile* tile) { return holds(*tile, point); });
        if (hit == end())
            return;
        pressed_ = static_cast<int>(hit - begin());
        (*hit)->run(scaleTo(squashSeconds, {1.2, 0.9}));
    }

    /// A finger that leaves its tile lets go of it.
    void drag(Vec2 point)
    {
        if (pressed_ && !holds(*tiles_[*pressed_], point))
            tiles_[*std::exchange(pressed_, {})]->run(scaleTo(squashSeconds, 1));
    }

    /// The index of the tile that was held, if the finger is still on it.
    std::optional<int> release(Vec2 point)
    {
        const auto held = std::exchange(pressed_, {});
        if (!held)
            return std::nullopt;
        for (Tile* tile : tiles_)
            tile->run(scaleTo(squashSeconds, 1));
        return holds(*tiles_[*held], point) ? held : std::nullopt;
    }

private:
    static constexpr double popInterval = 0.025;
    static constexpr double popSeconds = 0.5;
    static constexpr double squashSeconds = 0.05;

    static bool holds(const Tile& tile, Vec2 point) { return tile.boundingBox().contains(point); }

    std::vector<Tile*> tiles_;
    std::optional<int> pressed_;
};

} // namespace sonarin
