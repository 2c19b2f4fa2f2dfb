#pragma once

#include "engine/scene/Card.h"

namespace sonarin {

/// A notice at the foot of the window that blocks nothing. It goes at a touch, or by itself after a while.
class MessageBox : public Card {
public:
    static constexpr Color paper{255, 246, 223};
    static constexpr Color ink{74, 50, 71};
    static constexpr Color accent{242, 84, 79};

    MessageBox(const std::string& title, const std::string& text, const std::string& font);

protected:
    bool onTouchBegan(Vec2 point) override;
};

} // namespace sonarin
