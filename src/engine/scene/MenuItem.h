#pragma once

#include "engine/scene/Node.h"

namespace sonarin {

/// A button, as large as its normal picture. It acts when a touch that began on it also ends on it.
class MenuItem : public Node {
public:
    /// It is given the item that was touched.
    using Callback = std::function<void(Node* sender)>;

    /// The pictures are anchored at their lower left corners and keep their positions, which count from the item's.
    /// Without a picture of its own, a disabled item shows the normal one.
    MenuItem(std::unique_ptr<Node> normal, std::unique_ptr<Node> pressed, Callback callback,
             std::unique_ptr<Node> disabled = nullptr);

    void setEnabled(bool enabled);

    Node* normalPicture() const { return normal_; }
    Node* pressedPicture() const { return pressed_; }
    Node* disabledPicture() const { return disabled_; }

protected:
    bool onTouchBegan(Vec2 point) override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;

private:
    Node* addPicture(std::unique_ptr<Node> picture);
    bool isHit(Vec2 point) const;
    void showPressed(bool pressed);

    Node* normal_;
    Node* pressed_;
    Node* disabled_;
    Callback callback_;
    bool enabled_ = true;
};

} // namespace sonarin
