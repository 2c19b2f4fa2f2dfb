#pragma once

#include "catalogue/CatalogueListener.h"
#include "engine/scene/Layer.h"
#include "scenes/menu/SongTile.h"
#include "scenes/menu/TileGroup.h"

#include <memory>
#include <string>
#include <vector>

namespace sonarin {

class NavPanel;
struct Song;

/// The main menu: one layer with four pages, which it rebuilds in place. Each page has a source of its own.
class SceneUtamaMenu : public Layer, public CatalogueListener {
public:
    enum Page : int { themesPage, infoPage, appsPage, songsPage };

    /// Of the fades into and out of the menu and the songs.
    static constexpr double fadeSeconds = 0.35;

    static std::unique_ptr<Scene> scene();

    SceneUtamaMenu();

    /// Only the song list reads `theme`, which is 0 to 6.
    void updateView(int page, int theme = -1);

    /// Leaves for the song; for a fresh menu, should the song give no scene.
    void startSong(const Song& song);

    /// The index in `SongsVar::SongsData` of the last song of that codename, or -1.
    static int getSongIdxByCodename(const std::string& codename);

    void onDownloadProgress(const std::string& codename, double percent) override;
    void onDownloadFailed(const std::string& codename) override;
    void onDownloadComplete(const std::string& codename) override;

protected:
    void onEnter() override;
    bool onTouchBegan(Vec2 point) override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;
    void onKeyPressed(Key key) override;

private:
    // The frame
    void clearPage();
    void addAdPanel(double y, double badgeX);
    /// The node starts large and unseen, and fades in while `shrink` brings it to its size.
    static void settle(Node& node, double wait, Action shrink);
    void keepScrollInRange();
    void unfreeze() { frozen = false; }
    void onclosing();
    void showExitPanel();
    void ButtonCloseCallback(Node* sender);
    void ButtonKeluarCallback(Node* sender);
    void ButtonReviewCallback(Node* sender);
    void CloseExitCallback();

    /// One of the callbacks, as a button takes it.
    MenuItem::Callback bind(void (SceneUtamaMenu::*callback)(Node*));

    // The themes
    void buildThemesPage();
    void tapTheme(int theme);

    // The information page
    void buildInfoPage();
    void openLink(Node* button, const std::string& url);
    void ButtonPrivacyCallback(Node* sender);
    void ButtonYoutubeCallback(Node* sender);
    void ButtonDevCallback(Node* sender);
    void ButtonFacebookCallback(Node* sender);

    // The other apps
    void buildAppsPage();
    void tapApp(int index);

    // The song list
    void buildSongsPage(int theme);
    void addSongsHeader(int theme);
    void arrangeSongTiles();
    void tapSong(int place);
    void download(int place);
    void checkNewIcon();
    void ButtonBackCallback(Node* sender);
    void ButtonDownloadLaguCallback(Node* sender);

    bool exitPanelShown = false;
    bool frozen = false; ///< Presses, the back key and all but the download buttons are ignored.
    bool onSongList = false;
    int currentTheme = -1; ///< The theme of the song list.

    Layer* scrollLayer = nullptr;
    int maxScrollY = 0;
    int touchStartY = 0;
    Vec2 layerStart; ///< Where `scrollLayer` was when the press began.

    NavPanel* navPanel = nullptr;
    TileGroup<Node> themeTiles;
    TileGroup<Node> appTiles;
    TileGroup<SongTile> songTiles; ///< In catalogue order, whatever their order on the screen.
    std::vector<Node*> pageNodes;  ///< Everything else that goes with the page.
};

} // namespace sonarin
