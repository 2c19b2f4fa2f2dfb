#pragma once

#include "engine/scene/Sprite.h"

namespace sonarin {

/// A sprite that shows only a part of its picture; none of it at first.
class Progress : public Sprite {
public:
    using Sprite::Sprite;

    double percent() const { return percent_; }
    void setPercent(double percent) { percent_ = std::clamp(percent, 0.0, 100.0); }

    std::optional<Description> describe() const override;

private:
    double percent_ = 0;
};

/// Uncovers its picture from left to right.
class ProgressBar : public Progress {
public:
    using Progress::Progress;

protected:
    void draw(DrawList& list, const Transform& toWindow, Color tint) override;
};

/// Uncovers its picture like the hand of a clock, from twelve o'clock.
class ProgressRing : public Progress {
public:
    enum class Turn { clockwise, anticlockwise };

    ProgressRing(SpriteFrame frame, Turn turn) : Progress(std::move(frame)), turn_(turn) {}

protected:
    void draw(DrawList& list, const Transform& toWindow, Color tint) override;

private:
    Turn turn_;
};

} // namespace sonarin
