/*
 * Draws the navigation panel and follows a finger across it. press() holds either one button or
 * the whole panel, drag() lets go of a button the finger has left, and release() undoes the hold
 * and tells which page to open, if any. The tags hold state: a button's says whether its page is
 * current, the panel's whether it is squashed.
 */
#include "scenes/menu/NavPanel.h"

#include "engine/actions/Actions.h"
#include "services/GlobalVar.h"
#include "services/TamroRes.h"

#include <fmt/core.h>

#include <utility>

namespace sonarin {
namespace {

constexpr int ordinaryTag = 1;
constexpr int currentPageTag = 2;
constexpr int squashedTag = 99;
constexpr double buttonScale = 0.85;

struct Button {
    const char* name;
    Vec2 offset; ///< From the panel's centre.

    std::string picture(bool current) const
    {
        // For "Game" this gives "ButtonGameMerah1.png" when current and "ButtonGameKuning1.png"
        // otherwise.
        return fmt::format("Button{}{}1.png", name, current ? "Merah" : "Kuning");
    }
};

// The index is the page, and must match the order in buttons().
constexpr std::array<Button, 3> layout{{{"Sonarva", {-353, 10}}, {"Informasi", {-74, 10}}, {"Game", {204, 10}}}};

Action becomes(double scale, Color tint)
{
    return together(backOut(scaleTo(0.15, scale)), tintTo(0.15, tint));
}

} // namespace

NavPanel::NavPanel()
    : Sprite(TamroRes::frame("PanelNavigasi.png")), navThemes(addButton(0)), navInfo(addButton(1)),
      navApps(addButton(2))
{
    setPosition(GlobalVar::at({512, 689}));
    setTag(ordinaryTag);
    GlobalVar::setAnchor(this, {0.5, 1}); // The squash hangs from the top edge.
}

Sprite* NavPanel::addButton(int page)
{
    Sprite* button =
        GlobalVar::addChildFromParent(TamroRes::sprite(layout[page].picture(false)), this, layout[page].offset);
    button->setTag(ordinaryTag);
    button->setScale(buttonScale);
    return button;
}

// A page outside 0 to 2 leaves all three buttons unmarked.
void NavPanel::markPage(int page)
{
    for (int i = 0; i < std::ssize(layout); ++i) {
        TamroRes::initSprite(buttons()[i], layout[i].picture(i == page));
        buttons()[i]->setTag(i == page ? currentPageTag : ordinaryTag);
    }
}

void NavPanel::shrinkButtons()
{
    for (Node* button : buttons())
        button->run(scaleTo(0.25, 0));
}

void NavPanel::restoreButtons()
{
    // The first button stands for all three: at its usual 0.85 there is nothing to restore.
    if (navThemes->scale().x >= 0.75)
        return;
    for (Node* button : buttons())
        button->run(scaleTo(0.25, buttonScale));
}

void NavPanel::press(Vec2 point)
{
    releaseButton(); // The system may have lost the last release.
    for (int i = 0; i < std::ssize(layout); ++i) {
        if (buttons()[i]->tag() != currentPageTag && holds(*buttons()[i], point)) {
            pressedNav = i;
            buttons()[i]->run(becomes(0.68, Color::grey));
            return;
        }
    }
    if (tag() == ordinaryTag && contentRect().contains(toLocal(point))) {
        setTag(squashedTag);
        run(scaleTo(0.15, {1.075, 0.975}));
    }
}

void NavPanel::drag(Vec2 point)
{
    // Once let go, the button is not taken up again if the finger comes back; that needs a new
    // press.
    if (pressedNav && !holds(*buttons()[*pressedNav], point))
        releaseButton();
}

std::optional<int> NavPanel::release()
{
    if (tag() == squashedTag) {
        setTag(ordinaryTag);
        run(elasticOut(0.3, scaleTo(0.75, 1)));
    }
    return releaseButton();
}

bool NavPanel::holds(const Node& button, Vec2 point) const
{
    const Rect box = button.boundingBox();
    // Buttons shrunk to nothing have an empty box and cannot be pressed.
    return !box.empty() && box.contains(toLocal(point));
}

std::optional<int> NavPanel::releaseButton()
{
    if (pressedNav)
        buttons()[*pressedNav]->run(becomes(buttonScale, Color::white));
    // Hands over the page and clears it in one step, so a second call gives nothing.
    return std::exchange(pressedNav, {});
}

} // namespace sonarin
