#pragma once

#include "catalogue/CatalogueListener.h"
#include "engine/scene/Layer.h"

#include <memory>

namespace sonarin {

/// The third scene: the title shines among stars and flying notes until the catalogue is settled.
class SceneLoading : public Layer, public CatalogueListener {
public:
    static std::unique_ptr<Scene> scene();

    SceneLoading();

    /// Opens the menu.
    void onCatalogueSettled() override;

private:
    enum class Stars { startChains, spawnOne };

    void starSpawner(Stars mode);
    void starTwinkles();
    void noteFlies();
    void fetchingData();

    std::size_t noteIndex = 0; ///< The target of the next note.
};

} // namespace sonarin
