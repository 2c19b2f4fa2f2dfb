/*
 * Turns logical picture paths into frames, sprites and buttons. Requests go through frame, which
 * looks in the loaded texture packs first and then loads the file that resolve names. The folder
 * depends on currentSceneName at the time of the call, so that must be set before a song's own
 * pictures are asked for.
 */
#include "services/TamroRes.h"

#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"
#include "services/TexturePack.h"

namespace sonarin {
namespace {

std::map<std::string, TexturePack> loadedPacks;

} // namespace

std::string TamroRes::getCurrentPath()
{
    return files::writablePath() + currentSceneName + '/';
}

std::string TamroRes::resolve(const std::string& path)
{
    const std::size_t slash = path.find('/');
    // While the scene is SceneLaguE3Menabung, "SceneLaguE3Menabung/Judul.png" leads to
    // "gfx/Judul.png" in the song's folder, and "DialogExit/PanelExit.png" to
    // "gfx/DialogExit/PanelExit.png".
    if (path.compare(0, slash, currentSceneName) != 0)
        return "gfx/" + path;
    return getCurrentPath() + "gfx/" + (slash == std::string::npos ? "" : path.substr(slash + 1));
}

std::unique_ptr<Sprite> TamroRes::sprite(const std::string& path, Vec2 position)
{
    auto picture = std::make_unique<Sprite>(frame(path));
    picture->setPosition(position);
    return picture;
}

std::unique_ptr<MenuItem> TamroRes::button(const std::string& normal, const std::string& pressed,
                                           MenuItem::Callback callback, Vec2 position)
{
    auto item = std::make_unique<MenuItem>(sprite(normal), sprite(pressed), std::move(callback));
    item->setPosition(position);
    return item;
}

SpriteFrame TamroRes::frame(const std::string& path)
{
    // Packs are tried in the order of their names, and the first that has the path wins.
    for (const auto& [name, pack] : loadedPacks)
        if (pack.contains(path))
            return pack.at(path);
    return textures::load(resolve(path));
}

std::unique_ptr<Sprite> TamroRes::createSprite(const std::string& path, bool /*ignored*/)
{
    auto picture = sprite(path);
    return picture->frame().texture ? std::move(picture) : nullptr;
}

void TamroRes::initSprite(Sprite* sprite, const std::string& path, bool /*ignored*/)
{
    if (SpriteFrame picture = frame(path); picture.texture)
        sprite->reset(std::move(picture));
}

void TamroRes::loadTexturePack(const std::string& name)
{
    if (mode == texturePacks)
        loadedPacks[name] = readTexturePack("tpack/" + name + ".plist", name + ".png");
}

void TamroRes::unloadTexturePack(const std::string& name)
{
    // The mode must still be texturePacks here, or the pack stays loaded and goes on supplying
    // frames.
    if (mode == texturePacks)
        loadedPacks.erase(name);
}

} // namespace sonarin
