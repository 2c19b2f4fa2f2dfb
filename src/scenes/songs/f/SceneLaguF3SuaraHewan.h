#pragma once

#include "scenes/songs/SimpleSongScene.h"

namespace sonarin {

/// "Suara Hewan": what the animals of a farm say.
class SceneLaguF3SuaraHewan final : public SimpleSongScene {
public:
    static const SongScore score;
    static std::unique_ptr<Scene> scene() { return create<SceneLaguF3SuaraHewan>(); }

    SceneLaguF3SuaraHewan() : SimpleSongScene(score, "BGSceneLagu.jpg", Scroll::right) {}
};

} // namespace sonarin
