/*
 * Builds a card from nested cards and labels, then starts a timer that fades it out and removes
 * it. A touch anywhere on the card, not just on its button, cuts the wait short, while touches
 * outside are left to others. Children are placed by their centres, in the coordinates of the card
 * that holds them.
 */
#include "engine/scene/MessageBox.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/SceneManager.h"

namespace sonarin {
namespace {

constexpr Size size{600, 150};
constexpr double secondsShown = 10;

template <typename T>
T* addAt(Node& parent, std::unique_ptr<T> child, Vec2 position)
{
    child->setPosition(position);
    return parent.addChild(std::move(child));
}

Action vanish()
{
    return sequence(fadeOut(0.2), removeSelf());
}

} // namespace

MessageBox::MessageBox(const std::string& title, const std::string& text, const std::string& font) : Card(size, ink)
{
    // With a height of 150 the centre lies at 95, which leaves 20 below the card.
    setPosition({sceneManager().winSize().width / 2, size.height / 2 + 20});
    addAt(*this, std::make_unique<Card>(Size{size.width - 8, size.height - 8}, paper, 20), size.centre());
    addAt(*this, std::make_unique<Label>(title, Label::Style{font, 28, accent, {450, 40}, Align::start}), {253, 114});
    addAt(*this, std::make_unique<Label>(text, Label::Style{font, 22, ink, {450, 80}, Align::start}), {253, 56});
    Card* button = addAt(*this, std::make_unique<Card>(Size{90, 90}, accent, 45), {532, 75});
    addAt(*button, std::make_unique<Label>("OK", Label::Style{font, 34}), button->contentSize().centre());
    run(after(secondsShown, vanish()));
}

bool MessageBox::onTouchBegan(Vec2 point)
{
    if (!contentRect().contains(toLocal(point)))
        return false;
    // Drops the pending timer, or a fade that has already begun.
    stopAllActions();
    run(vanish());
    return true;
}

} // namespace sonarin
