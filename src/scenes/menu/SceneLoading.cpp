/*
 * Shows the title among stars and flying notes while the song catalogue is got ready, then moves
 * on to the menu. The constructor starts the animations, and the title's own sequence leads to
 * fetchingData() once it has grown and shone for a while. From there the catalogue is either
 * fetched or registered on the spot, and onCatalogueSettled() changes the scene. The stars keep
 * themselves going, each calling up its successor.
 */
#include "scenes/menu/SceneLoading.h"

#include "catalogue/SongsVar.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/SceneManager.h"
#include "scenes/menu/SceneUtamaMenu.h"
#include "services/GlobalVar.h"
#include "services/Packaged.h"
#include "services/TamroAnalytics.h"
#include "services/TamroAudio.h"
#include "services/TamroRes.h"

#include <fmt/core.h>

#include <array>

namespace sonarin {
namespace {

constexpr int starChains = 10;
constexpr int starTag = 66;
constexpr std::array<Vec2, 6> noteTargets{{{500, 670}, {872, 632}, {911, 116}, {623, 65}, {251, 120}, {105, 556}}};

void titleRings(Node* title)
{
    TamroAudio::playEffect("sfx/cring");
    TamroAudio::playEffect("sfx/title");
    // One breath takes two seconds, down to 0.95 and back.
    title->run(forever(sineInOut(scaleTo(1, 0.95)), sineInOut(scaleTo(1, 1))));
}

} // namespace

std::unique_ptr<Scene> SceneLoading::scene()
{
    return Scene::of(std::make_unique<SceneLoading>());
}

SceneLoading::SceneLoading()
{
    TamroAnalytics::logScreen("SceneLoading");

    addChild(TamroRes::sprite("SceneSplash/BGSceneSplash.png", GlobalVar::at(GlobalVar::layoutCentre)));
    Node* glow = addChild(TamroRes::sprite("SceneSplash/GlowSplash.png", GlobalVar::at({512, 403})));
    Node* title = addChild(TamroRes::sprite("SceneSplash/Title.png", GlobalVar::at({512, 403})), 2);
    starSpawner(Stars::startChains);

    glow->setScale(0);
    // The turning never ends, so the growth runs beside it as an action of its own; in a sequence
    // it would never get its turn.
    glow->run(forever(rotateBy(1, 30)));
    glow->run(sineInOut(scaleTo(1, 1)));

    TamroAudio::playEffect("sfx/starhit");
    title->setScale(0);
    // The title grows for 1 second, the sounds play, and 3 seconds later the data is asked for,
    // about 4 seconds after the start.
    title->run(sequence(sineInOut(scaleTo(1, 1)), call([title] { titleRings(title); }),
                        after(3, call([this] { fetchingData(); }))));
}

void SceneLoading::starSpawner(Stars mode)
{
    if (mode == Stars::startChains) {
        // The chains start 0.07 seconds apart, from 0.3 to 0.93, so that the stars do not twinkle
        // in step.
        for (int chain = 0; chain < starChains; ++chain)
            run(after(0.3 + 0.07 * chain, call([this] { starSpawner(Stars::spawnOne); })));
        return;
    }
    starTwinkles();
    if (GlobalVar::getRandom(1, 4) == 3)
        noteFlies();
}

// Each star calls up the next one of its chain as it goes out.
void SceneLoading::starTwinkles()
{
    Node* star = addChild(std::make_unique<Sprite>(textures::load(packaged::sparkle)), 22);
    star->setPosition({rng::real(75, 940 + 2 * GlobalVar::relativeSize.x), 50.0 + rng::integer(0, 670)});
    star->setScale(0.5);
    star->setTag(starTag);
    // A star lasts 0.15 + 0.5 = 0.65 seconds. It calls up one successor before it is removed,
    // which keeps the number of chains constant.
    star->run(sequence(scaleTo(0.15, rng::real(0.8, 1.2)), scaleTo(0.5, 0),
                       call([this] { starSpawner(Stars::spawnOne); }), removeSelf()));
}

void SceneLoading::noteFlies()
{
    const double flight = rng::real(0.75, 2.25);
    const std::string picture = fmt::format("SceneSplash/Note{}.png", GlobalVar::getRandom(1, 6));
    const Vec2 target = GlobalVar::at(noteTargets[noteIndex]);
    // Targets are taken in turn, and after the sixth comes the first again.
    noteIndex = (noteIndex + 1) % noteTargets.size();

    Node* note = addChild(TamroRes::sprite(picture, GlobalVar::at(GlobalVar::layoutCentre)));
    note->setScale(0);
    // Both actions last equally long, so a note reaches its full size just as it arrives, and only
    // then fades.
    note->run(sequence(together(moveTo(flight, target), scaleTo(flight, 1.3)), fadeOut(0.15), removeSelf()));
}

void SceneLoading::fetchingData()
{
    const Label::Style style{.font = packaged::headingFont, .size = 22, .color = {65, 65, 65}};
    addChild(std::make_unique<Label>("Loading Songs...", style))->setPosition(GlobalVar::at({512, 200}));

    if (GlobalVar::jniHasInternet()) {
        // The scene stays as it is until onCatalogueSettled() is called.
        SongsVar::fetchDataFromServer();
        return;
    }
    engine().showMessageBox(SongsVar::connectionTrouble,
                            "Pastikan untuk terhubung dengan internet untuk mendapat lagu terbaru");
    GlobalVar::jniHideLoadingDialog();
    // Without internet the songs are registered before the menu replaces this scene.
    SongsVar::registerSongs();
    onCatalogueSettled();
}

void SceneLoading::onCatalogueSettled()
{
    sceneManager().replaceScene(SceneUtamaMenu::scene(), SceneUtamaMenu::fadeSeconds);
}

} // namespace sonarin
