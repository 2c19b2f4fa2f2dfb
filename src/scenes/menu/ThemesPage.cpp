/*
 * Builds the page of seven theme tiles with an ad panel beneath, and opens the song list of the
 * theme that is tapped. A tile's index in `themeTiles` is its theme, counted from 0, while the
 * pictures count from 1.
 */
#include "scenes/menu/Grid.h"
#include "scenes/menu/SceneUtamaMenu.h"
#include "services/GlobalVar.h"
#include "services/TamroAudio.h"
#include "services/TamroRes.h"

#include <fmt/core.h>

#include <cmath>

namespace sonarin {
namespace {

constexpr int themeCount = 7;

std::unique_ptr<Node> themeTile(int number, Vec2 position)
{
    auto tile = TamroRes::sprite("SceneUtama/PanelSub.png", position);
    GlobalVar::addChildFromParent(TamroRes::sprite(fmt::format("SceneUtama/Sub{}.png", number)), tile.get(), {-10, 10});
    GlobalVar::addChildFromParent(TamroRes::sprite(fmt::format("SceneUtama/Tema{}.png", number)), tile.get(),
                                  {18, -50});
    return tile;
}

} // namespace

void SceneUtamaMenu::buildThemesPage()
{
    const Vec2 first = GlobalVar::at({174, 514});
    // Cut to whole numbers, so that the tiles' positions carry no fraction from the layout's
    // mapping.
    const Grid grid{.first = {std::trunc(first.x), std::trunc(first.y)}, .cell = {338, 207}, .columns = 3};
    for (int theme = 0; theme < themeCount; ++theme)
        themeTiles.add(scrollLayer->addChild(themeTile(theme + 1, grid.centreOf(theme))));
    // A fixed range, as the number of tiles is fixed; it has to be adjusted along with
    // `themeCount` or the grid.
    maxScrollY = 245;
    addAdPanel(grid.centreOf(themeCount - 1).y - 202, 235);
}

void SceneUtamaMenu::tapTheme(int theme)
{
    TamroAudio::playEffect("sfx/touch2");
    // Clears this page's tiles, so nothing may use them after this call.
    updateView(songsPage, theme);
}

} // namespace sonarin
