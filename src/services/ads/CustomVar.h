#pragma once

namespace sonarin {

class Node;

/// The ad corner of the songs.
class CustomVar {
public:
    CustomVar() = delete;

    /// A song has returned to the menu.
    static inline bool bUpdate = false;

    /// Adds the corner at the window's top right, in front of everything else.
    static void addTopRightNative(Node* layer);

    /// The layer's ad panel. A layer without one is given an unseen sprite that no touch can reach.
    static Node* getNativeSprite(Node* layer);
};

} // namespace sonarin
