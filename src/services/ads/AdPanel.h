#pragma once

#include "engine/scene/Sprite.h"

#include <array>

namespace sonarin {

/// A picture that shows one ad for as long as it lives: the native ad, or else the in-house one, or else the offline
/// one. It is named after that source, and making it counts as a view.
class AdPanel : public Sprite {
public:
    static constexpr const char* badgePicture = "native_data/Ad.png";

    /// The small frame of the songs.
    static std::unique_ptr<AdPanel> corner();
    /// The long panel of the menu, with the ad's two texts. Its badge stands `badgeX` right of its centre.
    static std::unique_ptr<AdPanel> strip(double badgeX);

    /// The layer's panel; null when it has none.
    static Node* find(const Node* layer);

    /// Opens the ad of the source that the node is named after, if the point of the window lies on it.
    static void touch(const Node* panel, Vec2 point);

    explicit AdPanel(const std::string& picture);

private:
    struct Source;

    static const Source& chooseSource();

    void addIcon(double width, Vec2 offset, int z);
    Node* addBadge(Vec2 offset);

    static const std::array<Source, 3> sources;

    const Source& source_;
};

} // namespace sonarin
