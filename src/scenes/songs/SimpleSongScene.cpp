#include "scenes/songs/SimpleSongScene.h"

#include "engine/scene/Sprite.h"
#include "scenes/songs/Motions.h"

namespace sonarin {

SimpleSongScene::SimpleSongScene(const SongScore& score, std::string_view picture, Scroll scroll, SongVariants variants)
    : SongScene(score, std::move(variants)), picture_(picture), scroll_(scroll)
{
}

void SimpleSongScene::buildStage()
{
    constexpr Vec2 centre{512, 384};
    bgScene1 = addPicture(this, picture_, centre);
    if (scroll_ != Scroll::none) {
        const Vec2 stride{scroll_ == Scroll::left ? -1366.0 : 1366.0, 0};
        bgScene2 = addPicture(this, picture_, centre - stride);
        scrollBand(bgScene1, bgScene2, 20, stride);
    }
    layerScene = addLayer(this, 2);
}

void SimpleSongScene::songEnd()
{
    if (bgScene2) {
        bgScene1->stopAllActions();
        bgScene2->stopAllActions();
    }
    SongScene::songEnd();
}

} // namespace sonarin
