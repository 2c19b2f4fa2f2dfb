/*
 * Plays a day in a garden: morning, afternoon, night and morning again, around two singing
 * children. The score's cues call playAnim, which hands each step to a method that starts actions
 * on the pictures. Choruses repeat the same step numbers, so a phase, kept as the tag of
 * layerScene, decides what a repeated step adds. Most moves are relative and build on where
 * earlier steps left a picture, so changing one offset or the order of the cues shifts what
 * follows.
 */
#include "scenes/songs/a/SceneLaguA1KuButuhKauDanDia.h"

#include "engine/scene/Sprite.h"
#include "scenes/songs/Motions.h"
#include "services/GlobalVar.h"
#include "skeleton/Skeleton.h"

namespace sonarin {

// clang-format off
const SongScore SceneLaguA1KuButuhKauDanDia::score{
    .name = "SceneLaguA1KuButuhKauDanDia",
    .number = 1,
    .lines = {
        {.picture = 1, .wipe = {upTo(100, 3.5)}, .hold = 0.2, .fadeOut = 0.25},
        {.picture = 2, .wipe = {upTo(100, 3.2)}, .hold = 0.2, .fadeOut = 0.25},
        {.picture = 3, .wipe = {upTo(22, 1.3), rest(0.2), upTo(58, 2.0), rest(0.4), upTo(80, 1.3), upTo(100, 2.0)},
         .hold = 0.3, .fadeOut = 0.3},
        {.picture = 4, .wipe = {upTo(48, 2.9), rest(0.4), upTo(70, 2.0), upTo(100, 1.5)}, .hold = 0.5, .fadeOut = 0.35},
        {.picture = 5, .wipe = {upTo(65, 3.0), rest(0.15), upTo(93, 1.0), upTo(100, 1.0)}, .hold = 0.5, .fadeOut = 0.3},
        {.picture = 6, .wipe = {upTo(63, 3.0), rest(0.15), upTo(92, 1.0), upTo(100, 1.0)}, .hold = 0.5, .fadeOut = 0.3},
        {.picture = 7, .wipe = {upTo(65, 1.3), upTo(100, 0.8)}, .hold = 0.5, .fadeOut = 0.3},
    },
    .timeline = {
        {4.0, anim(1)},
        {22.0, anim(2)}, {22.0, line(1)},
        {26.2, line(2)},
        {30.0, anim(3)}, {30.0, line(3)},
        {38.5, anim(2)}, {38.5, line(1)},
        {42.7, line(2)},
        {46.5, anim(3)}, {46.5, line(3)},
        {56.8, anim(5)}, {57.0, line(4)},
        {65.0, anim(7)}, {65.0, line(5)},
        {73.3, anim(5)}, {73.3, line(4)},
        {81.2, anim(7)}, {81.2, line(6)},
        {89.1, anim(1)},
        {93.9, anim(4)},
        {113.9, anim(2)}, {113.9, line(1)},
        {118.1, line(2)},
        {121.9, anim(3)}, {121.9, line(3)},
        {132.4, anim(6)}, {132.4, line(4)},
        {140.4, anim(7)}, {140.4, line(5)},
        {148.7, anim(6)}, {148.7, line(4)},
        {156.6, anim(8)}, {156.6, line(6)},
        {164.9, anim(5)}, {164.9, line(4)},
        {172.9, anim(7)}, {172.9, line(5)},
        {181.2, anim(5)}, {181.2, line(4)},
        {189.1, anim(8)}, {189.1, line(6)},
        {196.3, anim(9)}, {196.3, line(7)},
    },
    .end = 202.3,
};
// clang-format on

SceneLaguA1KuButuhKauDanDia::SceneLaguA1KuButuhKauDanDia()
    : SongScene(score, {.startStateAfterTitle = true,
                        .ambience = SongVariants::Ambience::secondAfterMusic,
                        .interstitialAfterSilence = true,
                        .interstitialOnReplay = true})
{
}

// The stage

void SceneLaguA1KuButuhKauDanDia::buildStage()
{
    layerScene = addLayer(this);
    // Needs layerScene, whose tag holds the phase.
    setPhase(Phase::morning);
    addVillageAndSky();
    addGarden();
    burung = addSkeleton(layerScene, "SceneLaguA1KuButuhKauDanDiaBurung", {10, 466});
    anakCowok = addSkeleton(layerScene, "SceneLaguA1KuButuhKauDanDiaAnakCowok", {318, 139});
    anakCewek = addSkeleton(layerScene, "SceneLaguA1KuButuhKauDanDiaAnakCewek", {607, 139});
}

// The morning lies over the afternoon, and that over the night.
void SceneLaguA1KuButuhKauDanDia::addVillageAndSky()
{
    constexpr Vec2 starPlaces[] = {{102, 677}, {187, 691}, {232, 711}, {349, 690}, {386, 646}, {528, 681},
                                   {636, 557}, {711, 714}, {759, 663}, {895, 701}, {939, 654}, {956, 714}};

    // Pictures with the same z draw in the order they are added. Fading the upper one therefore
    // reveals the next time of day beneath it, and the clouds added between sky and buildings pass
    // behind the buildings.
    bgMalam = addPicture(layerScene, "Frame1BGMalam.png", centre);
    bgSore = addPicture(layerScene, "Frame1BGSore.png", centre);
    bgPagi = addPicture(layerScene, "Frame1BGPagi.png", centre);
    awan2 = addPicture(layerScene, "Awan2.png", {708, 617});
    awan3 = addPicture(layerScene, "Awan3.png", {830, 680});
    gedungMalam = addPicture(layerScene, "GedungMalam.png", centre);
    gedungSore = addPicture(layerScene, "GedungSore.png", centre);
    gedungPagi = addPicture(layerScene, "GedungPagi.png", centre);
    awan1 = addPicture(layerScene, "Awan1.png", {444, 607});
    matahariSinar = addPicture(layerScene, "MatahariSinar.png", {629, 677.5});
    matahari = addPicture(layerScene, "Matahari.png", {629, 677});
    // There are twelve places, so `bintang` must not hold more stars than that.
    for (std::size_t i = 0; i < bintang.size(); ++i) {
        bintang[i] = addPicture(layerScene, "Bintang.png", starPlaces[i]);
        // Gives scales from 0.3 to 1.
        bintang[i]->setScale(GlobalVar::getRandom(3, 10) * 0.1);
    }
    bulan = addPicture(layerScene, "Bulan.png", {629, 677});
}

// Each animal is followed by what it hides behind.
void SceneLaguA1KuButuhKauDanDia::addGarden()
{
    frameDepan = addPicture(layerScene, "Frame1Depan.png", centre);

    tikusTanah = addPicture(layerScene, "TikusTanah.png", {462, 225});
    tanahTikus = addPicture(layerScene, "TanahTikus.png", {458, 185});

    bayanganRumahAnjing = addPicture(layerScene, "BayanganRumahAnjing.png", {915, 229});
    bgBelakangAnjing = addPicture(layerScene, "BGBelakangAnjing.png", {897.94, 318.1});
    anjingBadan = addPicture(layerScene, "AnjingBadan.png", {853, 268});
    anjingKepala = addPicture(layerScene, "AnjingKepala.png", {805, 305});
    rumahAnjing = addPicture(layerScene, "RumahAnjing.png", {928, 345});

    kelinci = addPicture(layerScene, "Kelinci.png", {950, 235});
    kelinci->setRotation(-10);
    rumputKelinci = addPicture(layerScene, "RumputKelinci.png", {945, -4});

    tupai = addPicture(layerScene, "Tupai.png", {60, 205});
    tupai->setRotation(10);
    rumputTupai = addPicture(layerScene, "RumputTupai.png", {75, -12});
}

// The animals hide, and all that belongs in the sky waits outside the window.
void SceneLaguA1KuButuhKauDanDia::statAwal()
{
    // These offsets are taken back by later steps: animalsPopUp raises the two by 100,
    // afternoonComes brings the dog 100 to the left, and sunRises lowers the sun by 200.
    for (Sprite* animal : {kelinci, tupai})
        animal->move({0, -100});
    for (Sprite* dog : {anjingBadan, anjingKepala})
        dog->move({100, 0});
    // A flight of -1600 from here ends 234 left of where the bird was built.
    burung->move({1366, 0});
    for (Sprite* sun : {matahari, matahariSinar})
        sun->move({0, 200});
    tikusTanah->move({0, -30});
    bulan->move({80, 200});
    for (Sprite* star : bintang) {
        star->setOpacity(0);
        // The stars turn from the start, half a turn in 2 to 2.5 s, though they stay transparent
        // until starsComeOut.
        star->run(forever(rotateBy(GlobalVar::getRandom(20, 25) * 0.1, 180)));
    }
    // With the anchor at the bottom middle, the rocking in startSpine turns the animals about
    // their feet.
    for (Sprite* animal : {kelinci, tupai})
        GlobalVar::setAnchor(animal, {0.5, 0});
}

// The characters freeze, but the sky and the animals go on behind the replay panel.
void SceneLaguA1KuButuhKauDanDia::songEnd()
{
    // This must come before SongScene::songEnd, which runs the delayed unfreeze on this same node;
    // stopping the actions afterwards would cancel it and leave replay refused.
    stopAllActions();
    layerScene->stopAllActions();
    for (Skeleton* character : {anakCewek, anakCowok, burung})
        character->clearTracks();
    SongScene::songEnd();
}

SceneLaguA1KuButuhKauDanDia::Phase SceneLaguA1KuButuhKauDanDia::phase() const
{
    // The timeline takes the phase from morning to afternoon (step 4), dogWagged (step 3), night
    // (step 6), starsOut (step 7) and birdCrossed (step 8).
    return static_cast<Phase>(layerScene->tag());
}

void SceneLaguA1KuButuhKauDanDia::setPhase(Phase phase)
{
    layerScene->setTag(static_cast<int>(phase));
}

// The choreography

void SceneLaguA1KuButuhKauDanDia::startSpine()
{
    childrenPlay("Animasi1", "Animasi1");
    burung->switchTo("animation");
    kelinci->run(forever(rock(1, 5)));
    tupai->run(forever(rock(1, -5)));
    sunRises();
    // The clouds take 5.6, 7.6 and 6.8 s for a round trip, so they don't swing in step.
    awan1->run(forever(thereAndBack(2.8, {-80, 0})));
    awan2->run(forever(thereAndBack(3.8, {80, 0})));
    awan3->run(forever(thereAndBack(3.4, {-80, 0})));
    bulan->run(forever(together(rock(2, -30), pulse(2, 1.15))));
}

void SceneLaguA1KuButuhKauDanDia::playAnim(int step)
{
    switch (step) {
    case 1:
        return childrenPlay("Animasi2", "Animasi4", 0.9);
    case 2:
        return animalsPopUp();
    case 3:
        return animalsHopAndHide();
    case 4:
        return afternoonComes();
    case 5:
        return moleBobsSlowly();
    case 6:
        return moleBobsQuickly();
    case 7:
        return chorusGoesOn();
    case 8:
        return chorusEnds();
    case 9:
        return morningComes();
    default:
        return;
    }
}

// The rabbit and the squirrel pop out of the grass; the mole peeks; the dog, once it is out, nods.
void SceneLaguA1KuButuhKauDanDia::animalsPopUp()
{
    childrenPlay("Animasi5", "Animasi5");
    // The rabbit follows the squirrel by 0.3 s.
    kelinci->run(after(0.3, backOut(moveBy(1, {0, 100}))));
    tupai->run(backOut(moveBy(1, {0, 100})));
    tikusTanah->run(after(2, hop(0.5, 30)));
    // Five nods of 1.6 s last 8 s, from the cue at 113.9 to the next step at 121.9.
    if (phase() == Phase::afternoon)
        anjingKepala->run(repeat(5, thereAndBack(0.8, {0, -10})));
}

// The dog, once it is out, wags along.
void SceneLaguA1KuButuhKauDanDia::animalsHopAndHide()
{
    childrenPlay("Animasi1", "Animasi1");
    // With half-second hops this takes 3 x 1.5 + 3 + 1 = 8.5 s, so from the cue at 30.0 the
    // animals are down again at 38.5, just when animalsPopUp raises them. The last move undoes
    // that step's 100, so steps 2 and 3 have to alternate.
    runOnEach({kelinci, tupai}, sequence(repeat(3, hop(0.5, 25), delay(1)), delay(3), sineOut(moveBy(1, {0, -100}))));
    if (phase() != Phase::afternoon)
        return;
    // Leaving the afternoon phase makes the dog wag just once, and tells the next quick mole step
    // to bring the night.
    setPhase(Phase::dogWagged);
    runOnEach({anjingKepala, anjingBadan}, repeat(6, thereAndBack(0.8, {-10, 0})));
}

// The light turns golden, the sun sinks, and the dog comes out of its kennel.
void SceneLaguA1KuButuhKauDanDia::afternoonComes()
{
    setPhase(Phase::afternoon);
    childrenPlay("Animasi3", "Animasi2", 0.8);
    // The fade ends 20 s after the cue, at 113.9, when the next step begins. The dog is out by
    // then too, after 18 + 2 s, ready for the nodding in animalsPopUp.
    runOnEach({bgPagi, gedungPagi}, after(5, fadeOut(15)));
    runOnEach({matahari, matahariSinar}, after(13, moveBy(8, {90, -80})));
    runOnEach({anjingBadan, anjingKepala}, after(18, moveBy(2, {-100, 0})));
}

void SceneLaguA1KuButuhKauDanDia::moleBobsSlowly()
{
    childrenPlay("Animasii6", "Animasii6");
    // Seven bobs of 2 s and 2.7 s around them keep the mole busy for 16.7 s, well into the chorus
    // step that follows and zooms out.
    zoomInOnMole(7, 1);
    if (phase() == Phase::morning)
        sunSways();
}

void SceneLaguA1KuButuhKauDanDia::moleBobsQuickly()
{
    childrenPlay("Animasii7", "Animasii7");
    zoomInOnMole(9, 0.7);
    // True at the cue at 132.4; the quick step at 148.7 finds starsOut, so night falls once.
    if (phase() == Phase::dogWagged)
        nightFalls();
}

void SceneLaguA1KuButuhKauDanDia::chorusGoesOn()
{
    zoomOut();
    // The first chorus of the night brings the stars. The one at 172.9 comes after the bird has
    // crossed and sends it back; in earlier phases the step just zooms out.
    if (phase() == Phase::night)
        starsComeOut();
    else if (phase() == Phase::birdCrossed)
        birdFliesBack();
}

void SceneLaguA1KuButuhKauDanDia::chorusEnds()
{
    zoomOut();
    // One branch runs per call, on the phase found at its start. At 156.6 that is starsOut, and
    // greeting the bird changes it to birdCrossed; at 189.1 the last branch is taken.
    if (phase() == Phase::night)
        starsComeOut();
    else if (phase() == Phase::starsOut)
        animalsGreetBird();
    else if (phase() == Phase::birdCrossed)
        animalsLeapUp(100, 50);
}

// The bird flies by, the sun takes the moon's place, and the night fades from a morning put behind it.
void SceneLaguA1KuButuhKauDanDia::morningComes()
{
    // Undoes the mirroring from birdFliesBack, since the bird flies left again.
    burung->setScale(1);
    burung->run(moveBy(8, {-1600, 0}));
    childrenPlay("Animasi4", "Animasi3", 0.8);

    for (Sprite* light : {bulan, matahari, matahariSinar}) {
        // nightFalls hid the sun after it had set. It now waits 200 above its afternoon place, so
        // the same move of -200 that takes the moon down brings the sun back there.
        light->setVisible(true);
        light->run(moveBy(3, {0, -200}));
    }
    awan1->run(after(2, fadeIn(1)));
    awan2->run(after(2.3, fadeIn(1)));
    awan3->run(after(2.6, fadeIn(1)));

    for (Sprite* morning : {bgPagi, gedungPagi}) {
        // The morning is made opaque at once, but nobody sees it: at -2 it lies behind the night
        // at -1, and both lie behind the rest at 0. As the night fades over 4 s, the morning shows
        // through.
        morning->setZ(-2);
        morning->setOpacity(255);
    }
    for (Sprite* night : {bgMalam, gedungMalam}) {
        night->setZ(-1);
        night->run(fadeOut(4));
    }
    // Star i starts to fade at 1.5 + 0.1 x i seconds, so the stars go out one after another.
    for (int i = 0; Sprite * star : bintang)
        star->run(after(1.5 + i++ * 0.1, fadeOut(0.4)));
}

void SceneLaguA1KuButuhKauDanDia::childrenPlay(std::string_view boy, std::string_view girl, double girlPace)
{
    anakCowok->switchTo(boy);
    anakCewek->switchTo(girl);
    // Set on every call, so the pace of an earlier step is replaced.
    anakCewek->setTimeScale(girlPace);
}

// It comes into the sky from above, and bobs there for good.
void SceneLaguA1KuButuhKauDanDia::sunRises()
{
    runOnEach({matahari, matahariSinar}, moveBy(8, {0, -200}));
    // This starts together with the descent and isn't queued after it. Both moves are relative and
    // add up, so the sun already bobs while it comes down.
    runOnEach({matahari, matahariSinar}, forever(thereAndBack(4, {0, 20})));
    matahariSinar->run(forever(rotateBy(8, 360)));
}

void SceneLaguA1KuButuhKauDanDia::zoomInOnMole(int bobs, double secondsPerMove)
{
    layerScene->run(scaleTo(0.7, 1.2));
    // The mole rises by 30 before it bobs and sinks by 30 at the end, which leaves it where it
    // began for the next verse.
    tikusTanah->run(sequence(hop(0.5, 30), delay(0.2), sineOut(moveBy(1, {0, 30})),
                             repeat(bobs, thereAndBack(secondsPerMove, {0, -10})), backOut(moveBy(1, {0, -30}))));
}

void SceneLaguA1KuButuhKauDanDia::sunSways()
{
    // Four sways of 4 s last 16 s, so those begun at 56.8 are over before the next slow step at
    // 73.3.
    runOnEach({matahari, matahariSinar}, repeat(4, thereAndBack(2, {-50, 0})));
}

// The sun sets and goes round unseen, the moon takes its place, and the clouds part.
void SceneLaguA1KuButuhKauDanDia::nightFalls()
{
    // Set at once, so the chorus step that follows finds the night and lights the stars.
    setPhase(Phase::night);
    anjingKepala->run(forever(thereAndBack(0.8, {0, -5})));
    runOnEach({bgSore, gedungSore}, fadeOut(8));
    // The sun is hidden before it goes up 400, or it would be seen crossing the sky. After -200
    // and +400 it stands 200 above its afternoon place.
    runOnEach({matahari, matahariSinar}, after(2, moveBy(4, {0, -200}), hide(), moveBy(1, {0, 400})));
    bulan->run(after(2, moveBy(4, {0, -250})));

    // The cloud moves for 2 s and fades during the second of them.
    const auto driftAway = [](double x) { return after(1, together(moveBy(2, {x, 0}), after(1, fadeOut(1)))); };
    awan1->run(driftAway(-200));
    runOnEach({awan2, awan3}, driftAway(200));
}

// The children clap as the whole garden comes back into view.
void SceneLaguA1KuButuhKauDanDia::zoomOut()
{
    childrenPlay("Animasiii8", "Animasiii8");
    // Returns to scale 1 from the 1.2 of zoomInOnMole; the zoom lasts until a chorus step calls
    // this.
    layerScene->run(scaleTo(0.7, 1));
}

void SceneLaguA1KuButuhKauDanDia::starsComeOut()
{
    setPhase(Phase::starsOut);
    // Star i appears 0.2 x i seconds after the cue; the sixth, for instance, starts after 1 s.
    for (int i = 0; Sprite * star : bintang)
        star->run(after(i++ * 0.2, fadeIn(0.4)));
}

void SceneLaguA1KuButuhKauDanDia::animalsGreetBird()
{
    setPhase(Phase::birdCrossed);
    const auto leapAndBow = [](double rise) {
        // The leap ends `rise` higher, the bows return to that height, and the last jump takes the
        // same amount off again. In all it lasts 1 + 6 + 1 = 8 s, as long as the bird's flight.
        return sequence(jumpBy(1, {0, rise}, 100), repeat(3, thereAndBack(1, {0, -15})), jumpBy(1, {0, -rise}, 30));
    };
    kelinci->run(leapAndBow(100));
    tupai->run(leapAndBow(70));
    burung->run(moveBy(8, {-1600, 0}));
}

void SceneLaguA1KuButuhKauDanDia::birdFliesBack()
{
    animalsLeapUp(70, 100);
    // The negative x scale mirrors the bird so that it faces the other way, and the 1600 takes
    // back its earlier flight.
    burung->setScale({-1, 1});
    burung->run(moveBy(8, {1600, 0}));
}

// They watch for a while, and drop back into the grass.
void SceneLaguA1KuButuhKauDanDia::animalsLeapUp(double rise, double height)
{
    // `rise` is how much higher the animals stay while they watch, and `height` is the arc of the
    // leap. The 8 s in all match the bird's flight back.
    runOnEach({kelinci, tupai}, sequence(jumpBy(1, {0, rise}, height), delay(6), jumpBy(1, {0, -rise}, 30)));
}

} // namespace sonarin
