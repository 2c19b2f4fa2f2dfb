/*
 * Stages a song on two sets that are built together: a river view in `layerScene` and, behind it,
 * a section of the ground in `layerScene2`. The score calls `playAnim` with step numbers, and a
 * step starts skeleton animations and actions that then run on their own clock. To change sets,
 * the steps only hide or show `layerScene`. `riverPhase` changes once, at the first verse, and
 * decides how the trees and the foreground move. Steps 8 and 9 belong together, as the second
 * takes over the sprites that the first has set going.
 */
#include "scenes/songs/c/SceneLaguC1AirMengalir.h"

#include "engine/scene/Sprite.h"
#include "scenes/songs/Motions.h"
#include "services/GlobalVar.h"
#include "skeleton/Skeleton.h"

namespace sonarin {

// clang-format off
const SongScore SceneLaguC1AirMengalir::score{
    .name = "SceneLaguC1AirMengalir",
    .number = 7,
    .capitalLetters = true,
    .lines = {
        {.picture = 1, .wipe = {upTo(100, 9.4)}, .hold = 0.2, .fadeOut = 0.25},
        {.picture = 2, .wipe = {upTo(10, 0.7), upTo(35, 2), upTo(55, 1.2), rest(0.2), upTo(100, 4)}, .hold = 0.4, .fadeOut = 0.25},
        {.picture = 3, .wipe = {upTo(25, 1.5), rest(0.3), upTo(53, 2.5), rest(0.3), upTo(100, 4)}, .hold = 0.5, .fadeOut = 0.25},
        {.picture = 4, .wipe = {upTo(17, 1.5), rest(0.3), upTo(50, 3), rest(0.3), upTo(100, 4.5)}, .hold = 1.0, .fadeOut = 0.5},
        {.picture = 5, .wipe = {upTo(45, 2), rest(0.2), upTo(100, 2)}, .hold = 1.0, .fadeOut = 0.5},
        {.picture = 6, .wipe = {upTo(22, 1.7), rest(0.3), upTo(60, 2.7), upTo(85, 2), upTo(100, 1.5)}, .hold = 0.5, .fadeOut = 0.5},
        {.picture = 7, .wipe = {upTo(100, 4.5)}, .hold = 1.5, .fadeOut = 0.5},
    },
    .timeline = {
        {6.0, anim(1)},
        {33.3, anim(2)}, {33.3, line(1)},
        {43.9, anim(3)}, {43.9, line(2)},
        {56.4, anim(2)}, {56.4, line(1)},
        {66.8, anim(3)}, {66.8, line(2)},
        {77.2, anim(4)}, {77.2, line(3)},
        {87.4, anim(7)}, {87.4, line(4)},
        {101.8, anim(5)},
        {121.8, anim(8)}, {121.8, line(5)},
        {126.8, anim(9)}, {126.8, line(6)},
        {139.6, anim(2)}, {139.6, line(1)},
        {150.0, anim(3)}, {150.0, line(2)},
        {162.9, anim(6)}, {162.9, line(3)},
        {173.0, anim(7)}, {173.0, line(4)},
        {183.3, anim(10)}, {183.3, line(3)},
        {193.4, anim(11)}, {193.4, line(4)},
        {203.4, anim(12)}, {203.4, line(7)},
    },
    .end = 215.9,
};
// clang-format on

namespace {

// The time scale is set on every call, so a faster setting does not carry over: after "Animasi5"
// at 1.3, a plain call brings the child back to 1.
void play(Skeleton* child, std::string_view animation, double timeScale = 1)
{
    child->setTimeScale(timeScale);
    child->switchTo(animation);
}

Action foregroundPulse()
{
    return forever(pulse(2, 1.02));
}

/// A fish crosses the river in two stretches of `seconds`, and goes back unseen.
Action swim(const Action& bob, double seconds, double secondRise)
{
    const auto stretch = [&](double rise) { return together(repeat(5, bob), moveBy(seconds, {-900, rise})); };
    // Two stretches carry the fish 1800 to the left, from x 1412 past 512 to -388, and the hidden
    // move brings it back, so the same sprite can cross again. The height is not reset: with a
    // `secondRise` of 30 the stretches cancel out, with -30 the fish ends 60 lower.
    return sequence(stretch(-30), stretch(secondRise), hide(), moveBy(0.1, {1800, 0}), show());
}

} // namespace

SceneLaguC1AirMengalir::SceneLaguC1AirMengalir()
    : SongScene(score, {.titleWipe = 1.25,
                        .sparkle = TitleSparkle::burst(100, 10),
                        .startStateAfterTitle = true,
                        .ambience = SongVariants::Ambience::secondAfterMusic})
{
}

// The stage

void SceneLaguC1AirMengalir::buildStage()
{
    buildUnderground();
    buildRiver();
}

void SceneLaguC1AirMengalir::buildUnderground()
{
    layerScene2 = addLayer(this);
    frame2Air2A = addPicture(layerScene2, "Frame2Air2.png", centre);
    // A y of -384 is one window height, 768, below the centre at 384. `frame2Air2B` and
    // `frame2BG2` wait there until `descendIntoSoil` lifts them into view.
    frame2Air2B = addPicture(layerScene2, "Frame2Air2.png", {512, -384});
    frame2LangitA = addPicture(layerScene2, "Frame2Langit.png", centre);
    frame2LangitB = addPicture(layerScene2, "Frame2Langit.png", {-854, 384});
    frame2AirA = addPicture(layerScene2, "Frame2Air.png", {-600, 300});
    frame2AirB = addPicture(layerScene2, "Frame2Air.png", {-600, 300});
    frame2BG1 = addPicture(layerScene2, "Frame2BG1.png", centre);
    frame2BG2 = addPicture(layerScene2, "Frame2BG2.png", {512, -384});
    frame2BG3 = addPicture(layerScene2, "Frame2BG3.png", {512, -384});

    // These hang on the soil pictures and not on the layer, so their positions are relative to the
    // soil, and they rise with it although `descendIntoSoil` moves only the parents.
    frame2Batu1 = addPicture(frame2BG1, "Frame2Batu1.png", {982, 178});
    frame2CacingA = addPicture(frame2BG1, "Frame2Cacing.png", {845, 419});
    frame2CacingB = addPicture(frame2BG1, "Frame2Cacing.png", {100, 100});
    frame2TulangA = addPicture(frame2BG1, "Frame2Tulang.png", {671, 312});

    frame2CacingC = addPicture(frame2BG2, "Frame2Cacing.png", {353, 590});
    frame2TulangB = addPicture(frame2BG2, "Frame2Tulang.png", {169, 149});
    frame2Berlian = addPicture(frame2BG2, "Frame2Berlian.png", {403, 346});
    frame2TulangIkan = addPicture(frame2BG2, "Frame2TulangIkan.png", {112, 604});
}

void SceneLaguC1AirMengalir::buildRiver()
{
    layerScene = addLayer(this);
    background = addPicture(layerScene, "Background.png", centre);
    bgBelakang = addPicture(layerScene, "BGBelakang.png", centre);
    awan1 = addPicture(layerScene, "Awan1.png", {628, 621});
    awan2 = addPicture(layerScene, "Awan2.png", {517, 718});
    awan3 = addPicture(layerScene, "Awan3.png", {307, 703});
    pohonA = addPicture(layerScene, "Pohon.png", {1006, 643});
    pohonB = addPicture(layerScene, "Pohon.png", {28, 597});
    rumputPohonA = addPicture(layerScene, "RumputPohon.png", {1013, 474});
    rumputPohonB = addPicture(layerScene, "RumputPohon.png", {20, 425});
    ikanA = addPicture(layerScene, "Ikan.png", {1412, 390});
    airSungaiA = addPicture(layerScene, "AirSungai.png", {512, 334});
    airSungaiB = addPicture(layerScene, "AirSungai.png", {1878, 334});
    ikanB = addPicture(layerScene, "Ikan.png", {1412, 320});
    bgDepan = addPicture(layerScene, "BGDepan.png", centre);
    kursi = addPicture(layerScene, "Kursi.png", {507, 273});
    anakCowok = addSkeleton(layerScene, "LaguC1AirMengalirAnakCowok", {695, 330});
    anakCewek = addSkeleton(layerScene, "LaguC1AirMengalirAnakCewek", {330, 315});
    tongSampahA = addPicture(layerScene, "TongSampah.png", {107, 206});
    tongSampahB = addPicture(layerScene, "TongSampah.png", {920, 206});
    foreground = addPicture(layerScene, "Foreground.png", centre);
}

void SceneLaguC1AirMengalir::statAwal()
{
    pohonA->setRotation(5);
    rumputPohonA->setRotation(5);
    pohonB->setScale(1.1);
    pohonB->setFlipped(true);
    // Anchored at the foot, the trees grow upwards when they pulse.
    GlobalVar::setAnchor(pohonA, {0.5, 0});
    GlobalVar::setAnchor(pohonB, {0.5, 0});

    frame2CacingB->setRotation(90);
    frame2TulangIkan->setScale({-1, 1});
    drainSoil();
    GlobalVar::setAnchor(frame2Air2B, {0.5, 1}); // Flat as it is, it stays put, and will grow down from there.
}

// Runs at the start and again before water pours in. A vertical scale of 0 keeps the full width of
// `frame2Air2B`, so only its height has to grow in `descendIntoSoil`.
void SceneLaguC1AirMengalir::drainSoil()
{
    frame2Air2A->setVisible(false);
    frame2Air2B->setVisible(false);
    frame2Air2B->setScale({1, 0});
}

// The choreography

void SceneLaguC1AirMengalir::startSpine()
{
    bothPlay("Animasi2", 1.4);
    awan1->run(drift(80, 2, 2.3));
    awan2->run(drift(-80, 2.2, 2.5));
    awan3->run(drift(-80, 2.5, 2.1));
    foreground->run(foregroundPulse());
    scrollBand(airSungaiA, airSungaiB, 10, {-1366, 0});
}

// The numbers are those of `anim(n)` in the score; a number without a case does nothing. Steps 4
// and 6 are one scene with the children's parts swapped and the zoom mirrored.
void SceneLaguC1AirMengalir::playAnim(int step)
{
    switch (step) {
    case 1:
        return bothPlay("Animasi5", 1.3);
    case 2:
        return verseBegins();
    case 3:
        return verseGoesOn();
    case 4:
        return tidiesUp(anakCowok, anakCewek, {-250, 100});
    case 5:
        return bothPlay("Animasi6");
    case 6:
        return tidiesUp(anakCewek, anakCowok, {250, 100});
    case 7:
        return oneFishSwimsBy();
    case 8:
        return waterPoursIn();
    case 9:
        return descendIntoSoil();
    case 10:
        return plantsStandStill();
    case 11:
        return childrenWatchTheFish();
    case 12:
        return finale();
    default:
        return;
    }
}

// Every verse starts by the river.
void SceneLaguC1AirMengalir::verseBegins()
{
    layerScene->setVisible(true);
    bothPlay("Animasi3");
    // Must come before the phase changes below: the trees read `riverPhase`, and would otherwise
    // bob in the first verse instead of pulsing.
    treesKeepTime();
    if (riverPhase == RiverPhase::introduction) {
        riverPhase = RiverPhase::singing;
        foreground->stopAllActions();
        foreground->run(forever(thereAndBack(2, {0, -10})));
    }
}

void SceneLaguC1AirMengalir::verseGoesOn()
{
    bothPlay("Animasi4");
    treesKeepTime();
}

void SceneLaguC1AirMengalir::oneFishSwimsBy()
{
    bothPlay("Animasi5", 1.3);
    // Two stretches of 6 seconds and 0.1 for the return: sent off at 173.0, the fish is back at
    // 185.1, before step 11 needs it at 193.4.
    ikanA->run(swim(thereAndBack(0.6, {0, 12}), 6, 30));
}

// The river gives way to a section of the ground, and water runs into it from the left.
void SceneLaguC1AirMengalir::waterPoursIn()
{
    layerScene->setVisible(false);
    frame2LangitA->setPosition(GlobalVar::at(centre));
    frame2LangitB->setPosition(GlobalVar::at({-854, 384}));
    scrollBand(frame2LangitA, frame2LangitB, 15, {1366, 0});
    drainSoil();
    // The turns end with the flow: 2.5 + 0.75 + 0.75 + 1 = 5 seconds. Step 9 arrives at that
    // moment, at 126.8 after 121.8.
    frame2AirA->run(together(moveBy(5, {1220, -150}), scaleTo(5, {1.15, 1.6}),
                             after(2.5, rotateBy(0.75, 20), rotateBy(0.75, 20), rotateBy(1, 20))));
    frame2AirB->run(zoomTo(3.5, 1.2, {720, -50}));
    // In the introduction the pulse from `startSpine` would still be running, so it is restarted
    // only once a verse has replaced it. The phase stays at `singing`, so the next verse leaves
    // this pulse alone, and it lasts until `plantsStandStill`.
    if (riverPhase == RiverPhase::singing) {
        foreground->stopAllActions();
        foreground->run(foregroundPulse());
    }
}

// The view follows the water down by one window.
void SceneLaguC1AirMengalir::descendIntoSoil()
{
    // The scroll has to stop before the shared move starts, as stopping it afterwards would cancel
    // that move too.
    frame2LangitA->stopAllActions();
    frame2LangitB->stopAllActions();
    frame2Air2A->setVisible(true);
    frame2Air2B->setVisible(true);
    frame2AirB->setVisible(false);
    frame2AirA->setVisible(false);
    runOnEach({frame2LangitA, frame2LangitB, frame2BG1, frame2BG2, frame2AirA, frame2AirB, frame2Air2A, frame2Air2B},
              moveBy(8, {0, 768}));
    // The growth outlasts the descent by 4 seconds, so the water keeps sinking after the view has
    // come to rest. It ends at 138.8, just before the river returns at 139.6.
    frame2Air2B->run(scaleTo(12, 1));
}

void SceneLaguC1AirMengalir::plantsStandStill()
{
    foreground->stopAllActions();
    bothPlay("Animasi5", 1.3);
}

void SceneLaguC1AirMengalir::childrenWatchTheFish()
{
    bothPlay("Animasi6");
    bothFishSwimBy();
    // Six seconds is one stretch of `ikanB`, so the children jump when it is halfway across, at x
    // 512.
    bothJumpAfter(6);
}

void SceneLaguC1AirMengalir::finale()
{
    bothPlay("Animasi3");
    bothJumpAfter(10);
}

void SceneLaguC1AirMengalir::bothPlay(std::string_view animation, double timeScale)
{
    play(anakCowok, animation, timeScale);
    play(anakCewek, animation, timeScale);
}

void SceneLaguC1AirMengalir::bothJumpAfter(double seconds)
{
    runOnEach({anakCowok, anakCewek}, after(seconds, hop(0.6, 25)));
}

void SceneLaguC1AirMengalir::treesKeepTime()
{
    const bool pulsing = riverPhase == RiverPhase::introduction;
    const Action bob = thereAndBack(0.8, {0, 5});
    // One tree moves and then rests while the other rests first, which sets them 0.4 seconds
    // apart.
    pohonA->run(repeat(6, pulsing ? pulse(0.8, 1.05) : bob, delay(0.4)));
    // The last 1.1 matches the scale that `statAwal` gives `pohonB`; change the two together.
    pohonB->run(repeat(6, delay(0.4), pulsing ? pulse(0.8, 1.15, 1.1) : bob));
}

// The view closes in on one child, who takes litter to the bin while the other dances.
void SceneLaguC1AirMengalir::tidiesUp(Skeleton* child, Skeleton* other, Vec2 zoomShift)
{
    play(child, "Animasi7");
    play(other, "Animasi5", 1.3);
    // The zoom takes the whole layer, so its shift goes against the child's side: the one at x 695
    // gets -250 and the one at 330 gets 250, which brings either nearer the middle.
    layerScene->run(zoomFor(1, 1.4, zoomShift, 8));
}

// One fish leaps and dives; the other follows at its ease.
void SceneLaguC1AirMengalir::bothFishSwimBy()
{
    ikanB->run(swim(sequence(hop(0.6, 30), hop(0.6, -30)), 6, -30));
    ikanA->run(swim(thereAndBack(0.7, {0, 12}), 7, 30));
}

} // namespace sonarin
