/*
 * Holds helpers that scenes share for placing nodes, decorating buttons, quieting a layer, writing
 * numbers and drawing random values. The addChildNodeToButton overloads come down to an offset
 * from the button's centre, which addToPictures applies to a separate node for each picture, as a
 * node can have only one owner. getLanguage and setLanguage keep `language` level with the store.
 */
#include "services/GlobalVar.h"

#include "engine/base/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Store.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

namespace sonarin {
namespace {

constexpr const char* languageKey = "USER_LANG";

// Takes the new node over and hands it back. Children, running actions and scheduled calls are not
// carried across.
std::unique_ptr<Node> withLooksOf(const Node& original, std::unique_ptr<Node> copy)
{
    copy->setPosition(original.position());
    copy->setAnchor(original.anchor());
    copy->setScale(original.scale());
    copy->setRotation(original.rotation());
    copy->setColor(original.color());
    copy->setOpacity(original.opacity());
    copy->setVisible(original.visible());
    copy->setZ(original.z());
    copy->setName(original.name());
    copy->setTag(original.tag());
    return copy;
}

std::unique_ptr<Node> copyOf(const Label& label)
{
    return withLooksOf(label, std::make_unique<Label>(label.text(), label.style()));
}

std::unique_ptr<Node> copyOf(const Sprite& sprite)
{
    return withLooksOf(sprite, std::make_unique<Sprite>(sprite.frame()));
}

// The button must have a normal and a pressed picture; only the disabled one may be missing.
template <typename T>
void addToPictures(std::unique_ptr<T> node, const MenuItem& button, Vec2 fromCentre)
{
    const auto add = [](std::unique_ptr<Node> child, Node* picture) {
        picture->setCascading(true);
        picture->addChild(std::move(child));
    };
    // Placed first, so that the copies take over the position.
    node->setPosition(button.contentSize().centre() + fromCentre);
    add(copyOf(*node), button.pressedPicture());
    if (Node* disabled = button.disabledPicture())
        add(copyOf(*node), disabled);
    // The original goes last, because moving it leaves `node` empty and nothing could be copied
    // from it.
    add(std::move(node), button.normalPicture());
}

} // namespace

void GlobalVar::setAnchor(Node* node, Vec2 anchor)
{
    // Must precede setAnchor, as it needs the old anchor. For a picture 100 high at scale 1, going
    // from 0.5 to 0 moves the position down 50.
    node->move(node->contentSize().at(anchor - node->anchor()) * node->scale());
    node->setAnchor(anchor);
}

void GlobalVar::addChildNodeToButton(std::unique_ptr<Label> label, MenuItem* button)
{
    // Measured from the button's position but applied from its centre, so it fits a button
    // anchored at its centre.
    const Vec2 offset = label->position() - button->position();
    addToPictures(std::move(label), *button, offset);
}

void GlobalVar::addChildNodeToButton(std::unique_ptr<Sprite> sprite, MenuItem* button)
{
    const Vec2 offset = sprite->position() - button->position();
    addToPictures(std::move(sprite), *button, offset);
}

void GlobalVar::addChildNodeToButton(std::unique_ptr<Sprite> sprite, MenuItem* button, Vec2 offset)
{
    addToPictures(std::move(sprite), *button, offset);
}

void GlobalVar::layerCleanup(Node* layer)
{
    layer->unscheduleAll();
    layer->stopAllActions();
    for (const auto& child : layer->children()) {
        child->stopAllActions();
        child->unscheduleAll();
    }
}

Rect GlobalVar::cloneBoundingBoxWithScale(const Node* node, double scale)
{
    return cloneBoundingBoxWithScale(node, {scale, scale}, {});
}

Rect GlobalVar::cloneBoundingBoxWithScale(const Node* node, Vec2 scale, Vec2 offset)
{
    const Rect box = node->boundingBox();
    // Only the size is scaled, and the offset is added unscaled: a 100 x 50 box at scale 2 becomes
    // 200 x 100 with its corner unmoved.
    return {box.x + offset.x, box.y + offset.y, box.width * scale.x, box.height * scale.y};
}

void GlobalVar::setLabelWithValue(Label* label, int value, int digits)
{
    if (digits < 1 || digits > 6)
        return;
    // A negative value is padded as if it had one digit.
    const int length = value < 0 ? 1 : static_cast<int>(std::to_string(value).size());
    // 7 in three digits gives "007"; 1234 stays whole, since the padding cannot fall below zero.
    label->setText(std::string(std::max(digits - length, 0), '0') + std::to_string(value));
}

void GlobalVar::setLabelTimer(Label* label, int seconds)
{
    // Minutes do not roll over into hours: 3725 seconds give "62:05".
    label->setText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

int GlobalVar::getRandom(int min, int max)
{
    return rng::integer(min, max);
}

std::string GlobalVar::getRandomHuruf(int from, int to)
{
    // `to` is held at or above `first`, so the range is never reversed: 5 and 2 give F.
    const int first = std::clamp(from, 0, 'Z' - 'A');
    return {static_cast<char>('A' + getRandom(first, std::clamp(to, first, 'Z' - 'A')))};
}

void GlobalVar::shuffle(std::span<int> values)
{
    // Each place swaps with itself or a later one. Writing `i + 1 < size` keeps an empty span from
    // wrapping below zero.
    for (std::size_t i = 0; i + 1 < values.size(); ++i)
        std::swap(values[i], values[i + std::rand() % (values.size() - i)]);
}

int GlobalVar::getLanguage()
{
    // Also refreshes the shared `language`, which other code may read directly.
    return language = store::getInt(languageKey);
}

void GlobalVar::setLanguage(int value)
{
    language = value;
    store::setInt(languageKey, value);
}

} // namespace sonarin
