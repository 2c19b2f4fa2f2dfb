#pragma once

#include "scenes/songs/SimpleSongScene.h"

namespace sonarin {

/// "Berkumpul di Hari Raya": a family gathers in the village for the feast day.
class SceneLaguB1BerkumpulDiHariRaya final : public SimpleSongScene {
public:
    static const SongScore score;
    static std::unique_ptr<Scene> scene() { return create<SceneLaguB1BerkumpulDiHariRaya>(); }

    SceneLaguB1BerkumpulDiHariRaya() : SimpleSongScene(score, "BGSceneLagu.jpg", Scroll::right) {}
};

} // namespace sonarin
