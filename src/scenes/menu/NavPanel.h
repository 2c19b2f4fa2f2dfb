#pragma once

#include "engine/scene/Sprite.h"

#include <array>
#include <optional>

namespace sonarin {

/// The panel at the top of the menu, with a button for each of its first three pages. Points are the window's.
class NavPanel : public Sprite {
public:
    NavPanel();

    /// The page's button turns red, and can no longer be pressed.
    void markPage(int page);

    void shrinkButtons();
    void restoreButtons();

    /// Presses a button, or else squashes the panel.
    void press(Vec2 point);

    /// A finger that leaves its button lets go of it.
    void drag(Vec2 point);

    /// The page of the button that was held.
    std::optional<int> release();

private:
    Sprite* addButton(int page);
    /// By page.
    std::array<Sprite*, 3> buttons() const { return {navThemes, navInfo, navApps}; }
    bool holds(const Node& button, Vec2 point) const;
    std::optional<int> releaseButton();

    Sprite* navThemes;
    Sprite* navInfo;
    Sprite* navApps;
    std::optional<int> pressedNav;
};

} // namespace sonarin
