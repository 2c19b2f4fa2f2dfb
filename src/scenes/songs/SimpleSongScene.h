#pragma once

#include "scenes/songs/SongScene.h"

namespace sonarin {

/// A song without choreography: its lyric lines run over one picture, which stands still or scrolls without end.
class SimpleSongScene : public SongScene {
protected:
    enum class Scroll { none, left, right };

    SimpleSongScene(const SongScore& score, std::string_view picture, Scroll scroll, SongVariants variants = {});

private:
    void buildStage() override;
    void startBackground() override;
    void songEnd() override;
    /// How far the picture scrolls in 20 s.
    Vec2 stride() const;

    std::string_view picture_;
    Scroll scroll_;

    // The two copies of a picture that scrolls: short for `bgSceneLagu1` and `bgSceneLagu2`.
    Sprite* bgScene1 = nullptr;
    Sprite* bgScene2 = nullptr;
};

} // namespace sonarin
