/*
 * Builds the song list of one theme, starts songs and passes download events on to the tiles.
 * `songTiles` keeps the catalogue's order, and a tile's index there, its place, is what findSong()
 * and download() go by; only the positions on the screen are sorted. Download events name a song
 * by codename, so they reach whichever tile shows it now, or none if another page is open.
 */
#include "catalogue/SongsVar.h"
#include "engine/scene/Menu.h"
#include "engine/scene/SceneManager.h"
#include "scenes/menu/Grid.h"
#include "scenes/menu/SceneUtamaMenu.h"
#include "scenes/songs/SongTable.h"
#include "services/GlobalVar.h"
#include "services/TamroAudio.h"
#include "services/TamroRes.h"

#include <fmt/core.h>

namespace sonarin {
namespace {

constexpr Grid grid{.first = {212, 500}, .cell = {300, 280}, .columns = 3};

void toast(const std::string& codename, std::string_view outcome)
{
    // An unknown codename gives -1 and no message, which also keeps the index below within the
    // array.
    if (const int index = SceneUtamaMenu::getSongIdxByCodename(codename); index >= 0)
        GlobalVar::jniDisplayToast(fmt::format("Lagu {} {}", SongsVar::SongsData[index].title, outcome), 1000);
}

} // namespace

void SceneUtamaMenu::buildSongsPage(int theme)
{
    // Taps wait until the tiles have popped up, when the delayed call at the end unfreezes the
    // menu. For 12 songs that is 0.5 + 12 * 0.025 = 0.8 s.
    frozen = true;
    onSongList = true;
    currentTheme = theme;
    TamroAudio::stopAllEffects();
    TamroAudio::playEffect(fmt::format("sfx/tema{}", theme + 1));
    addSongsHeader(theme);

    const auto onDownload = bind(&SceneUtamaMenu::ButtonDownloadLaguCallback);
    // Themes count from 0, but categories and file names from 1, so theme 0 takes the songs of
    // category 1.
    for (const SongRecord& song : SongsVar::SongsData)
        if (song.category == theme + 1)
            songTiles.add(scrollLayer->addChild(std::make_unique<SongTile>(song, onDownload)));
    arrangeSongTiles();
    run(after(songTiles.secondsToPopUp(), call([this] { unfreeze(); })));
}

void SceneUtamaMenu::addSongsHeader(int theme)
{
    const std::string picture = fmt::format("ScenePilihLagu/Tema{}.png", theme + 1);
    Node* header = addChild(TamroRes::sprite(picture, GlobalVar::at({512, 707})), 2);
    settle(*header, 0.25, backOut(scaleTo(0.5, 1)));

    const Vec2 windowCorner{50, 712}; // The button keeps to the window's edge, not the layout's.
    Node* back = addChild(std::make_unique<Menu>(), 5);
    back->addChild(TamroRes::button("ScenePilihLagu/ButtonBack1.png", "ScenePilihLagu/ButtonBack2.png",
                                    bind(&SceneUtamaMenu::ButtonBackCallback), windowCorner));
    // Replaces the list rather than adding to it, so it has to run before anything else is put
    // there; clearPage() has just emptied it.
    pageNodes = {back, header};
}

void SceneUtamaMenu::arrangeSongTiles()
{
    // Sorts a copy, because moving the tiles in `songTiles` would break the link between place and
    // song. The partition is stable, so the catalogue's order holds within both halves.
    std::vector<SongTile*> onScreen(songTiles.begin(), songTiles.end());
    std::ranges::stable_partition(onScreen, &SongTile::isProminent);
    for (int cell = 0; SongTile * tile : onScreen)
        tile->setPosition(GlobalVar::at(grid.centreOf(cell++)));

    // Rounds up to whole rows, and three rows need no scrolling: 9 songs give 3 rows and a range
    // of 0, 10 songs give 4 rows and 250.
    const int rows = (songTiles.size() + grid.columns - 1) / grid.columns;
    maxScrollY = 250 * std::max(rows - 3, 0);
}

void SceneUtamaMenu::ButtonBackCallback(Node* /*sender*/)
{
    if (frozen || exitPanelShown)
        return;
    updateView(themesPage);
    TamroAudio::playEffect("sfx/touch");
}

// Starting a song

void SceneUtamaMenu::tapSong(int place)
{
    const SongTile& tile = songTiles[place];
    const Song* song = findSong(currentTheme, place);
    // An offered download wins over starting, so an installed song with an update is fetched
    // first. A tap during a download, or on a place for which findSong() gives nothing, only makes
    // the sound.
    if (tile.offersDownload())
        download(place);
    else if (song && !tile.showsDownload() && SongsVar::isInstalled(tile.codename()))
        startSong(*song);
    // Played last, since startSong() stops all effects through onclosing().
    TamroAudio::playEffect("sfx/touch2");
}

void SceneUtamaMenu::startSong(const Song& song)
{
    onclosing();
    TamroAudio::stopBackgroundMusic();
    auto next = song.scene();
    sceneManager().replaceScene(next ? std::move(next) : scene(), fadeSeconds);
}

int SceneUtamaMenu::getSongIdxByCodename(const std::string& codename)
{
    const SongRecord* song = SongsVar::find(codename);
    // The subtraction is valid only because find() points into `SongsData` itself; a pointer to a
    // copy would give a meaningless index.
    return song ? static_cast<int>(song - SongsVar::SongsData.data()) : -1;
}

// Downloads

void SceneUtamaMenu::ButtonDownloadLaguCallback(Node* sender)
{
    // The button carries its tile, and the tile's position in the group gives the place. A tile
    // that is not in the group is ignored.
    const auto tile = std::ranges::find(songTiles, std::any_cast<SongTile*>(sender->userObject()));
    if (tile != songTiles.end())
        download(static_cast<int>(tile - songTiles.begin()));
}

void SceneUtamaMenu::download(int place)
{
    SongTile& tile = songTiles[place];
    // The SongTile constructor reads this mark, so a list that is left and opened again shows the
    // ring at once.
    SongsVar::setDownloading(tile.codename(), true);
    tile.beginDownload("0.0%"); // First, since the download may fail at once.
    SongsVar::downloadSong(tile.codename());
}

void SceneUtamaMenu::onDownloadProgress(const std::string& codename, double percent)
{
    for (SongTile* tile : songTiles)
        if (tile->codename() == codename)
            tile->showProgress(percent);
}

void SceneUtamaMenu::onDownloadFailed(const std::string& codename)
{
    // The message does not depend on a tile, so the user also hears of it on another page.
    toast(codename, "gagal diunduh");
    for (SongTile* tile : songTiles)
        if (tile->codename() == codename)
            tile->showFailure();
}

void SceneUtamaMenu::onDownloadComplete(const std::string& codename)
{
    for (SongTile* tile : songTiles)
        if (tile->codename() == codename)
            tile->showCompletion();
    toast(codename, "berhasil diunduh");
}

void SceneUtamaMenu::checkNewIcon()
{
    for (SongTile* tile : songTiles)
        tile->checkIcon();
}

} // namespace sonarin
