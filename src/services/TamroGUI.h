#pragma once

#include "engine/scene/MenuItem.h"

namespace sonarin {

/// The app's two panels. Each stands on a dark backdrop, which is a tagged child of the caller's layer.
class TamroGUI {
public:
    static constexpr int TAG_PANEL_REPLAY = 99;
    static constexpr int TAG_PANEL_EXIT = 98;

    TamroGUI() = delete;

    /// The number of the running song, 1 to 21. It chooses the replay panel's title.
    static inline int indexLagu = 0;
    /// A song has been played to its panel.
    static inline bool fromPlay = false;

    /// Adds a button that pops up after `wait`. Its pictures are `stem` with "1.png" and, when pressed, "2.png".
    static Node* popButton(Node& menu, const std::string& stem, MenuItem::Callback callback, Vec2 position,
                           double wait);

    /// While the result is held, showing the replay panel reads no file.
    static std::vector<std::shared_ptr<void>> readAheadPanelReplay();

    /// Counts down from 5, then calls `onReplay` as a touch would. Stopping the backdrop's actions prevents that.
    static void showPanelReplay(Node* layer, int z, MenuItem::Callback onHome, const MenuItem::Callback& onReplay);

    static void showPanelExit(Node* layer, int z, MenuItem::Callback onClose, MenuItem::Callback onQuit,
                              MenuItem::Callback onReview);

    /// Fades the exit panel out, calls `onDone` and removes it. Without one, nothing happens.
    static void closePanelExit(Node* layer, std::function<void()> onDone);
};

} // namespace sonarin
