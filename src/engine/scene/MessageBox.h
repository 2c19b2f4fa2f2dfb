#pragma once

#include "engine/scene/Card.h"

namespace sonarin {

/// A notice at the foot of the window that blocks nothing. It goes at a touch, or by itself after a while.
class MessageBox : public Card {
public:
    MessageBox(const std::string& title, const std::string& text, const std::string& font);

protected:
    bool onTouchBegan(Vec2 point) override;
};

} // namespace sonarin
