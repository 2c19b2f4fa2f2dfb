#pragma once

#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"

namespace sonarin {

/// Pictures by their logical paths. A path whose first segment names the running song leads into that song's folder;
/// any other leads into the packaged "gfx/".
class TamroRes {
public:
    enum Mode : int { pictureFiles, texturePacks };

    TamroRes() = delete;

    /// The class name of the song scene that was set up last.
    static inline std::string currentSceneName;
    static inline int mode = pictureFiles;

    /// That song's folder, with a slash at the end.
    static std::string getCurrentPath();

    /// The file that a logical path leads to.
    static std::string resolve(const std::string& path);

    /// What every scene uses for a picture. One that is missing or corrupt gives a sprite that shows nothing.
    static std::unique_ptr<Sprite> sprite(const std::string& path, Vec2 position = {});

    /// The same for a button with a normal and a pressed picture.
    static std::unique_ptr<MenuItem> button(const std::string& normal, const std::string& pressed,
                                            MenuItem::Callback callback, Vec2 position = {});

    /// The same for a node that is made from a frame, such as a progress bar.
    static SpriteFrame frame(const std::string& path);

    /// Null when the picture cannot be loaded.
    static std::unique_ptr<Sprite> createSprite(const std::string& path, bool ignored = false);

    /// Starts the sprite afresh with another picture; it stays as it is when that cannot be loaded.
    static void initSprite(Sprite* sprite, const std::string& path, bool ignored = false);

    /// In the mode `texturePacks`, the frames that "tpack/NAME.plist" cuts from "NAME.png" stand in for the pictures
    /// of the same paths.
    static void loadTexturePack(const std::string& name);
    static void unloadTexturePack(const std::string& name);
};

} // namespace sonarin
