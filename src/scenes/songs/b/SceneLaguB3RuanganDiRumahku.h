#pragma once

#include "scenes/songs/SimpleSongScene.h"

namespace sonarin {

/// "Ruangan di Rumahku": the rooms of a house pass by.
class SceneLaguB3RuanganDiRumahku final : public SimpleSongScene {
public:
    static const SongScore score;
    static std::unique_ptr<Scene> scene() { return create<SceneLaguB3RuanganDiRumahku>(); }

    SceneLaguB3RuanganDiRumahku() : SimpleSongScene(score, "BGSceneLagu.jpg", Scroll::left) {}
};

} // namespace sonarin
