#pragma once

#include "scenes/songs/SimpleSongScene.h"

namespace sonarin {

/// "Handphone": a call to grandmother, and then out to play.
class SceneLaguD1Handphone final : public SimpleSongScene {
public:
    static const SongScore score;
    static std::unique_ptr<Scene> scene() { return create<SceneLaguD1Handphone>(); }

    SceneLaguD1Handphone() : SimpleSongScene(score, "BGSceneLagu.jpg", Scroll::left) {}
};

} // namespace sonarin
