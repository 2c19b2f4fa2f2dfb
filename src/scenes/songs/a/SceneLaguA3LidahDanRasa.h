#pragma once

#include "scenes/songs/SimpleSongScene.h"

namespace sonarin {

/// "Lidah dan Rasa": the tongue and the tastes, along the stalls of a market.
class SceneLaguA3LidahDanRasa final : public SimpleSongScene {
public:
    static const SongScore score;
    static std::unique_ptr<Scene> scene() { return create<SceneLaguA3LidahDanRasa>(); }

    SceneLaguA3LidahDanRasa() : SimpleSongScene(score, "BGSceneLagu.jpg", Scroll::left) {}
};

} // namespace sonarin
