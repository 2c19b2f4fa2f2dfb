/*
 * Takes a song from its title to its exit through a chain of actions and callbacks. The set-up
 * chooses the folder, starts reading ahead, lets the song build its stage and runs the title,
 * whose last steps call afterOpening. That starts the music and one long timeline of cues, the
 * last of which calls songEnd and opens the replay panel. Either button leads through playClosing
 * to afterClosing, where closeMode decides which scene comes next.
 */
#include "scenes/songs/SongScene.h"

#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/Progress.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Files.h"
#include "scenes/menu/SceneUtamaMenu.h"
#include "services/Packaged.h"
#include "services/TamroAnalytics.h"
#include "services/TamroAudio.h"
#include "services/TamroGUI.h"
#include "services/TamroRes.h"
#include "services/ads/AdPanel.h"
#include "services/ads/CustomVar.h"
#include "services/ads/TamroAds.h"
#include "skeleton/Skeleton.h"

#include <fmt/core.h>

#include <filesystem>

namespace sonarin {
namespace {

constexpr int panelZ = 3;
constexpr int titleZ = 9;

Action wipeOf(const LyricLine& line)
{
    // A step without a percent becomes a plain delay, so the bar keeps its last value: upTo(22,
    // 1.3) followed by rest(0.2) leaves it at 22 for 0.2 s.
    Action wipe;
    for (const WipeStep& stretch : line.wipe)
        wipe.then(stretch.percent ? progressTo(stretch.seconds, *stretch.percent) : delay(stretch.seconds));
    return wipe;
}

} // namespace

SongScene::SongScene(const SongScore& score, SongVariants variants) : score_(score), variants_(std::move(variants)) {}

std::unique_ptr<Scene> SongScene::stage(std::unique_ptr<SongScene> song, Factory freshCopy)
{
    // The set-up calls virtual methods of the song, so it has to wait until the object is fully
    // constructed; it can't move into the constructor. With setsUpOnEnter, onEnter makes the call
    // instead.
    song->freshCopy_ = freshCopy;
    if (!song->variants_.setsUpOnEnter)
        song->setUp();
    return Scene::of(std::move(song));
}

void SongScene::onEnter()
{
    if (variants_.setsUpOnEnter)
        setUp();
}

// The set-up

void SongScene::setUp()
{
    using enum SongVariants::Reports;
    if (variants_.reports == first)
        report();
    // The name must be set before anything asks for getCurrentPath, as the reading ahead and the
    // spoken title do next.
    TamroRes::currentSceneName = score_.name;
    readAhead();
    if (variants_.reports == beforeSpokenTitle)
        report();
    TamroAudio::playEffectNormal(TamroRes::getCurrentPath() + "sfx/judul");
    if (variants_.reports == afterSpokenTitle)
        report();
    TamroGUI::indexLagu = score_.number;
    buildStage();
    addLyricLine();
    addHomeButton();
    playOpening();
    startBackground();
}

void SongScene::report()
{
    TamroAnalytics::logScreen(std::string(score_.name));
    TamroAds::showBanner();
}

// Workers read all the song's pictures and skeletons during its title, so that no frame of it waits for a file.
void SongScene::readAhead()
{
    const std::string folder = TamroRes::getCurrentPath();
    // The skeletons come first, since the set-up is about to ask for most of them.
    for (const std::string& file : files::list(folder + "spine")) {
        // A skeleton is read together with its atlas, so the atlas file is passed over when the
        // listing reaches it. What remains in the folder is decoded as a texture.
        if (file.ends_with(".json"))
            readAhead_.push_back(Skeleton::readAhead(file, std::filesystem::path(file).replace_extension(".atlas")));
        else if (!file.ends_with(".atlas"))
            readAhead_.push_back(textures::decodeAhead(file));
    }
    for (const std::string& picture : files::list(folder + "gfx"))
        readAhead_.push_back(textures::decodeAhead(picture));
    for (const char* particle : {packaged::sparkle, packaged::star})
        readAhead_.push_back(textures::decodeAhead(particle));
    std::ranges::move(TamroGUI::readAheadPanelReplay(), std::back_inserter(readAhead_));
}

void SongScene::addLyricLine()
{
    lirikPlain = addChild(std::make_unique<Sprite>(), variants_.frontZ);
    // It shares the place and z of lirikPlain and is added after it, so the lit words cover the
    // plain ones as the wipe uncovers them.
    lirikHighlight = addChild(std::make_unique<ProgressBar>(), variants_.frontZ);
    lirikPlain->setPosition(GlobalVar::at({512, 709}));
    lirikHighlight->setPosition(lirikPlain->position());
}

void SongScene::addHomeButton()
{
    menuHome = addChild(std::make_unique<Menu>(), variants_.frontZ);
    buttonHome = menuHome->addChild(TamroRes::button("ButtonHome1.png", "ButtonHome2.png",
                                                     std::bind_front(&SongScene::ButtonHomeCallback, this),
                                                     {59, 709 + 2 * GlobalVar::relativeSize.y}));
}

std::string SongScene::path(std::string_view picture) const
{
    return fmt::format("{}/{}", score_.name, picture);
}

Sprite* SongScene::addPicture(Node* parent, std::string_view picture, Vec2 position, int z) const
{
    return parent->addChild(TamroRes::sprite(path(picture), GlobalVar::at(position)), z);
}

Skeleton* SongScene::addSkeleton(Node* parent, std::string_view name, Vec2 position, double scale, int z)
{
    const std::string base = fmt::format("{}spine/{}", TamroRes::getCurrentPath(), name);
    auto loaded = Skeleton::create(base + ".json", base + ".atlas", scale);
    // When loading fails, an empty skeleton takes its place, so callers always get a node that
    // they can move, animate and fade.
    Skeleton* skeleton = parent->addChild(loaded ? std::move(loaded) : std::make_unique<Skeleton>(), z);
    skeleton->setPosition(GlobalVar::at(position));
    skeleton->setToSetupPose();
    return skeleton;
}

Layer* SongScene::addLayer(Node* parent, int z)
{
    return parent->addChild(std::make_unique<Layer>(), z);
}

ProgressBar* SongScene::addWipePicture(std::string_view picture, Vec2 position, int z)
{
    ProgressBar* bar = addChild(std::make_unique<ProgressBar>(TamroRes::frame(path(picture))), z);
    bar->setPosition(GlobalVar::at(position));
    return bar;
}

Sprite* SongScene::addUnseenPicture(Node* parent, std::string_view picture, Vec2 position, int z) const
{
    Sprite* sprite = addPicture(parent, picture, position, z);
    sprite->setOpacity(0);
    return sprite;
}

Skeleton* SongScene::addUnseenSkeleton(Node* parent, std::string_view name, std::string_view animation, Vec2 position,
                                       double scale, int z)
{
    Skeleton* skeleton = addSkeleton(parent, name, position, scale, z);
    skeleton->switchTo(animation);
    skeleton->setOpacity(0);
    return skeleton;
}

// The title

void SongScene::playOpening()
{
    // Replay stays refused until afterOpening.
    frozen = true;
    CustomVar::addTopRightNative(this);
    if (!variants_.startStateAfterTitle)
        statAwal();
    addTitle();
    if (variants_.startStateAfterTitle)
        statAwal();
}

void SongScene::addTitle()
{
    ProgressBar* title = addWipePicture("Judul.png", {462, 423}, titleZ);
    title->setScale(variants_.titleScale);

    // The wipe is followed by 1.75 s of rest and 0.25 s of fading, so with the usual titleWipe of
    // 1.5 afterOpening is called after 3.5 s.
    Action wipe = sequence(together(progressTo(variants_.titleWipe, 100), moveBy(variants_.titleWipe, {50, 0})),
                           delay(1.75), fadeOut(0.25), call([this] { afterOpening(); }));
    // The title is already transparent here, so this second fade shows nothing and serves as a
    // wait of one second after the music has started.
    if (variants_.ambience == SongVariants::Ambience::secondAfterMusic)
        wipe.then(fadeOut(1)).then(call([this] { startSpine(); }));
    title->run(std::move(wipe));

    const double width = title->contentSize().width;
    ParticleEmitter* sparkle = addChild(std::make_unique<ParticleEmitter>(variants_.sparkle.particles), titleZ);
    // With a title 600 wide and an inset of -30, the sparkle starts 330 left of the title's
    // position and ends 270 right of it.
    sparkle->setPosition(title->position() + Vec2{variants_.sparkle.inset - width / 2, 0});
    sparkle->run(moveBy(1.25, {width, 0}));
}

// The song

void SongScene::afterOpening()
{
    frozen = false;
    TamroAudio::playBackgroundMusic(score_.music(), false);
    if (variants_.ambience == SongVariants::Ambience::withMusic)
        startSpine();
    run(timeline());
}

Action SongScene::timeline()
{
    Action timeline;
    const auto add = [&timeline](double at, std::function<void()> function) {
        // Cue times count from the start of the music, but a sequence needs the gap from one call
        // to the next, so the length built so far is subtracted. Cues at 4.0 and 22.0 become
        // delays of 4 and 18 s, and a second cue at 22.0 gets a delay of 0. This is why the score
        // must list its cues in running order.
        timeline.then(Action(fromSeconds(at) - timeline.length())).then(call(std::move(function)));
    };
    // The callbacks refer to the cue inside the score and don't copy it, one reason why the score
    // must outlive the scene.
    for (const Cue& cue : score_.timeline)
        add(cue.at, [this, &what = cue.direction] { what.step ? what.step(*this) : playLirik(what.line); });
    add(score_.end, [this] { songEnd(); });
    return timeline;
}

void SongScene::playLirik(int number)
{
    const std::vector<LyricLine>& lirik = score_.lines;
    // A number outside the list, or a slot with picture 0, gives no line: both nodes are then
    // emptied and nothing runs, so such a cue clears the words from the screen.
    const bool known = number >= 1 && number <= std::ssize(lirik) && lirik[number - 1].picture != 0;
    const LyricLine* line = known ? &lirik[number - 1] : nullptr;

    // The previous line may still be wiping or fading; left running, its actions would go on
    // changing the new line's opacity and progress.
    lirikPlain->stopAllActions();
    lirikPlain->reset(line ? TamroRes::frame(path(score_.plainPicture(line->picture))) : SpriteFrame{});
    lirikPlain->setOpacity(0);
    lirikHighlight->stopAllActions();
    lirikHighlight->reset(line ? TamroRes::frame(path(score_.litPicture(line->picture))) : SpriteFrame{});
    lirikHighlight->setPercent(0);
    if (!line)
        return;

    // The highlight's sequence also starts the plain picture's fade, so that both vanish together
    // after the wipe. A line with fadeIn 0.25, a wipe of 3.5, hold 0.2 and fadeOut 0.25 takes 4.2
    // s: shown at 22.0, it is gone at 26.2.
    const auto lirikFadeOut = [this, line] { lirikPlain->run(fadeOut(line->fadeOut)); };
    lirikPlain->run(fadeIn(line->fadeIn));
    lirikHighlight->run(
        after(line->fadeIn, wipeOf(*line), delay(line->hold), call(lirikFadeOut), fadeOut(line->fadeOut)));
}

void SongScene::songEnd()
{
    // Replay is refused for the first half second of the panel, so a tap meant for the song
    // doesn't restart it.
    frozen = true;
    if (!variants_.keepsBannerAtEnd)
        TamroAds::hideBanner();
    TamroGUI::showPanelReplay(this, panelZ, std::bind_front(&SongScene::ButtonHomeCallback, this),
                              std::bind_front(&SongScene::ButtonReplayCallback, this));
    run(after(0.5, call([this] { unfreeze(); })));
}

// Touches, and the way out

bool SongScene::onTouchBegan(Vec2 point)
{
    AdPanel::touch(CustomVar::getNativeSprite(this), point);
    return true;
}

void SongScene::ButtonHomeCallback(Node* /*sender*/)
{
    // Unlike replay, this doesn't look at `frozen`, so Home also works during the title.
    closeMode = CloseMode::toMenu;
    playClosing();
    TamroAudio::playEffect("sfx/touch");
}

void SongScene::ButtonReplayCallback(Node* /*sender*/)
{
    // Covers the title, the panel's first half second and the time after a closing has begun.
    if (frozen)
        return;
    if (variants_.interstitialOnReplay)
        TamroAds::showInterstitial(true);
    closeMode = CloseMode::replay;
    playClosing();
    TamroAudio::playEffect("sfx/touch");
}

void SongScene::playClosing()
{
    frozen = true;
    afterClosing();
}

void SongScene::afterClosing()
{
    if (!variants_.interstitialAfterSilence)
        TamroAds::showInterstitial(true);
    // The scene's own clean-up and the silencing of sounds come before the next scene is made,
    // since a fresh copy starts its spoken title during its set-up unless it waits for onEnter.
    GlobalVar::layerCleanup(this);
    TamroAudio::stopAllEffects();
    TamroAudio::stopBackgroundMusic();
    if (variants_.interstitialAfterSilence)
        TamroAds::showInterstitial(true);

    if (closeMode == CloseMode::toMenu)
        CustomVar::bUpdate = true;
    // freshCopy_ is the song's own `scene` function, so a replay builds a new object and no state
    // of this run carries over.
    auto next = closeMode == CloseMode::replay ? freshCopy_() : SceneUtamaMenu::scene();
    sceneManager().replaceScene(std::move(next), SceneUtamaMenu::fadeSeconds);
}

} // namespace sonarin
