/*
 * Plays one song as a timed show: the score's timeline fires lyric lines and numbered steps, and
 * playAnim turns each step number into one piece of choreography. The stage is built first, then
 * statAwal hides the family and shifts the sun, the bird and the view to where the first step
 * expects them. Steps recur with each verse, so phase and animalRunArmed decide what a repeat
 * does. Most movements are relative offsets that must cancel out or be made up for later, because
 * the next step starts from wherever the last one left a sprite.
 */
#include "scenes/songs/b/SceneLaguB2KepadamuMamaPapa.h"

#include "engine/scene/Sprite.h"
#include "scenes/songs/Motions.h"
#include "services/GlobalVar.h"
#include "skeleton/Skeleton.h"

namespace sonarin {
// clang-format off
const SongScore SceneLaguB2KepadamuMamaPapa::score{
    .name = "SceneLaguB2KepadamuMamaPapa",
    .number = 5,
    .lines = {
        {.picture = 1, .wipe = {upTo(40, 1.0), upTo(100, 2.8)}, .hold = 0.3, .fadeOut = 0.25},
        {.picture = 2, .wipe = {upTo(100, 3.7)}, .hold = 0.3, .fadeOut = 0.25},
        {.picture = 3, .wipe = {upTo(100, 3.8)}, .hold = 0.3, .fadeOut = 0.25},
        {.picture = 4, .wipe = {upTo(35, 1.0), upTo(100, 2.8)}, .hold = 0.3, .fadeOut = 0.25},
        {.picture = 5, .wipe = {upTo(50, 1.8), upTo(100, 2.0)}, .hold = 0.3, .fadeOut = 0.25},
        {.picture = 6, .wipe = {upTo(40, 1.5), upTo(100, 2.2)}, .hold = 0.3, .fadeOut = 0.25},
        {.picture = 7, .wipe = {upTo(60, 1.8), upTo(100, 2.5)}, .hold = 0.3, .fadeOut = 0.25},
        {.picture = 8, .wipe = {upTo(50, 2.0), upTo(70, 0.5), upTo(100, 1.1)}, .hold = 0.5, .fadeOut = 0.4},
        {.picture = 8, .wipe = {upTo(50, 2.0), upTo(70, 0.5), upTo(100, 1.3)}, .hold = 0.2, .fadeOut = 0.2},
        {.picture = 9, .wipe = {upTo(50, 2.0), upTo(80, 1.0), upTo(100, 2.0)}, .hold = 0.5, .fadeOut = 0.5},
        {},
        {.picture = 10, .wipe = {upTo(30, 2.0), upTo(60, 1.5), upTo(100, 2.5)}, .hold = 0.5, .fadeOut = 0.5},
    },
    .timeline = {
        {1.0, step(&SongScene::startSpine)}, {1.0, anim(1)},
        {25.3, anim(2)}, {25.3, line(1)},
        {30.0, anim(3)}, {30.0, line(2)},
        {34.7, anim(2)}, {34.7, line(3)},
        {39.6, anim(4)}, {39.6, line(4)},
        {47.1, anim(2)}, {47.1, line(1)},
        {51.8, anim(3)}, {51.8, line(2)},
        {56.5, anim(2)}, {56.5, line(3)},
        {61.4, anim(4)}, {61.4, line(4)},
        {66.1, anim(5)}, {66.1, line(5)},
        {70.9, line(6)},
        {75.9, anim(6)}, {75.9, line(7)},
        {80.8, anim(7)}, {80.8, line(8)},
        {85.5, anim(8)},
        {100.5, line(12)},
        {102.1, anim(9)},
        {107.1, anim(2)}, {107.1, line(1)},
        {111.8, anim(3)}, {111.8, line(2)},
        {116.5, anim(2)}, {116.5, line(3)},
        {121.4, anim(4)}, {121.4, line(4)},
        {126.1, anim(5)}, {126.1, line(5)},
        {130.9, line(6)},
        {135.9, anim(6)}, {135.9, line(7)},
        {140.8, anim(10)}, {140.8, line(8)},
        {145.4, anim(5)}, {145.4, line(5)},
        {150.1, line(6)},
        {155.1, anim(6)}, {155.1, line(7)},
        {160.0, anim(7)}, {160.0, line(9)},
        {164.7, anim(10)}, {164.7, line(9)},
        {169.6, line(10)},
        {174.3, anim(11)},
        {188.3, anim(3)},
    },
    .end = 190.7,
};
// clang-format on

namespace {

/// An animal comes out of the grass, wobbles to one side and then to the other, and hides again.
Action peekAndWobble(double degrees)
{
    // The rise of 80 and the fall of 80 cancel, so the animal ends at the height it started from.
    // animalsHopInTurn counts on that when it lifts the same sprites again.
    return sequence(backOut(moveBy(1.5, {0, 80})), repeat(6, rock(0.5, degrees)), repeat(5, rock(0.5, -degrees)),
                    backIn(moveBy(1.5, {0, -80})));
}

// A night takes two seconds to fall and two to lift.
constexpr double dusk = 2;
// Dusk, night and dawn take 2 + 3.5 + 2 = 7.5 seconds. The first night starts at 39.6 and is
// therefore over at 47.1, just when step 2 opens the next verse. Changing either constant shifts
// that meeting point.
constexpr double nightLength = 3.5;

// Shares its timing with growForNight and with the fade of the sky in nightPasses, so sun, moon,
// view and sky change together.
Action moveForNight(Vec2 offset)
{
    return moveFor(dusk, offset, nightLength);
}

Action growForNight(double scale, Vec2 offset)
{
    return zoomFor(dusk, scale, offset, nightLength);
}

} // namespace

// The stage

void SceneLaguB2KepadamuMamaPapa::buildStage()
{
    // The layer has to exist before the pictures are added to it, and the view goes in before the
    // room that stands in front of it.
    layerScene = addLayer(this);
    addView();
    addRoom();
    for (Skeleton* outside : {matahari, burung})
        outside->switchTo("animation");
    for (Skeleton* person : {anak, ayah, ibu})
        person->switchTo("Animasi1");
}

// What is seen through the window. The night sky waits behind that of the day.
void SceneLaguB2KepadamuMamaPapa::addView()
{
    jendelaLangit2 = addPicture(layerScene, "JendelaLangit2.png", {869, 503});
    jendelaLangit = addPicture(layerScene, "JendelaLangit.png", {869, 503});
    jendelaAwan1 = addPicture(layerScene, "JendelaAwan1.png", {803, 670});
    jendelaAwan2 = addPicture(layerScene, "JendelaAwan2.png", {896, 624});
    matahari = addSkeleton(layerScene, "SceneLaguB2KepadamuMamaPapaMatahari", {1016, 650}, 0.6);
    bulan = addPicture(layerScene, "Bulan.png", {816, 750});
    jendelaAwan3 = addPicture(layerScene, "JendelaAwan3.png", {1060, 610});
    jendelaPegunungan = addPicture(layerScene, "JendelaPegunungan.png", {879, 442});
    burung = addSkeleton(layerScene, "SceneLaguB2KepadamuMamaPapaBurung", {739, 524}, 0.7);
    jendelaPager = addPicture(layerScene, "JendelaPager.png", {879, 385});
    semakDepan = addPicture(layerScene, "SemakDepan.png", {879, 349});
    jendelaKelinci = addPicture(layerScene, "JendelaKelinci.png", {972, 335});
    jendelaTupai = addPicture(layerScene, "JendelaTupai.png", {736, 335});
    rumput1 = addPicture(layerScene, "Rumput.png", {712, 342});
    rumput2 = addPicture(layerScene, "Rumput.png", {1016, 338});
}

// The shutters and the curtains hang from the window's sides.
void SceneLaguB2KepadamuMamaPapa::addRoom()
{
    jendelaPintu1 = addPicture(layerScene, "JendelaPintu.png", {748, 494});
    GlobalVar::setAnchor(jendelaPintu1, {0, 0.5});
    jendelaPintu2 = addPicture(layerScene, "JendelaPintu.png", {983, 494});
    GlobalVar::setAnchor(jendelaPintu2, {1, 0.5});
    jendelaFrame = addPicture(layerScene, "JendelaFrame.png", {869, 503});
    bg = addPicture(layerScene, "BG.png", centre);
    jendelaKordenKiri = addPicture(layerScene, "JendelaKordenKiri.png", {996, 510});
    GlobalVar::setAnchor(jendelaKordenKiri, {0.93, 0.5});
    jendelaKordenKanan = addPicture(layerScene, "JendelaKordenKanan.png", {748, 510});
    GlobalVar::setAnchor(jendelaKordenKanan, {0.05, 0.5});
    jendelaAtap = addPicture(layerScene, "JendelaAtap.png", {870, 738});

    anak = addSkeleton(layerScene, "SceneLaguB2KepadamuMamaPapaAnak", {518, 128});
    ayah = addSkeleton(layerScene, "SceneLaguB2KepadamuMamaPapaAyah", {766, 140});
    ibu = addSkeleton(layerScene, "SceneLaguB2KepadamuMamaPapaIbu", {240, 132});
}

// Close to the window of an empty room.
void SceneLaguB2KepadamuMamaPapa::statAwal()
{
    for (Skeleton* person : {anak, ayah, ibu})
        person->setOpacity(0);
    // The sun starts 100 above its built place and gardenWakes lowers it by 130, so by day it
    // rests at a height of 650 + 100 - 130 = 620.
    matahari->move({0, 100});
    // The bird waits at 739 + 500 = 1239, and a flight of 1000 to the left takes it to 239.
    burung->move({500, 0});
    // The two animals turn about opposite lower corners, which makes their wobbles in gardenWakes
    // mirror each other.
    GlobalVar::setAnchor(jendelaTupai, {0.8, 0.2});
    GlobalVar::setAnchor(jendelaKelinci, {0.2, 0.2});
    layerScene->setScale(1.3);
    // curtainsOpen undoes this offset. If one of the two changes, the other must too, or the room
    // ends up off centre.
    layerScene->move({-200, -110});
    jendelaLangit2->setOpacity(254);
}

// The choreography

void SceneLaguB2KepadamuMamaPapa::startSpine()
{
    // The three periods differ, so the bobbing does not stay in step. Nothing here stops these
    // loops, and they go on beneath the later moves of the same sprites.
    jendelaKelinci->run(forever(thereAndBack(1, {0, 5})));
    jendelaTupai->run(forever(thereAndBack(1.15, {0, 5})));
    bulan->run(forever(thereAndBack(1.3, {0, 5})));
}

void SceneLaguB2KepadamuMamaPapa::playAnim(int step)
{
    // The numbers are those given to anim() in the timeline. An unknown number does nothing.
    switch (step) {
    case 1:
        return dayBegins();
    case 2:
        return verseBegins();
    case 3:
        return childSings("Animasi3", "Animasi2");
    case 4:
        return nightPasses();
    case 5:
        return childSings("Animasi6", "Animasi1");
    case 6:
        return childSings("Animasi4", "Animasi2");
    case 7:
        return familyGathers();
    case 8:
        return anak->switchTo("Animasi2");
    case 9:
        return parentsJoinIn();
    case 10:
        return familySingsTogether();
    case 11:
        return finale();
    default:
        return;
    }
}

void SceneLaguB2KepadamuMamaPapa::dayBegins()
{
    curtainsOpen();
    gardenWakes();
}

void SceneLaguB2KepadamuMamaPapa::verseBegins()
{
    // Step 2 comes twice in a verse, at 47.1 and again at 56.5 for example. The flag lets the
    // animals out on the first of these only. Armed again by the night at 61.4, it waits until
    // 107.1.
    if (animalRunArmed)
        animalsRun();
    if (phase == Phase::withParents)
        parentsPlay("Animasi1");
    childAppears();
    anak->switchTo("Animasi1");
}

// The moon comes down for a moment. Once the father stands before the window, it does so to the right of him.
void SceneLaguB2KepadamuMamaPapa::nightPasses()
{
    layerScene->run(growForNight(1.2, {-100, 0}));
    anak->switchTo("Animasi5");
    // The night sky lies at the same spot behind this one, so fading the day out and in again is
    // all it takes.
    jendelaLangit->run(sequence(fadeOut(dusk), delay(nightLength), fadeIn(dusk)));
    if (phase == Phase::childAlone) {
        animalRunArmed = true;
        jendelaLangit2->setOpacity(255);
        bulan->run(growForNight(1.4, {0, -115}));
        matahari->run(moveForNight({0, 100}));
    } else {
        // This shift is not taken back. The timeline has one night in this phase, at 121.4; a
        // second would put the moon another 150 to the right.
        bulan->move({150, 0});
        bulan->run(growForNight(1.4, {0, -125}));
        matahari->run(moveForNight({0, -120}));
    }
}

void SceneLaguB2KepadamuMamaPapa::familyGathers()
{
    // The parents get their animation before they fade in, so they are already moving when they
    // become visible. When the step returns at 160.0 they are there, and parentsAppear does
    // nothing.
    anak->switchTo("Animasi3");
    parentsPlay("Animasi3");
    birdFliesPast(0, 8, 0);
    parentsAppear();
}

void SceneLaguB2KepadamuMamaPapa::parentsJoinIn()
{
    // From here on verseBegins and childSings move the parents as well. They have been visible
    // since step 7, but the switch waits for this step.
    phase = Phase::withParents;
    parentsPlay("Animasi2");
}

void SceneLaguB2KepadamuMamaPapa::familySingsTogether()
{
    anak->switchTo("Animasi4");
    parentsPlay("Animasi4");
}

void SceneLaguB2KepadamuMamaPapa::finale()
{
    anak->switchTo("Animasi3");
    parentsPlay("Animasi5");
    burung->run(moveBy(10, {-1000, -50}));
    // Eight rounds take 2 + 8 * 1.46 + 2 = 15.68 seconds, and the rabbit needs 0.3 more. Started
    // at 174.3, both are hidden by about 190.3, shortly before the song ends at 190.7.
    animalsHopInTurn(8);
}

// The view leans in to the window, and draws back to the whole room in time for the first line.
void SceneLaguB2KepadamuMamaPapa::curtainsOpen()
{
    // The offsets here and the one in statAwal add up to zero: -200 - 50 + 250 across and -110 -
    // 40 + 150 down. Started at 1.0, the view draws back from 22.0 to 25.5, around the first line
    // at 25.3.
    layerScene->run(sequence(zoomTo(2, 1.4, {-50, -40}), delay(19), zoomTo(3.5, 1, {250, 150})));
    // Only the width shrinks, so each curtain gathers towards the anchor set in addRoom, near its
    // outer edge.
    runOnEach({jendelaKordenKanan, jendelaKordenKiri}, scaleTo(3, {0.3, 1}));
}

void SceneLaguB2KepadamuMamaPapa::gardenWakes()
{
    jendelaAwan1->run(drift(-50, 4, 4.4));
    jendelaAwan3->run(drift(-50, 3.8, 4.1));
    jendelaAwan2->run(drift(50, 4.1, 4.3));
    matahari->run(after(1, moveBy(4.5, {-40, -130})));
    birdFliesPast(6, 9, 0);
    jendelaTupai->run(after(10, peekAndWobble(-10)));
    jendelaKelinci->run(after(10.5, peekAndWobble(10)));
    semakDepan->run(repeat(6, thereAndBack(2, {0, -10})));
}

void SceneLaguB2KepadamuMamaPapa::childSings(std::string_view child, std::string_view parents)
{
    anak->switchTo(child);
    if (phase == Phase::withParents)
        parentsPlay(parents);
}

void SceneLaguB2KepadamuMamaPapa::parentsPlay(std::string_view animation)
{
    ayah->switchTo(animation);
    ibu->switchTo(animation);
}

void SceneLaguB2KepadamuMamaPapa::childAppears()
{
    // Only a hidden child hops in, so the later verses leave her where she is.
    if (anak->opacity() == 0)
        anak->run(together(hop(0.5, 10), fadeIn(0.5)));
}

void SceneLaguB2KepadamuMamaPapa::parentsAppear()
{
    // The father stands for both parents in this test, since he is the last to appear.
    if (ayah->opacity() != 0)
        return;
    ibu->run(fadeIn(0.4));
    ayah->run(after(0.3, fadeIn(0.4)));
}

// It turns round out of sight, and comes back to where it started.
void SceneLaguB2KepadamuMamaPapa::birdFliesPast(double wait, double seconds, double drop)
{
    // The way back is the exact negative, drop included, so flights can follow one another without
    // drifting. One lasts wait + 2 * seconds + 0.2, which makes 24.2 in gardenWakes.
    const Vec2 across{-1000, -drop};
    burung->run(after(wait, moveBy(seconds, across), scaleTo(0.1, {-1, 1}), moveBy(seconds, -across), scaleTo(0.1, 1)));
}

void SceneLaguB2KepadamuMamaPapa::animalsRun()
{
    // Cleared at once, so that the next step 2 does not start a second run on top of this one.
    animalRunArmed = false;
    jendelaLangit2->setOpacity(244);
    birdFliesPast(0, 8, 50);
    animalsHopInTurn(11);
}

// Each rests while the other hops.
void SceneLaguB2KepadamuMamaPapa::animalsHopInTurn(int hops)
{
    const Action popUp = backOut(moveBy(2, {0, 80}));
    const Action duck = backOut(moveBy(2, {0, -80}));
    // The squirrel hops and then rests while the rabbit does the reverse, with equal times of
    // 0.73. A different rest in one of them would bring the two out of turn.
    jendelaTupai->run(sequence(popUp, repeat(hops, hop(0.73, 12), delay(0.73)), duck));
    jendelaKelinci->run(sequence(popUp, repeat(hops, delay(0.73), hop(0.73, 12)), delay(0.3), duck));
}

} // namespace sonarin
