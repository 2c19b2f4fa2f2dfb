/*
 * Plays a sea voyage in `layerScene` over a calendar that sits on the scene itself and comes into
 * view when that layer is hidden. The score starts the endless motions at second 1 and then calls
 * `playAnim`, whose steps change animations, run actions or swap the two views. The layer's tag
 * records the leg of the voyage: `crewDances` sets the second, and `monthsPass` turns the second
 * into the last. Some steps read that tag and act differently on each leg, so their order in the
 * score matters.
 */
#include "scenes/songs/d/SceneLaguD3MarilahBerlayar.h"

#include "engine/scene/Sprite.h"
#include "scenes/songs/Motions.h"
#include "services/GlobalVar.h"
#include "skeleton/Skeleton.h"

#include <fmt/core.h>

namespace sonarin {
// clang-format off
const SongScore SceneLaguD3MarilahBerlayar::score{
    .name = "SceneLaguD3MarilahBerlayar",
    .number = 12,
    .lines = {
        {.picture = 1, .wipe = {upTo(70, 2), upTo(100, 1.3)}, .hold = 0.2, .fadeOut = 0.2},
        {.picture = 2, .wipe = {upTo(60, 1.7), upTo(100, 1.6)}, .hold = 0.2, .fadeOut = 0.2},
        {.picture = 3, .wipe = {upTo(50, 1.3), upTo(80, 1.2), upTo(100, 1.3)}, .hold = 0.5, .fadeOut = 0.2},
        {.picture = 4, .wipe = {upTo(55, 1.6), rest(0.2), upTo(100, 1.8)}, .hold = 0.2, .fadeOut = 0.2},
        {.picture = 5, .wipe = {upTo(70, 1.6), upTo(100, 1.7)}, .hold = 0.2, .fadeOut = 0.2},
        {.picture = 6, .wipe = {upTo(45, 1.6), rest(0.2), upTo(100, 1.8)}, .hold = 0.2, .fadeOut = 0.2},
        {.picture = 7, .wipe = {upTo(30, 1), upTo(55, 0.8), upTo(100, 2.2)}, .hold = 0.5, .fadeOut = 0.4},
        {.picture = 8, .wipe = {upTo(30, 1), upTo(55, 0.8), upTo(100, 2.2)}, .hold = 1, .fadeOut = 0.4},
    },
    .timeline = {
        {1, step(&SongScene::startSpine)},

        {21.8, anim(1)}, {21.8, line(1)},
        {25.8, line(2)},
        {29.8, anim(2)}, {29.8, line(1)},
        {33.8, anim(3)}, {33.8, line(3)},
        {39.8, anim(4)}, {39.8, line(4)},
        {43.8, line(5)},
        {47.8, anim(1)}, {47.8, line(6)},
        {51.8, anim(5)}, {51.8, line(7)},
        {56.8, anim(6)},

        {77.8, anim(1)}, {77.8, line(1)},
        {81.8, line(2)},
        {85.8, anim(2)}, {85.8, line(1)},
        {89.8, anim(3)}, {89.8, line(3)},
        {95.8, anim(4)}, {95.8, line(4)},
        {99.8, line(5)},
        {103.8, anim(1)}, {103.8, line(6)},
        {107.8, anim(5)}, {107.8, line(7)},

        {113.8, anim(4)}, {113.8, line(4)},
        {117.8, line(5)},
        {121.8, anim(1)}, {121.8, line(6)},
        {125.8, anim(5)}, {125.8, line(8)},
        {130.8, anim(7)},
    },
    .end = 143.3,
};
// clang-format on

namespace {

// Serves both as the gap between a band's two copies and as the distance it scrolls; the two have
// to be equal for the picture to close up again.
constexpr Vec2 bandStride{1366, 0};
// `gullsCross` puts the gulls back here before a flight, wherever the last one ended. A flight of
// 2000 to the left takes them from x 1506 to -494.
constexpr Vec2 gullsStart{1506, 330};

/// One of the three waves that lift the ship in turn, and how far it swings the anchor.
Action swell(double seconds, double swingSeconds, double degrees)
{
    // The anchor swings out and back within one hop: for 0.75 seconds it turns -10 degrees in
    // 0.275 and 10 back in the remaining 0.475. The turns cancel out, so it does not creep round
    // when repeated. `swingSeconds` has to stay below `seconds`.
    return together(hop(seconds, 5),
                    sequence(rotateBy(swingSeconds, -degrees), rotateBy(seconds - swingSeconds, degrees)));
}

} // namespace

// The stage

void SceneLaguD3MarilahBerlayar::buildStage()
{
    addCalendar();

    layerScene = addLayer(this);
    layerScene->setTag(firstLeg);
    addSeascape();
    addShip();
    addNearWater();
    burung = addCharacter("Burung", gullsStart);
    burung->switchTo("AnimasiBurung");
}

void SceneLaguD3MarilahBerlayar::addCalendar()
{
    bgKalender = {addPicture(this, "BGKalender.png", centre), addPicture(this, "BGKalender.png", {512, 1152})};
    tempatKalender = addPicture(this, "TempatKalender.png", {510, 415});
    // Later pages are drawn over earlier ones, so the highest number is on top and has to be torn
    // off first. A shadow is added just before its page and so lies under it.
    for (int i = 0; i < months; ++i) {
        kalenderBayangan[i] = addPicture(this, "KalenderBayangan.png", {512, 362});
        kalender[i] = addPicture(this, fmt::format("Kalender{}.png", i + 1), {512, 364});
        GlobalVar::setAnchor(kalender[i], {0.1, 0.9});
    }
}

void SceneLaguD3MarilahBerlayar::addSeascape()
{
    langit = addPicture(layerScene, "Frame1Langit.png", centre);
    matahari = addCharacter("Matahari", {210, 633});
    matahari->switchTo("animation");
    awan1 = addPicture(layerScene, "Awan1.png", {972, 553});
    awan2 = addPicture(layerScene, "Awan2.png", {157, 513});
    pulau = addBand("Frame1Pulau.png", 435);
    laut = addBand("Frame1Laut.png", 204);
}

void SceneLaguD3MarilahBerlayar::addShip()
{
    // The crew is added between the upper and the lower part of the ship, so the lower part covers
    // them where they overlap.
    kapalAtas = addPicture(layerScene, "KapalAtas.png", {582, 450});
    cewek = addCharacter("Cewek", {530, 332});
    cowok = addCharacter("Cowok", {759, 312});
    kapten = addCharacter("Kapten", {325, 412});
    bendera = addCharacter("Bendera", {203, 476});
    bendera->switchTo("Animasi");
    kapalBawah = addPicture(layerScene, "KapalBawah.png", {538, 362});
    kapalJangkar = addPicture(layerScene, "KapalJangkar.png", {280, 348});
    riakAir = addCharacter("RiakAir", {839, 263}, 0.8);
}

void SceneLaguD3MarilahBerlayar::addNearWater()
{
    airDepanKapal = addBand("AirDepanKapal.png", 150);
    lumba = addCharacter("Lumba", {333, 88}, 0.8);
    lumbaPenutup = addPicture(layerScene, "Lumba2Penutup.png", {512, 50});
}

SceneLaguD3MarilahBerlayar::Band SceneLaguD3MarilahBerlayar::addBand(std::string_view picture, double y) const
{
    const Vec2 first{centre.x, y};
    // The second copy is one stride to the left, at 512 - 1366 = -854, because the bands scroll to
    // the right.
    return {addPicture(layerScene, picture, first), addPicture(layerScene, picture, first - bandStride)};
}

Skeleton* SceneLaguD3MarilahBerlayar::addCharacter(std::string_view name, Vec2 position, double scale, int z) const
{
    // The scene's own name is the prefix: "Kapten" becomes "SceneLaguD3MarilahBerlayarKapten".
    return addSkeleton(layerScene, fmt::format("{}{}", score.name, name), position, scale, z);
}

// `shipSailsAway` lists the same eight parts by hand, so a new part belongs in both places, or it
// would sail in and not out.
std::array<Node*, 8> SceneLaguD3MarilahBerlayar::shipParts() const
{
    return {kapalAtas, kapalBawah, kapalJangkar, cewek, cowok, kapten, bendera, riakAir};
}

// Seen from close by, the ship sails in from the right with only the girl on deck.
void SceneLaguD3MarilahBerlayar::statAwal()
{
    for (Sprite* islands : pulau)
        islands->setScale({1.01, 1});
    // The captain and the boy are on board from the start, but unseen until `crewGreets` or
    // `crewDances` fades them in.
    kapten->setOpacity(0);
    cowok->setOpacity(0);
    layerScene->setScale(1.3);
    for (Node* part : shipParts()) {
        // Set 800 aside and then moved 800 back over 8 seconds, a part ends where the stage put
        // it.
        part->move({800, 0});
        part->run(moveBy(8, {-800, 0}));
    }
    GlobalVar::setAnchor(kapalJangkar, {0.5, 0.9});
    scrollBand(bgKalender[0], bgKalender[1], 8, {0, -768});
}

// The endless motions

void SceneLaguD3MarilahBerlayar::startSpine()
{
    riakAir->switchTo("animation");
    cewek->switchTo("Animasi1");

    scrollBand(pulau[0], pulau[1], 60, bandStride);
    scrollBand(laut[0], laut[1], 35, bandStride);
    // Eleven pairs of one-second hops last 22 seconds, as long as the move, so both end together
    // when the band starts over.
    const Action rolling = together(moveBy(22, bandStride), repeat(11, hop(1, 4), hop(1, -4)));
    scrollBand(airDepanKapal[0], airDepanKapal[1], rolling, bandStride);

    shipRidesTheWaves();
    awan1->run(forever(pulse(3, 1.1)));
    awan2->run(forever(pulse(3.5, 1.1)));
}

void SceneLaguD3MarilahBerlayar::shipRidesTheWaves()
{
    // These hops have the lengths and the height of the anchor's three swells below, 2.75 seconds
    // a round, which keeps ship, crew and anchor rising as one. `riakAir` is left out and stays
    // level on the water.
    const Action bob = forever(hop(0.75, 5), hop(0.9, 5), hop(1.1, 5));
    runOnEach({kapalBawah, kapalAtas, bendera}, bob);
    kapalJangkar->run(forever(swell(0.75, 0.275, 10), swell(0.9, 0.35, 8), swell(1.1, 0.45, 6)));
    runOnEach({cewek, cowok, kapten}, bob);
}

// The steps

void SceneLaguD3MarilahBerlayar::playAnim(int step)
{
    switch (step) {
    case 1:
        return voyageGoesOn();
    case 2:
        return crewWatchesTheGulls();
    case 3:
        return cewek->switchTo("Animasi3");
    case 4:
        return monthsPass();
    case 5:
        return crewGreets();
    case 6:
        return crewDances();
    case 7:
        return shipSailsAway();
    default:
        return;
    }
}

void SceneLaguD3MarilahBerlayar::voyageGoesOn()
{
    layerScene->run(scaleTo(1, 1));
    layerScene->setVisible(true);
    cewek->switchTo("Animasi1");

    // On the first leg neither branch applies. On the second the sun moves from x 210 to 760; the
    // score comes here once on that leg, as `monthsPass` then changes the tag.
    if (layerScene->tag() == secondLeg) {
        playLumba();
        matahari->run(moveBy(8, {550, 0}));
    } else if (layerScene->tag() == lastLeg) {
        run(repeat(2, call([this] { playLumba(); }), delay(3)));
    }
}

void SceneLaguD3MarilahBerlayar::crewWatchesTheGulls()
{
    gullsCross(moveBy(8, {-2000, 0}));
    cewek->switchTo("Animasi2");
    // On the first leg the boy and the captain have not been faded in yet, so only the girl
    // reacts.
    if (layerScene->tag() != firstLeg) {
        cowok->switchTo("Animasi3");
        kapten->switchTo("Animasi3");
    }
}

// The voyage makes way for the calendar, which loses four pages on each leg.
void SceneLaguD3MarilahBerlayar::monthsPass()
{
    layerScene->setVisible(false);
    const int leg = layerScene->tag();
    // The leg decides where the tearing resumes. With `months` at 12, the three legs take pages 12
    // to 9, 8 to 5 and 4 to 1.
    int page = leg == firstLeg ? months : leg == secondLeg ? months - 4 : months - 8;
    if (leg == secondLeg)
        layerScene->setTag(lastLeg);
    // The pages start 1.7 seconds apart and fall for 2, so the next one sets off 0.3 seconds
    // before the previous one is down.
    for (const double wait : {1.0, 2.7, 4.4, 6.1})
        tearOff(page--, wait);
}

// The boy and the captain come on deck, and the view closes in for a while.
void SceneLaguD3MarilahBerlayar::crewGreets()
{
    for (Skeleton* sailor : {cowok, kapten}) {
        sailor->run(fadeIn(0.5));
        sailor->switchTo("Animasi2");
    }
    cewek->switchTo("Animasi3");
    layerScene->run(zoomFor(1, 1.2, 3));
}

void SceneLaguD3MarilahBerlayar::crewDances()
{
    // Starts the second leg. From here on step 1 moves the sun, step 2 includes the whole crew and
    // step 4 goes on with the next four pages.
    layerScene->setTag(secondLeg);
    for (Skeleton* sailor : {cowok, kapten}) {
        sailor->run(fadeIn(0.5));
        sailor->switchTo("Animasi3");
    }
    cewek->switchTo("Animasi4");
    gullsCross(moveBy(8, {-2000, 0}));
    playLumba();
}

// The ship dips and leaves to the left. A cloud drifts after it, and the gulls see it off and come back.
void SceneLaguD3MarilahBerlayar::shipSailsAway()
{
    playLumba();
    runOnEach({riakAir, bendera, kapalBawah, kapalAtas, kapalJangkar, cewek, cowok, kapten},
              sequence(thereAndBack(2, {0, -20}), moveBy(8.5, {-1200, 0})));
    awan1->run(sequence(thereAndBack(3.5, {0, -50}), moveBy(7, {-800, 0})));
    gullsCross(sequence(moveBy(6.5, {-2000, 0}), scaleTo(0.1, {-1, 1}), moveBy(6.5, {2000, 0})));
}

void SceneLaguD3MarilahBerlayar::gullsCross(Action flight)
{
    burung->run(sequence(place(GlobalVar::at(gullsStart)), std::move(flight)));
}

// The dolphin leaps out of one ripple and dives into another, with a splash at each.
void SceneLaguD3MarilahBerlayar::playLumba()
{
    // The dolphin is one lasting skeleton, so what an earlier leap left on it is cleared first.
    // The ripples and the splash are made anew for each leap and remove themselves.
    lumba->clearTracks();
    lumba->setSlotsToSetupPose();
    lumba->setTimeScale(1.4);
    lumba->addAnimation(0, "animation", false);

    addRipple({333, 200}, 0.6,
              sequence(together(fadeIn(0.2), scaleTo(0.4, 0.8)), together(scaleTo(0.4, 1), fadeOut(0.2))));
    addRipple({733, 200}, 0.3,
              after(0.9, together(fadeIn(0.2), scaleTo(0.4, 0.5)), together(scaleTo(0.5, 0.7), fadeOut(0.2))));

    Skeleton* splash = addCharacter("CipratanAir", {333, 140}, 1, 1);
    for (int i = 0; i < 4; ++i)
        splash->addAnimation(0, "animation", false);
    // The splash is seen for 0.5 seconds, moves unseen from x 333 to 733, where the second ripple
    // starts at 0.9, shows again at 1.0 and is gone at 1.5.
    splash->run(after(0.5, hide(), moveBy(0.5, {400, 0}), show(), delay(0.5), removeSelf()));
}

void SceneLaguD3MarilahBerlayar::addRipple(Vec2 position, double scale, Action spreading)
{
    // The picture starts unseen, so `spreading` has to fade it in.
    Sprite* ripple = addUnseenPicture(layerScene, "LumbaRiak.png", position);
    ripple->setScale(scale);
    ripple->run(sequence(std::move(spreading), removeSelf()));
}

// The page swings about its top left corner as it falls, and its shadow falls faster.
void SceneLaguD3MarilahBerlayar::tearOff(int page, double wait)
{
    // `page` counts from 1 and the arrays from 0, so it has to lie between 1 and `months`.
    kalender[page - 1]->run(after(wait, together(rotateBy(1, 20), moveBy(2, {-30, -550}))));
    kalenderBayangan[page - 1]->run(after(
        wait, together(rotateBy(1, 30), moveBy(2, {-100, -700}), sequence(scaleTo(0.4, 1.07), scaleTo(1.5, 0.7)))));
}

// Touches

// The calendar answers even while the voyage covers it.
bool SceneLaguD3MarilahBerlayar::onTouchBegan(Vec2 point)
{
    if (tempatKalender->boundingBox().contains(toLocal(point))) {
        tempatKalender->setOpacity(250);
        playKalender();
    }
    // The base class gets the touch whether or not the calendar was hit, and its answer is the one
    // returned.
    return SongScene::onTouchBegan(point);
}

void SceneLaguD3MarilahBerlayar::onTouchEnded(Vec2 /*point*/)
{
    tempatKalender->setOpacity(255);
}

} // namespace sonarin
