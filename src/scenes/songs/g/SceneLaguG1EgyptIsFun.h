#pragma once

#include "scenes/songs/SimpleSongScene.h"

namespace sonarin {

/// "Egypt Is Fun": camels, pyramids and the Nile.
class SceneLaguG1EgyptIsFun final : public SimpleSongScene {
public:
    static const SongScore score;
    static std::unique_ptr<Scene> scene() { return create<SceneLaguG1EgyptIsFun>(); }

    SceneLaguG1EgyptIsFun() : SimpleSongScene(score, "BGSceneLagu.jpg", Scroll::left) {}
};

} // namespace sonarin
