/*
 * Plays a timed splash: the constructor builds the pictures, some of them unseen or shrunk to
 * nothing, then runs one sequence that starts the movements together and leaves for SceneLoading
 * 5.2 s later. The movements do not signal one another. They fit together only because their waits
 * and lengths are counted from the same start, so a length changed in one method has to be matched
 * in the others. The dance sets the pace with eight beats of 0.4 s: the letters begin to fall at
 * 3.2 s, and the glow and the label follow at 4 s.
 */
#include "scenes/menu/SceneSplashRivar.h"

#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/Progress.h"
#include "engine/scene/SceneManager.h"
#include "scenes/menu/SceneLoading.h"
#include "services/GlobalVar.h"
#include "services/TamroAnalytics.h"
#include "services/TamroAudio.h"
#include "services/TamroRes.h"
#include "services/ads/TamroAds.h"

namespace sonarin {
namespace {

constexpr double beat = 0.4;
// Comes to 3.2 s and has to agree with dance(), which plays four rounds of two beats;
// lettersDrop() times the unseen rise by it.
constexpr double danceLength = 8 * beat;

Action popUp(double seconds)
{
    return together(scaleTo(seconds, 1), hop(seconds, 50));
}

/// Hops by `dx`, then back, and so on.
Action hopToAndFro(int hops, double seconds, double dx, double height)
{
    // An even number of hops ends where it began, an odd one ends `dx` away. Three hops of 25 go
    // to 25, 0 and 25, so the caller has to bring the node back itself.
    Action action;
    for (int i = 0; i < hops; ++i)
        action.then(jumpBy(seconds, {i % 2 == 0 ? dx : -dx, 0}, height));
    return action;
}

/// The same two beats four times over, then whatever changes for the cheer, then two hops of joy.
Action dance(const Action& twoBeats, Action change = Action())
{
    // `twoBeats` has to last exactly two beats, or the dancers fall out of step. The rounds end at
    // 3.2 s, `change` comes then, and the hops of 0.5 s and 0.25 s end at 3.95 s if `change` takes
    // no time.
    return sequence(repeat(4, twoBeats), std::move(change), hop(0.5, 30), hop(0.25, 10));
}

ParticleSettings sparkles(const std::string& picture, Blend blend)
{
    ParticleSettings burst = ParticleSettings::explosion();
    burst.texture = "gfx/Splash/" + picture;
    burst.blend = blend;
    burst.capacity = 20;
    burst.duration = 3;
    // The caller keeps no pointer to the emitter, so it has to remove itself.
    burst.removeWhenDone = true;
    burst.life = {5, 2};
    burst.speed = {80, 40};
    burst.size = {15, 10};
    // Start and end share one colour, so a particle does not change its tint as it ages.
    burst.startColor = burst.endColor = {ParticleSettings::white};
    return burst;
}

} // namespace

std::unique_ptr<Scene> SceneSplashRivar::scene()
{
    return Scene::of(std::make_unique<SceneSplashRivar>());
}

SceneSplashRivar::SceneSplashRivar()
{
    TamroAnalytics::logScreen("SceneSplashRivar");
    TamroAds::hideBanner();

    addChild(std::make_unique<ColorLayer>(Color::black));
    addPicture("Background1.png", GlobalVar::layoutCentre, 0);
    addPicture("Background2.png", {512, 143}, 0);
    // The index decides the part a cloud plays in cloudsPopUp(): the fifth, at the centre, is the
    // one that shrinks away again.
    clouds_ = {addCloud({216, 667}, 75.2), addCloud({738, 667}, 75.2), addCloud({105, 411}, 75.4),
               addCloud({922, 448}, 75.2), addCloud({512, 480}, 75.4)};
    addDancers();
    addName();

    // The last letter lands at 4.3 s and the mark comes to rest at 4.6 s, which leaves about 0.6 s
    // to read the name before finish(). Anything added to the show has to end within the 5.2 s or
    // be cut short.
    run(sequence(call([this] { playSplashRivar(); }), after(5.2, call([this] { finish(); }))));
}

void SceneSplashRivar::setAnchor(Node* picture, Vec2 anchor)
{
    GlobalVar::setAnchor(picture, anchor);
}

Node* SceneSplashRivar::addPicture(const std::string& name, Vec2 position, int z)
{
    return addChild(TamroRes::sprite("Splash/" + name, GlobalVar::at(position)), z);
}

Node* SceneSplashRivar::addCloud(Vec2 position, double frameHeight)
{
    const auto sheet = textures::load("gfx/Splash/Awan.png");
    // The two frames lie one above the other in the sheet, so the second starts at y =
    // `frameHeight`. The height is a parameter because the clouds do not all use the same one.
    const std::vector<SpriteFrame> frames{{sheet, {0, 0, 137, frameHeight}},
                                          {sheet, {0, frameHeight, 137, frameHeight}}};
    Node* cloud = addChild(std::make_unique<Sprite>(frames.front()), 2);
    cloud->setPosition(GlobalVar::at(position));
    // Stays invisible until popUp() scales it to 1, though the animation already runs.
    cloud->setScale(0);
    cloud->run(forever(animate(0.2, frames)));
    return cloud;
}

// Each dancer's cheering pose waits under its first.
void SceneSplashRivar::addDancers()
{
    // Both poses share a layer, so the order of adding decides which covers the other. When
    // dance() toggles the first pose off, this one is already there in the same posture.
    mascotCheering_ = addPicture("Rivar2.png", {148, 195});
    mascot_ = addPicture("Rivar1.png", {149, 196});
    rightLeg_ = addPicture("RivarKakiKanan.png", {194, 101});
    leftLeg_ = addPicture("RivarKakiKiri.png", {107, 98});

    // The hands are added before the singer's two poses, which puts them behind her body.
    rightHand_ = addPicture("NyanyiTanganKanan.png", {726, 163});
    leftHand_ = addPicture("NyanyiTanganKiri.png", {892, 155});
    // This is the node's own setAnchor, not the two-argument helper that keeps a picture in place.
    leftHand_->setAnchor({0, 0});
    singerCheering_ = addPicture("Nyanyi2.png", {833, 185});
    singer_ = addPicture("Nyanyi1.png", {833, 185});
}

void SceneSplashRivar::addName()
{
    glow_ = addPicture("GlowRivar.png", {512, 420});
    glow_->setOpacity(0);
    glow_->setScale(0.5);

    letters_ = {addPicture("HurufR1.png", {292, 449}), addPicture("HurufI.png", {411, 435}),
                addPicture("HurufV.png", {506, 459}), addPicture("HurufA.png", {609, 437}),
                addPicture("HurufR2.png", {730, 457})};
    // They stay transparent until the fall in lettersDrop() fades them in, which is what hides
    // their rise.
    for (Node* letter : letters_)
        letter->setOpacity(0);

    mark_ = addPicture("TM.png", {747, 552});
    mark_->setScale(0);

    // A progress bar rather than a plain sprite, so that nameShines() can uncover the label by
    // running it to 100.
    label_ = addChild(std::make_unique<ProgressBar>(TamroRes::frame("Splash/Label.png")), 2);
    label_->setPosition(GlobalVar::at({512, 328}));
}

void SceneSplashRivar::playSplashRivar()
{
    TamroAudio::playEffect("sfx/SplashRivar");
    cloudsPopUp();
    mascotDances();
    singerSways();
    lettersDrop();
    nameShines();
}

// The middle cloud makes way for the letters.
void SceneSplashRivar::cloudsPopUp()
{
    // Ten hops outlast the scene: this cloud would need 0.5 + 7 = 7.5 s, so it is still moving
    // when the scene changes.
    clouds_[0]->run(sequence(popUp(0.5), hopToAndFro(10, 0.7, -25, 20)));
    clouds_[1]->run(after(0.2, popUp(0.5), hopToAndFro(10, 0.7, 25, 20)));
    clouds_[2]->run(after(0.4, popUp(0.5), hopToAndFro(10, 0.7, -25, -20)));
    clouds_[3]->run(after(0.6, popUp(0.5), hopToAndFro(10, 0.7, 25, -20)));
    // Three hops leave the cloud 25 to the right, and the last jump of -25 takes that back while
    // it shrinks. It is gone at 0.7 + 0.4 + 1.95 + 0.4 = 3.45 s, just before the middle letter
    // starts to fall at 3.5 s.
    clouds_[4]->run(
        after(0.7, popUp(0.4), hopToAndFro(3, 0.65, 25, -20), together(scaleTo(0.4, 0), jumpBy(0.4, {-25, 0}, 50))));
}

void SceneSplashRivar::mascotDances()
{
    // The two leans cancel out, so the mascot stands upright again after each round and the error
    // cannot build up.
    const auto lean = [](double degrees) { return together(rotateBy(beat, degrees), hop(beat, 12)); };
    const Action rock = sequence(lean(5), lean(-5));
    mascot_->run(dance(rock, toggleVisibility()));
    // The hidden pose dances the same steps from the start, so that nothing jumps when it is
    // uncovered at 3.2 s.
    mascotCheering_->run(dance(rock));
    // The legs take turns: the right one hops on the first beat and the left one on the second,
    // each waiting out the other's beat to fill the round.
    rightLeg_->run(dance(sequence(hop(beat, 10), delay(beat))));
    leftLeg_->run(dance(sequence(delay(beat), hop(beat, 10))));
}

void SceneSplashRivar::singerSways()
{
    const Action sway = sequence(moveBy(beat, {20, 0}), moveBy(beat, {-20, 0}));
    const auto wave = [&](double degrees) {
        // The hand turns about its anchor and at the same time sways as far as the body does, so
        // it stays attached to the singer.
        return together(sequence(rotateBy(beat, degrees), rotateBy(beat, -degrees)), sway);
    };
    // Rotation is about the anchor, so it is moved to the shoulder end before the waving starts;
    // the helper keeps the hands where addDancers() put them.
    setAnchor(rightHand_, {0.9, 0.6});
    setAnchor(leftHand_, {0.15, 0.15});
    rightHand_->run(dance(wave(20)));
    leftHand_->run(dance(wave(18)));
    singer_->run(dance(sway, toggleVisibility()));
    singerCheering_->run(dance(sway));
}

// The letters rise unseen during the dance, so that each falls onto its own place.
void SceneSplashRivar::lettersDrop()
{
    // Rise and fall must cancel out, since the positions in addName() are the final ones. The
    // waits between them make the letters start falling at 3.2, 3.3, 3.5, 3.6 and 3.8 s.
    const Action rise = moveBy(danceLength, {0, 70});
    const Action fall = bounceOut(together(moveBy(0.5, {0, -70}), fadeIn(0.5)));
    letters_[0]->run(sequence(rise, fall));
    letters_[1]->run(sequence(rise, after(0.1, fall)));
    letters_[2]->run(sequence(rise, after(0.3, fall)));
    // The sparkles start with this letter's fall, at 3.6 s, while the last letter has yet to come.
    letters_[3]->run(sequence(rise, after(0.4, call([this] { Partikel(); }), fall)));
    letters_[4]->run(sequence(rise, after(0.6, fall)));
}

void SceneSplashRivar::nameShines()
{
    // The glow is full after 0.5 s but turns for 2 s, so at 5.2 s, when the scene starts to
    // change, it has turned 216 of its 360 degrees.
    glow_->run(after(4, together(fadeIn(0.5), scaleTo(0.5, 1), rotateBy(2, 360))));
    label_->run(after(4, progressTo(0.5, 100)));
    mark_->run(
        after(4.1, scaleTo(0.15, 1.3), scaleTo(0.1, 0.5), scaleTo(0.1, 1), scaleTo(0.075, 0.7), scaleTo(0.075, 1)));
}

// The bursts keep their place in the window, however wide that is.
void SceneSplashRivar::Partikel()
{
    for (const auto& burst : {sparkles("Partikel1.png", Blend::additive), sparkles("Partikel2.png", Blend::additive),
                              sparkles("Partikel3.png", Blend::normal)})
        addChild(std::make_unique<ParticleEmitter>(burst))->setPosition({512, 440});
}

void SceneSplashRivar::finish()
{
    // Ends the layer's own sequence, from which this very call comes.
    stopAllActions();
    TamroAudio::stopAllEffects();
    TamroAudio::stopBackgroundMusic();
    sceneManager().replaceScene(SceneLoading::scene(), 0.5);
}

} // namespace sonarin
