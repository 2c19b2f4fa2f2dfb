/*
 * Plays the opening animation with its jingle and then hands over to the next splash scene. The
 * constructor adds all the parts, each with its own delays counted from the start, and one
 * sequence on the scene itself times the jingle, the status text and the end. The stripes have
 * random gaps, so addStripes() reports how long they take and the sequence waits accordingly.
 */
#include "scenes/menu/SceneSplash.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Store.h"
#include "scenes/menu/SceneSplashRivar.h"
#include "services/GlobalVar.h"
#include "services/TamroAnalytics.h"
#include "services/TamroAudio.h"
#include "services/ads/TamroAds.h"

namespace sonarin {
namespace {

constexpr const char* jingle = "splash/sfx/tamrolab";
constexpr double jingleStart = 1.5;
constexpr int stripeCount = 7;
constexpr double dividerX = -165;

/// x counts from the middle of the window, y from its foot.
Vec2 fromMiddle(double x, double y)
{
    return {GlobalVar::winSize.width / 2 + x, y};
}

std::unique_ptr<Sprite> picture(const std::string& name, Vec2 position = {})
{
    auto sprite = std::make_unique<Sprite>(textures::load("splash/hd_gfx/" + name));
    sprite->setPosition(position);
    return sprite;
}

} // namespace

std::unique_ptr<Scene> SceneSplash::scene()
{
    return Scene::of(std::make_unique<SceneSplash>());
}

SceneSplash::SceneSplash()
{
    TamroAnalytics::logScreen("SceneSplash");
    TamroAds::hideBanner();
    // Loaded ahead so that the sound is ready when its moment comes; finish() unloads it again.
    TamroAudio::preloadEffect(jingle);

    addChild(std::make_unique<ColorLayer>(Color::white), -1);
    const double stripeClock = addStripes();
    addLogoAndName();
    addDivider();
    addSlogan();
    addStatusLabel();

    // Each delay counts from the end of the step before. With a stripe clock of 3.6 the jingle
    // plays at 1.5, the status shows at 1.5 + 3.85 = 5.35 and the scene ends at 5.6.
    run(sequence(after(jingleStart, call([this] { playTamroLab(); })),
                 after(stripeClock + 0.25, call([this] { showStatus(); })), after(0.25, call([this] { finish(); }))));
}

double SceneSplash::addStripes()
{
    // The first stripe sets off together with the jingle. Seven gaps of 0.2 to 0.4 seconds bring
    // the result to between 2.9 and 4.3.
    double clock = jingleStart;
    for (int i = 0; i < stripeCount; ++i) {
        Sprite* stripe = addChild(picture("GarisTamro.png"), -1);
        stripe->setScale({1, 2});
        stripe->setRotation(90);
        stripe->setOpacity(155);
        stripe->setColor(Color::grey);

        const double y = 184 + GlobalVar::getRandom(0, 400);
        stripe->setPosition({-stripe->boundingBox().height, y});
        // The fade fills the last 0.15 of the 0.5 seconds that the sweep takes.
        stripe->run(after(clock, together(moveTo(0.5, {1500, y}), after(0.35, fadeOut(0.15)))));
        clock += rng::real(0.2, 0.4);
    }
    return clock;
}

// Each starts on the far side of the divider, where it is clipped away.
void SceneSplash::addLogoAndName()
{
    const double divider = fromMiddle(dividerX, 0).x;
    // The two strips meet at the divider, so whatever slides across it appears in one strip or is
    // hidden by the other. In a window 1024 wide they meet at 512 - 165 = 347.
    Node* right = addClippedStrip(divider, GlobalVar::winSize.width);
    Node* left = addClippedStrip(0, divider);

    // Slides from -25 to -325, past the divider at -165 into the left strip.
    left->addChild(picture("LogoTamro.png", fromMiddle(-25, 384)))->run(after(0.35, sineOut(moveBy(0.5, {-300, 0}))));

    // One action serves both words, so they stay 300 apart while they move from -645 to 5 and from
    // -345 to 305.
    const Action slideOut = after(1, sineOut(moveBy(0.5, {650, 0})));
    right->addChild(picture("TextTamro.png", fromMiddle(-645, 384)))->run(slideOut);
    right->addChild(picture("TextLab.png", fromMiddle(-345, 384)))->run(slideOut);
}

void SceneSplash::addDivider()
{
    Sprite* divider = addChild(picture("GarisTamro.png", fromMiddle(dividerX, 684)));
    divider->setOpacity(0);
    divider->setScale({1, 1.2});
    // Drops from 684 to 384, the height of the logo, and arrives at 0.1 + 0.25 = 0.35 seconds,
    // just when the logo sets off.
    divider->run(after(0.1, together(fadeIn(0.15), sineOut(moveBy(0.25, {0, -300})))));
}

void SceneSplash::addSlogan()
{
    Sprite* slogan = addChild(picture("TextSlogan.png", fromMiddle(165, 94)));
    slogan->setOpacity(0);
    // Hung from its top edge, the slogan keeps that edge still while it is squashed to 0.8 and
    // springs back.
    GlobalVar::setAnchor(slogan, {0.5, 1});
    slogan->run(
        after(1.5, together(moveBy(0.25, {0, 200}), fadeIn(0.15)), scaleTo(0.1, {1, 0.8}), backOut(scaleTo(0.5, 1))));
}

void SceneSplash::addStatusLabel()
{
    const Label::Style style{.font = "splash/fonts/glenbold.ttf", .size = 20, .color = {127, 127, 127}};
    statusLabel = addChild(std::make_unique<Label>("", style), 25);
    statusLabel->setPosition(GlobalVar::at({512, 180}));
}

// Gives the clipping node, which the scene owns. Its children show only between `left` and
// `right`, over the window's full height.
Node* SceneSplash::addClippedStrip(double left, double right)
{
    auto stencil = std::make_unique<Layer>();
    stencil->setPosition({left, 0});
    stencil->setContentSize({right - left, GlobalVar::winSize.height});
    return addChild(std::make_unique<ClippingNode>(std::move(stencil)));
}

void SceneSplash::playTamroLab()
{
    TamroAudio::playEffect(jingle);
}

void SceneSplash::showStatus()
{
    // The label was added empty, and stays so once "assetLoaded" is stored as true.
    if (!store::getBool("assetLoaded"))
        statusLabel->setText("Initializing...");
}

void SceneSplash::finish()
{
    TamroAudio::unloadEffect(jingle);
    sceneManager().replaceScene(SceneSplashRivar::scene());
}

} // namespace sonarin
