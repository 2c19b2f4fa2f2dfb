/*
 * Takes the window's size once, when the layer is made.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/SceneManager.h"

namespace sonarin {

Layer::Layer()
{
    placeByCorner();
    setContentSize(sceneManager().winSize());
}

} // namespace sonarin
