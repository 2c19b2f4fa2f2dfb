/*
 * Runs the frame of the main menu: the scrolling layer, the navigation panel, touches, the back
 * key and the exit panel. updateView() is the one way between pages; it clears the old page and
 * lets a builder fill the tile groups and set the scroll range. A touch scrolls the layer and
 * holds a tile at the same time, and only its release decides whether it was a tap. `frozen` and
 * `exitPanelShown` hold input back during transitions and while the panel is open.
 */
#include "scenes/menu/SceneUtamaMenu.h"

#include "engine/scene/Scene.h"
#include "scenes/menu/NavPanel.h"
#include "services/GlobalVar.h"
#include "services/TamroAnalytics.h"
#include "services/TamroAudio.h"
#include "services/TamroGUI.h"
#include "services/TamroRes.h"
#include "services/ads/AdPanel.h"
#include "services/ads/TamroAds.h"

#include <cmath>
#include <functional>

namespace sonarin {
namespace {

/// How far up or down a finger may travel and still tap.
constexpr double tapTolerance = 10;

} // namespace

std::unique_ptr<Scene> SceneUtamaMenu::scene()
{
    return Scene::of(std::make_unique<SceneUtamaMenu>());
}

// Builds nothing yet: `scrollLayer` and `navPanel` are null until onEnter(), so updateView() must
// not be called before that.
SceneUtamaMenu::SceneUtamaMenu()
{
    TamroAnalytics::logScreen("SceneUtamaMenu");
    TamroAds::hideBanner();
}

void SceneUtamaMenu::onEnter()
{
    TamroAds::showInterstitial(true);
    TamroAudio::playMainTheme();

    addChild(TamroRes::sprite("BG.png", GlobalVar::at(GlobalVar::layoutCentre)));
    scrollLayer = addChild(std::make_unique<Layer>());
    // A sibling above `scrollLayer`, not a child of it, so the panel stays put while a page
    // scrolls.
    navPanel = addChild(std::make_unique<NavPanel>(), 1);

    // Runs on every page, but only the song list has song tiles, so elsewhere it finds nothing to
    // do.
    schedule(0.2, [this] { checkNewIcon(); });
    scheduleEachFrame([this] { keepScrollInRange(); });
    updateView(themesPage);
}

void SceneUtamaMenu::updateView(int page, int theme)
{
    // Has to come before the builders, since it resets the scroll range and `onSongList`, which
    // they then set for their own page. An unknown page leaves the menu empty.
    clearPage();
    switch (page) {
    case themesPage:
        navPanel->markPage(page);
        buildThemesPage();
        break;
    case infoPage:
        navPanel->markPage(page);
        buildInfoPage();
        break;
    case appsPage:
        TamroAds::showInterstitial(false);
        navPanel->markPage(page);
        buildAppsPage();
        break;
    case songsPage:
        // The song list belongs to no button of the panel, so none is marked; the next clearPage()
        // restores their size.
        navPanel->shrinkButtons();
        buildSongsPage(theme);
        break;
    default:
        break;
    }
}

void SceneUtamaMenu::clearPage()
{
    themeTiles.clear();
    appTiles.clear();
    songTiles.clear();
    // The list is emptied before its nodes go, so it never holds pointers to removed ones. The
    // nodes may have different parents: the song header hangs on the menu, the ad panel on
    // `scrollLayer`.
    for (Node* node : std::exchange(pageNodes, {}))
        node->removeFromParent();

    navPanel->restoreButtons();
    maxScrollY = 0;
    scrollLayer->setPosition({});
    onSongList = false;
}

void SceneUtamaMenu::addAdPanel(double y, double badgeX)
{
    Node* panel = scrollLayer->addChild(AdPanel::strip(badgeX));
    panel->setPosition({512 + GlobalVar::relativeSize.x, y});
    pageNodes.push_back(panel);
}

// `shrink` has to end at the node's proper scale, since nothing else undoes the 1.3. It should
// take about as long as the fade of 0.5 s to look like one movement.
void SceneUtamaMenu::settle(Node& node, double wait, Action shrink)
{
    node.setScale(1.3);
    node.setOpacity(0);
    node.run(after(wait, together(std::move(shrink), fadeIn(0.5))));
}

void SceneUtamaMenu::keepScrollInRange()
{
    // Drags and glides may overshoot; this pulls them back in the next frame. With a range of 245,
    // a position of 300 becomes 245. `maxScrollY` must not be negative, because std::clamp needs
    // its bounds in order.
    scrollLayer->setPosition({0, std::clamp<double>(scrollLayer->position().y, 0, maxScrollY)});
}

void SceneUtamaMenu::onclosing()
{
    // Not taken back here, so a menu that is fading out accepts no new press or back key.
    frozen = true;
    TamroAudio::stopAllEffects();
    GlobalVar::layerCleanup(this);
    GlobalVar::layerCleanup(scrollLayer);
    scrollLayer->pause();
}

MenuItem::Callback SceneUtamaMenu::bind(void (SceneUtamaMenu::*callback)(Node*))
{
    // Leaves the sender as the one open argument. The callback holds a plain `this`, so it must
    // not be called after the menu is gone.
    return std::bind_front(callback, this);
}

// Touches

bool SceneUtamaMenu::onTouchBegan(Vec2 point)
{
    if (frozen || exitPanelShown)
        return false;
    touchStartY = static_cast<int>(point.y);
    layerStart = scrollLayer->position();

    navPanel->press(point);
    // Tiles scroll with the layer and are tested in its coordinates, while the panel takes the
    // point as it came.
    const Vec2 onPage = scrollLayer->toLocal(point);
    themeTiles.press(onPage);
    songTiles.press(onPage);
    appTiles.press(onPage);
    return true;
}

void SceneUtamaMenu::onTouchMoved(Vec2 point)
{
    // Checked again because the back key can open the exit panel while a finger is down.
    if (exitPanelShown)
        return;
    // Counted from where the press began, not from the last move, so rounding does not add up. A
    // press at 300.7 is stored as 300, and a finger at 320.2 then moves the layer by 20.
    scrollLayer->setPosition(layerStart + Vec2{0, std::trunc(point.y - touchStartY)});

    navPanel->drag(point);
    const Vec2 onPage = scrollLayer->toLocal(point);
    themeTiles.drag(onPage);
    songTiles.drag(onPage);
    appTiles.drag(onPage);
}

void SceneUtamaMenu::onTouchEnded(Vec2 point)
{
    if (exitPanelShown)
        return;
    const double travel = point.y - touchStartY;
    // The page glides on by half the drag: 120 up gives another 60, within the scroll range.
    scrollLayer->run(backOut(moveBy(0.5, {0, travel / 2})));

    if (const auto page = navPanel->release()) {
        TamroAudio::playEffect("sfx/touch");
        updateView(*page);
    }

    // Only vertical travel counts: from 300, a release at 310 is a tap and one at 311 is a scroll.
    const bool tapped = std::abs(travel) <= tapTolerance;
    const Vec2 onPage = scrollLayer->toLocal(point);
    // release() runs whether or not this was a tap, so that a held tile always springs back.
    // tapTheme() may build the song list right here, but its new tiles hold no press, so the same
    // tap cannot start a song below.
    if (const auto theme = themeTiles.release(onPage); theme && tapped)
        tapTheme(*theme);
    if (const auto pressedSong = songTiles.release(onPage); pressedSong && tapped)
        tapSong(*pressedSong);
    if (const auto pressedApp = appTiles.release(onPage); pressedApp && tapped)
        tapApp(*pressedApp);
    if (tapped)
        AdPanel::touch(AdPanel::find(scrollLayer), point);
}

// The back key and the exit panel

void SceneUtamaMenu::onKeyPressed(Key key)
{
    if (key != Key::back || frozen)
        return;
    // Comes first because Back on the song list returns to the themes; the exit panel opens only
    // from the other pages.
    if (onSongList)
        updateView(themesPage);
    else if (exitPanelShown)
        ButtonCloseCallback(this);
    else
        showExitPanel();
}

void SceneUtamaMenu::showExitPanel()
{
    // What a finger holds would stay pressed, since its release no longer counts.
    navPanel->release();
    // The returned index is dropped, so nothing is opened. Song tiles need no release, as the
    // panel does not open over the song list.
    themeTiles.release({});
    appTiles.release({});

    exitPanelShown = true;
    TamroGUI::showPanelExit(this, 99, bind(&SceneUtamaMenu::ButtonCloseCallback),
                            bind(&SceneUtamaMenu::ButtonKeluarCallback), bind(&SceneUtamaMenu::ButtonReviewCallback));
}

void SceneUtamaMenu::ButtonCloseCallback(Node* /*sender*/)
{
    if (frozen)
        return;
    // Stays set until the panel reports that it has closed, so a second press cannot close it
    // twice. CloseExitCallback() then clears both flags together.
    frozen = true;
    TamroGUI::closePanelExit(this, [this] { CloseExitCallback(); });
    TamroAudio::playEffect("sfx/touch");
}

void SceneUtamaMenu::CloseExitCallback()
{
    frozen = false;
    exitPanelShown = false;
}

void SceneUtamaMenu::ButtonKeluarCallback(Node* /*sender*/)
{
    if (frozen)
        return;
    TamroAudio::playEffect("sfx/touch");
    GlobalVar::jniExitApp();
}

void SceneUtamaMenu::ButtonReviewCallback(Node* /*sender*/)
{
    if (frozen)
        return;
    TamroAudio::playEffect("sfx/touch");
    GlobalVar::jniShowRate();
}

} // namespace sonarin
