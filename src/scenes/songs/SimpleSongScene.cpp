/*
 * Builds a stage from one picture, or from two copies that scrollBand moves in turn, and stops the
 * scrolling before the replay panel opens.
 */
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
    Sprite* bgScene = addPicture(this, picture_, centre);
    if (scroll_ != Scroll::none) {
        bgScene1 = bgScene;
        bgScene2 = addPicture(this, picture_, centre - stride());
    }
    // The usual frontZ is 2 as well; the lyric line is added later and so still draws above this
    // layer.
    layerScene = addLayer(this, 2);
}

void SimpleSongScene::startBackground()
{
    if (scroll_ != Scroll::none)
        scrollBand(bgScene1, bgScene2, 20, stride());
}

Vec2 SimpleSongScene::stride() const
{
    // For left, subtracting -1366 puts the second copy to the right.
    return {scroll_ == Scroll::left ? -1366.0 : 1366.0, 0};
}

void SimpleSongScene::songEnd()
{
    if (scroll_ != Scroll::none) {
        bgScene1->stopAllActions();
        bgScene2->stopAllActions();
    }
    SongScene::songEnd();
}

} // namespace sonarin
