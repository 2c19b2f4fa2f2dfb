#pragma once

#include "scenes/songs/SimpleSongScene.h"

namespace sonarin {

/// "Hewan Karnivora": the animals that eat meat pass by.
class SceneLaguC3HewanKarnivora final : public SimpleSongScene {
public:
    static const SongScore score;
    static std::unique_ptr<Scene> scene() { return create<SceneLaguC3HewanKarnivora>(); }

    SceneLaguC3HewanKarnivora() : SimpleSongScene(score, "BGSceneLagu.png", Scroll::right) {}
};

} // namespace sonarin
