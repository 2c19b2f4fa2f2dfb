#pragma once

#include "scenes/songs/SimpleSongScene.h"

namespace sonarin {

/// "Ku Punya 5 Jari": the five fingers and their names, over a picture that stands still.
class SceneLaguA2KuPunya5Jari final : public SimpleSongScene {
public:
    static const SongScore score;
    static std::unique_ptr<Scene> scene() { return create<SceneLaguA2KuPunya5Jari>(); }

    SceneLaguA2KuPunya5Jari()
        : SimpleSongScene(score, "BGSceneLagu.png", Scroll::none, {.interstitialAfterSilence = true})
    {
    }
};

} // namespace sonarin
