/*
 * Places the corner ad on a layer and finds it again, with an unseen sprite where there is none,
 * so callers get a node in either case.
 */
#include "services/ads/CustomVar.h"

#include "engine/render/TextureCache.h"
#include "services/GlobalVar.h"
#include "services/ads/AdPanel.h"

namespace sonarin {

void CustomVar::addTopRightNative(Node* layer)
{
    layer->addChild(AdPanel::corner(), 99)->setPosition(GlobalVar::winSize.at({1, 1}) - Vec2{55, 55});
}

Node* CustomVar::getNativeSprite(Node* layer)
{
    if (Node* panel = AdPanel::find(layer))
        return panel;
    Node* dummy = layer->addChild(std::make_unique<Sprite>(textures::load(AdPanel::badgePicture)));
    dummy->setScale(0);
    dummy->setVisible(false);
    dummy->setOpacity(0);
    dummy->setPosition({10000, 10000});
    return dummy;
}

} // namespace sonarin
