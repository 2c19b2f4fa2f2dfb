/*
 * Fills the menu's page of other apps with one tile for each package in the settings, and opens
 * the app whose tile is tapped. A tile's index settles its picture and its place, and the tile
 * itself carries the package name that tapApp() reads back.
 */
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "scenes/menu/Grid.h"
#include "scenes/menu/SceneUtamaMenu.h"
#include "services/GlobalVar.h"
#include "services/Packaged.h"
#include "services/Settings.h"
#include "services/TamroRes.h"

#include <fmt/core.h>

namespace sonarin {
namespace {

constexpr Grid grid{.first = {182, 380}, .cell = {220, 250}, .columns = 4};
constexpr int decorationTag = 98765;

std::unique_ptr<Node> backdrop()
{
    constexpr Size size{900, 1085};
    auto sheet = std::make_unique<GradientLayer>(Color::white, Color::white, Vec2{0, -1}, size);
    sheet->setPosition({(GlobalVar::winSize.width - size.width) / 2, -510});
    sheet->setTag(decorationTag);
    sheet->setOpacity(0);
    sheet->run(fadeIn(0.5));
    return sheet;
}

std::unique_ptr<Node> badge()
{
    auto picture = std::make_unique<Sprite>(textures::load(packaged::linkBadge));
    picture->setAnchor({0, 0});
    picture->setPosition(GlobalVar::at({92, 505}));
    picture->setTag(decorationTag);
    return picture;
}

} // namespace

void SceneUtamaMenu::buildAppsPage()
{
    pageNodes = {scrollLayer->addChild(backdrop()), scrollLayer->addChild(badge())};
    for (const std::string& package : settings().otherApps) {
        const int index = appTiles.size();
        // Pictures count from 1 and cells from 0: index 5 takes "ButtonGame6.png" in the second
        // column of the second row, centred at (402, 130).
        auto tile =
            TamroRes::sprite(fmt::format("GameIcon/ButtonGame{}.png", index + 1), GlobalVar::at(grid.centreOf(index)));
        // Stored as a `std::string`, the exact type that tapApp() must name in its cast; another
        // would throw.
        tile->setUserObject(package);
        appTiles.add(scrollLayer->addChild(std::move(tile)));
    }
    maxScrollY = 700;
    addAdPanel(-590, 220);
}

void SceneUtamaMenu::tapApp(int index)
{
    GlobalVar::jniOpenOtherApps(std::any_cast<std::string>(appTiles[index].userObject()));
}

} // namespace sonarin
