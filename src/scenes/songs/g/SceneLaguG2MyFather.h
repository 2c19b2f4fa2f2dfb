#pragma once

#include "scenes/songs/SimpleSongScene.h"

namespace sonarin {

/// "My Father": a day in the park with father.
class SceneLaguG2MyFather final : public SimpleSongScene {
public:
    static const SongScore score;
    static std::unique_ptr<Scene> scene() { return create<SceneLaguG2MyFather>(); }

    SceneLaguG2MyFather();
};

} // namespace sonarin
