#pragma once

#include "scenes/songs/SimpleSongScene.h"

namespace sonarin {

/// "Kendaraan Bermacam-Macam": vehicles on the road, the rails, the sea and in the air.
class SceneLaguD2KendaraanBermacamMacam final : public SimpleSongScene {
public:
    static const SongScore score;
    static std::unique_ptr<Scene> scene() { return create<SceneLaguD2KendaraanBermacamMacam>(); }

    SceneLaguD2KendaraanBermacamMacam() : SimpleSongScene(score, "BGSceneLagu.jpg", Scroll::left) {}
};

} // namespace sonarin
