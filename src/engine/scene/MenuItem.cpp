/*
 * Shows one of up to three child pictures and turns a touch into a callback. A touch is claimed
 * only when it begins on the enabled item; moves then switch the picture, and the end decides
 * whether to call. Hits are tested against the normal picture's size, whichever picture shows.
 */
#include "engine/scene/MenuItem.h"

namespace sonarin {

MenuItem::MenuItem(std::unique_ptr<Node> normal, std::unique_ptr<Node> pressed, Callback callback,
                   std::unique_ptr<Node> disabled)
    : normal_(addPicture(std::move(normal))), pressed_(addPicture(std::move(pressed))),
      disabled_(disabled ? addPicture(std::move(disabled)) : nullptr), callback_(std::move(callback))
{
    setContentSize(normal_->contentSize());
    setCascading(true);
    showPressed(false);
}

void MenuItem::setEnabled(bool enabled)
{
    enabled_ = enabled;
    showPressed(false);
}

bool MenuItem::onTouchBegan(Vec2 point)
{
    showPressed(isHit(point));
    return isHit(point);
}

void MenuItem::onTouchMoved(Vec2 point)
{
    showPressed(isHit(point));
}

void MenuItem::onTouchEnded(Vec2 point)
{
    showPressed(false);
    // The callback comes last, since it may remove this item.
    if (isHit(point))
        callback_(this);
}

Node* MenuItem::addPicture(std::unique_ptr<Node> picture)
{
    picture->setAnchor({0, 0});
    return addChild(std::move(picture));
}

bool MenuItem::isHit(Vec2 point) const
{
    // An item disabled during a touch no longer fires when that ends.
    return enabled_ && contentRect().contains(toLocal(point));
}

void MenuItem::showPressed(bool pressed)
{
    const Node* shown = pressed ? pressed_ : !enabled_ && disabled_ ? disabled_ : normal_;
    for (Node* picture : {normal_, pressed_, disabled_})
        if (picture)
            picture->setVisible(picture == shown);
}

} // namespace sonarin
