/*
 * Plays a song about the letters A to H. The score times the lyric lines and sends numbered steps
 * to `playAnim`, which picks the method that animates the desk, a lesson or the hopping letters.
 * The desk and the eight `huruf` letters are built once on `layerScene` and reused, so their
 * movements must end where they began. Lesson pictures are made anew by `teach` as children of the
 * scene itself, above that layer and untouched by its zoom. The zoom is shared state: `statAwal`
 * and `lettersParade` bring the layer close, and `lampLightsUp` and `girlReads` take it back.
 */
#include "scenes/songs/f/SceneLaguF2HurufAwalKata.h"

#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/Progress.h"
#include "scenes/songs/Motions.h"
#include "services/GlobalVar.h"
#include "services/Packaged.h"
#include "skeleton/Skeleton.h"

#include <fmt/core.h>

namespace sonarin {

// clang-format off
const SongScore SceneLaguF2HurufAwalKata::score{
    .name = "SceneLaguF2HurufAwalKata",
    .number = 17,
    .lines = {
        {.picture = 1, .wipe = {upTo(100, 3.7)}, .hold = 0.25, .fadeOut = 0.25},
        {.picture = 2, .wipe = {upTo(55, 1.7), rest(0.3), upTo(72, 1.9), rest(0.2), upTo(93, 2), rest(0.4), upTo(100, 1)}, .hold = 0.25, .fadeOut = 0.25},
        {.picture = 3, .wipe = {upTo(12, 0.4), rest(0.3), upTo(100, 2.1)}, .hold = 0.3, .fadeOut = 0.3},
        {.picture = 4, .wipe = {upTo(12, 0.4), rest(0.3), upTo(100, 2.1)}, .hold = 0.3, .fadeOut = 0.3},
        {.picture = 5, .wipe = {upTo(12, 0.4), rest(0.3), upTo(100, 2.1)}, .hold = 0.3, .fadeOut = 0.3},
        {.picture = 6, .wipe = {upTo(12, 0.4), rest(0.3), upTo(100, 2.1)}, .hold = 0.5, .fadeOut = 0.15},
        {.picture = 7, .wipe = {upTo(35, 3), rest(1.3), upTo(87, 3.7), rest(2), upTo(100, 2.6)}, .hold = 1, .fadeOut = 0.15},
        {.picture = 8, .wipe = {upTo(56, 1.7), rest(0.3), upTo(72, 1.9), rest(0.2), upTo(93, 2), rest(0.4), upTo(100, 1)}, .hold = 0.25, .fadeOut = 0.25},
        {.picture = 9, .wipe = {upTo(12, 0.4), rest(0.3), upTo(100, 2.1)}, .hold = 0.3, .fadeOut = 0.3},
        {.picture = 10, .wipe = {upTo(12, 0.4), rest(0.3), upTo(100, 2.1)}, .hold = 0.3, .fadeOut = 0.3},
        {.picture = 11, .wipe = {upTo(12, 0.4), rest(0.3), upTo(100, 2.1)}, .hold = 0.3, .fadeOut = 0.3},
        {.picture = 12, .wipe = {upTo(12, 0.4), rest(0.3), upTo(100, 2.1)}, .hold = 0.3, .fadeOut = 0.3},
        {.picture = 13, .wipe = {upTo(35, 3), rest(1.3), upTo(87, 3.7), rest(2), upTo(100, 2.6)}, .hold = 1, .fadeOut = 0.15},
        {.picture = 14, .wipe = {upTo(100, 1.8)}, .hold = 1, .fadeOut = 0.3},
    },
    .timeline = {
        {0.5, step(&SongScene::startSpine)}, {0.5, anim(1)},

        {25.8, anim(2)}, {25.8, line(1)},
        {30.3, line(2)},
        {41.8, anim(5)}, {41.8, line(3)},
        {46.3, anim(6)}, {46.3, line(4)},
        {50.8, anim(7)}, {50.8, line(5)},
        {55.3, anim(8)}, {55.3, line(6)},
        {59.8, anim(9)}, {59.8, line(7)},

        {76.1, anim(2)}, {76.1, line(1)},
        {80.5, line(8)},
        {92.0, anim(10)}, {92.0, line(9)},
        {96.6, anim(11)}, {96.6, line(10)},
        {101.1, anim(12)}, {101.1, line(11)},
        {105.6, anim(13)}, {105.6, line(12)},
        {110.1, anim(14)}, {110.1, line(13)},

        {125.2, anim(15)}, {125.2, line(14)},
        {129.7, anim(15)}, {129.7, line(14)},
        {134.2, step(&SceneLaguF2HurufAwalKata::coba)},
    },
    .end = 144.2,
};
// clang-format on

namespace {

// The scale and the lift belong together: each zoom in adds the lift and each zoom out takes it
// off, so the two must alternate or the layer drifts by 100.
constexpr double closeUp = 1.3;
constexpr Vec2 closeUpLift{0, 100};

// Where a lesson shows the letter, its word and the thing that the word names.
constexpr Vec2 letterPlace{709, 406};
constexpr Vec2 wordPlace{715, 278};
constexpr Vec2 thingPlace{327, 368};
// Lesson pictures share this depth, so the order in which they are added decides which covers
// which.
constexpr int lessonZ = 1;
constexpr int lessonsPerVerse = 4;

// Indexed by `Letter`, so the order must stay alphabetical, with one picture for each letter.
constexpr std::array things{"Apel.png", "Badak.png", "Cicak.png", "Domba.png",
                            "Emas.png", "Foto.png",  "Gajah.png", "Hotel.png"};

// `{:c}` prints the sum as a character: letter 2 gives "C.png", where a plain `{}` would give
// "67.png".
std::string letterPicture(int letter)
{
    return fmt::format("{:c}.png", 'A' + letter);
}

std::string wordPicture(int letter)
{
    return fmt::format("{:c}1.png", 'A' + letter);
}

Action zoomOut(double seconds)
{
    return zoomTo(seconds, 1, -closeUpLift);
}

/// A letter leaps from the left page to the right one, does something there, fades, and goes back unseen.
Action hopAcross(Action onLanding, double fade, double wayBack)
{
    // The two jumps cancel out, +300 and then -300, so the same sprite can hop again from its
    // first place.
    return sequence(together(fadeIn(0.3), jumpBy(1.5, {300, 0}, 70)), std::move(onLanding), fadeOut(fade),
                    jumpBy(wayBack, {-300, 0}, 10));
}

Action writeOut()
{
    return together(fadeIn(0.4), progressTo(1.5, 100));
}

ParticleSettings lessonSparkle()
{
    ParticleSettings sparkle = ParticleSettings::explosion();
    sparkle.texture = packaged::sparkle;
    sparkle.speed.value = 25;
    sparkle.spread = {80, 50};
    sparkle.gravity = {0, 20};
    sparkle.life.value = 0.5;
    sparkle.duration = 2.2;
    sparkle.tangentialAcceleration = {-20, 70};
    sparkle.blend = Blend::normal;
    sparkle.removeWhenDone = true;
    sparkle.startColor = {{0, 2, 0, 1}, {2, 0, 1, 1}};
    sparkle.endColor.value = {2, 0.2, 0.5, 1};
    return sparkle;
}

} // namespace

// The stage

void SceneLaguF2HurufAwalKata::buildStage()
{
    // `layerScene2` is added first so that the room covers it.
    layerScene2 = addLayer(this);
    layerScene = addLayer(this);
    addFirstLesson();
    addDesk();
    addParadeLetters();
}

void SceneLaguF2HurufAwalKata::addFirstLesson()
{
    bgFrame2 = addPicture(layerScene2, "BGFrame2.png", centre);
    hurufA = addPicture(layerScene2, "A.png", letterPlace);
    hurufA1 = addPicture(layerScene2, "A1.png", wordPlace);
    apel = addPicture(layerScene2, "Apel.png", thingPlace);
}

void SceneLaguF2HurufAwalKata::addDesk()
{
    bgFrame1 = addPicture(layerScene, "BGFrame1.png", centre);
    anak = addSkeleton(layerScene, "SceneLaguF2HurufAwalKataAnak", {542, 452});
    foreground = addPicture(layerScene, "Foreground.png", {512, 382});
    lampuTiang = addPicture(layerScene, "LampuTiang.png", {1157, 532});
    GlobalVar::setAnchor(lampuTiang, {0.4, 0.15});
    lampuTiang->setRotation(-60);
    lampuKaki = addPicture(layerScene, "LampuKaki.png", {1173, 190});
    lampuSinar = addPicture(layerScene, "LampuSinar.png", {567, 314});
    lampuKepala = addPicture(layerScene, "LampuKepala.png", {925, 528});
    kertas = addSkeleton(layerScene, "SceneLaguF2HurufAwalKataKertas", {545, 208});
    // Added last so that it covers the whole desk until `lampLightsUp` fades it out.
    bgHitam = addPicture(layerScene, "BGHitam.png", centre);
}

void SceneLaguF2HurufAwalKata::addParadeLetters()
{
    // All eight wait unseen at one spot, the place where every hop starts and ends.
    for (int letter = A; letter <= H; ++letter) {
        huruf[letter] = addUnseenPicture(layerScene, letterPicture(letter), {400, 245});
        huruf[letter]->setScale(0.6);
    }
}

void SceneLaguF2HurufAwalKata::statAwal()
{
    lampuSinar->setOpacity(0);
    GlobalVar::setAnchor(lampuSinar, {0.85, 0.75});
    GlobalVar::setAnchor(lampuKepala, {0.7, 0.7});
    // Opens in the pose that the first `zoomOut` undoes: scale 1.3, lifted by 100.
    layerScene->setScale(closeUp);
    layerScene->run(moveBy(0.1, closeUpLift));
}

void SceneLaguF2HurufAwalKata::startSpine()
{
    anak->switchTo("Idle");
    kertas->switchTo("Animasi1");
}

// The steps

void SceneLaguF2HurufAwalKata::playAnim(int step)
{
    // The numbers are those of the `anim` entries in the timeline; one without a case does
    // nothing.
    switch (step) {
    case 1:
        return lampLightsUp();
    case 2:
        return girlReads();
    case 5:
        return teach(A);
    case 6:
        return teach(B);
    case 7:
        return teach(C);
    case 8:
        return teach(D);
    case 9:
        return lettersParade(A, 10.1, 6);
    case 10:
        return teach(E);
    case 11:
        return teach(F);
    case 12:
        return teach(G);
    case 13:
        return teach(H);
    case 14:
        return lettersParade(E, 10, 10);
    case 15:
        return lastLettersHopAgain();
    default:
        return;
    }
}

// At the desk

void SceneLaguF2HurufAwalKata::lampLightsUp()
{
    layerScene->run(zoomOut(2));
    lampuSinar->run(after(1, fadeIn(1)));
    // The dark starts to lift 0.3 s after the light comes on, and both are done about 2 s into the
    // step.
    bgHitam->run(after(1.3, fadeOut(0.8)));
    swingLamp(9, 6, 1.4);
}

void SceneLaguF2HurufAwalKata::swingLamp(double wait, int times, double seconds)
{
    // The head and the light tilt against the pole and shift with its tip. Each offset is taken
    // back within the swing, so repeats don't add up.
    const auto nod = [&](Vec2 offset) { return together(rock(seconds, 10), thereAndBack(seconds, offset)); };
    lampuTiang->run(after(wait, repeat(times, rock(seconds, -10))));
    lampuKepala->run(after(wait, repeat(times, nod({-15, -30}))));
    lampuSinar->run(after(wait, repeat(times, nod({-25, -8}))));
}

void SceneLaguF2HurufAwalKata::girlReads()
{
    // Step 2 runs twice. At 25.8 the lamp's opening has already zoomed out, and a second `zoomOut`
    // would lower the layer by another 100; at 76.1 the first parade has left it close.
    if (layerScene->scale().x == closeUp) // A finished zoom leaves exactly its target.
        layerScene->run(zoomOut(1));
    anak->switchTo("Animasi1");
    kertas->switchTo("Animasi1");
}

// `leader` can be E at the latest, since the three letters after it are read from `huruf` too.
void SceneLaguF2HurufAwalKata::lettersParade(Letter leader, double followersWait, int lampSwings)
{
    layerScene->run(zoomTo(2, closeUp, closeUpLift));
    swingLamp(0.2, lampSwings, 1.5);
    // The leader hops three times on the spot after landing. With a `followersWait` of 10.1, the
    // others set off at 10.1, 10.7 and 11.3 s.
    huruf[leader]->run(after(7.2, hopAcross(jumpBy(1.5, {}, 10, 3), 0.3, 0.2)));
    for (int i = 0; i < 3; ++i)
        huruf[leader + 1 + i]->run(after(followersWait + 0.6 * i, hopAcross(delay(0.2), 0.3, 0.2)));
    anak->switchTo("Animasi2");
    // Stops the book's animation; `girlReads` starts it again.
    kertas->clearTracks();
}

void SceneLaguF2HurufAwalKata::lastLettersHopAgain()
{
    // F, G and H start at 0, 0.6 and 1.2 s and the last is back after 3.2 s, in time for the
    // timeline's repeat 4.5 s later.
    for (int letter = F; letter <= H; ++letter)
        huruf[letter]->run(after(0.6 * (letter - F), hopAcross(delay(0.2), 0.2, 0.1)));
}

// On the drawing pad

void SceneLaguF2HurufAwalKata::teach(Letter letter)
{
    struct Pace {
        double pulse;
        double jumps;
        double hold;
    };
    // A and E open a verse, D and H close one; the closing lesson runs slightly faster.
    const bool opensVerse = letter % lessonsPerVerse == 0;
    const bool closesVerse = letter % lessonsPerVerse == lessonsPerVerse - 1;
    const Pace pace = closesVerse ? Pace{0.26, 4.1, 1.3} : Pace{0.27, 4.3, 1.5};

    // One backdrop serves all four lessons of a verse, which fill about 18 s (41.8 to 59.8). It
    // has to be added before the pictures that lie on it.
    if (opensVerse)
        addUnseenPicture(this, "BGFrame2.png", centre, lessonZ)->run(showOnce(0.2, delay(17.8)));
    addUnseenPicture(this, letterPicture(letter), letterPlace, lessonZ)
        ->run(showOnce(0.2, repeat(8, pulse(pace.pulse, 1.1))));
    // The word waits 1.5 s, takes 1.5 s to write, holds and fades: 4.7 s in all, or 4.5 s in a
    // closing lesson.
    addWipePicture(wordPicture(letter), wordPlace, lessonZ)
        ->run(after(1.5, writeOut(), delay(pace.hold), fadeOut(0.2), removeSelf()));
    addChild(std::make_unique<ParticleEmitter>(lessonSparkle()), lessonZ)->setPosition(GlobalVar::at({327, 358}));
    addUnseenPicture(this, things[letter], thingPlace, lessonZ)->run(showOnce(0.2, jumpBy(pace.jumps, {}, 10, 5)));
}

void SceneLaguF2HurufAwalKata::coba()
{
    constexpr std::array<Vec2, 4> cells{{{312, 510}, {712, 510}, {312, 300}, {712, 300}}};
    constexpr int overLyricLine = 3;

    addPicture(this, "BGFrame2.png", centre, lessonZ);
    // One word starts each second and is gone 3.5 s later. A and E share a cell, but A leaves at
    // 3.5 s and E comes at 4 s, so they never overlap.
    for (int letter = A; letter <= H; ++letter)
        addWipePicture(wordPicture(letter), cells[letter % cells.size()], overLyricLine)
            ->run(after(letter, writeOut(), delay(1.6), together(hop(0.4, 20), fadeOut(0.4)), removeSelf()));
}

} // namespace sonarin
