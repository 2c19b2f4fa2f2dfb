/*
 * Acts out a song as a chain of numbered steps on one hero sprite. The timeline in `score` enters
 * the chain through `playJagoan`, at step 0, then 10, then 4, and from there each step's last
 * action, made by `goOnTo`, starts the following one until step 9. The lyric lines run on their
 * own times, so the lengths of the hero's actions are what keeps him level with the words.
 * Companions, parents and stars are extra nodes that run on through a change of step and take
 * themselves away.
 */
#include "scenes/songs/e/SceneLaguE2JagoanSejati.h"

#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/WaveGrid.h"
#include "scenes/songs/Motions.h"
#include "services/GlobalVar.h"
#include "services/Packaged.h"
#include "services/TamroRes.h"

namespace sonarin {
// clang-format off
const SongScore SceneLaguE2JagoanSejati::score{
    .name = "SceneLaguE2JagoanSejati",
    .number = 14,
    .capitalLetters = true,
    .lines = {
        {.picture = 1, .wipe = {upTo(100, 3.75)}, .hold = 0.15, .fadeOut = 0.25},
        {.picture = 2, .wipe = {upTo(100, 3.25)}, .hold = 0.25, .fadeOut = 0.25},
        {.picture = 3, .wipe = {upTo(65, 3.5), rest(0.5), upTo(100, 1.25)}, .hold = 0.15, .fadeOut = 0.25},
        {.picture = 4, .wipe = {upTo(40, 1.5), rest(0.6), upTo(100, 2.5)}, .hold = 0.25, .fadeOut = 0.5},
        {.picture = 5, .wipe = {upTo(50, 2.25), rest(1.75), upTo(100, 2.25)}, .hold = 1, .fadeOut = 0.5},
        {.picture = 6, .wipe = {upTo(50, 2.25), rest(1.75), upTo(100, 2.25)}, .hold = 1, .fadeOut = 0.5},
        {.picture = 7, .wipe = {upTo(45, 2.25), rest(1.75), upTo(100, 2.25)}, .hold = 1, .fadeOut = 0.5},
        {.picture = 8, .wipe = {upTo(52, 2.25), rest(1.75), upTo(100, 2.25)}, .hold = 1, .fadeOut = 0.5},
        {.picture = 9, .wipe = {upTo(40, 2.25), rest(1.5), upTo(100, 2.5)}, .hold = 1, .fadeOut = 0.5},
    },
    .timeline = {
        {1, step(&SceneLaguE2JagoanSejati::playJagoan, 0)},
        {23.15, line(1)},
        {27.4, line(2)},
        {31.15, line(3)},
        {37, line(4)},
        {45.75, line(5)},
        {53.75, line(6)},
        {61.75, line(7)},
        {70, line(8)},
        {78, line(9)},

        {84.6, step(&SceneLaguE2JagoanSejati::playJagoan, 10)},
        {106.5, line(1)},
        {110.75, line(2)},
        {114.5, line(3)},
        {120.35, line(4)},
        {129.1, line(5)},
        {137.1, line(6)},
        {145.1, line(7)},
        {153.35, line(8)},
        {161.35, line(9)},

        {171.1, step(&SceneLaguE2JagoanSejati::playJagoan, 4)},
        {171.6, line(5)},
        {179.6, line(6)},
        {187.6, line(7)},
        {195.85, line(8)},
        {203.85, line(9)},
    },
    .end = 220.85,
};
// clang-format on

namespace {

// Companions share this level with the hero and are still drawn over him, because they are added
// later.
constexpr int heroZ = 1;
// Used for the hero's jump and for the trail of stars. Both cover it in 0.5 seconds, which keeps
// them together.
constexpr Vec2 leap{20, 500};

/// One way, and mirrored on the way back.
Action turningAbout(Action there, Action back)
{
    // The closing `flip(false)` lets a repeated round start unmirrored again.
    return sequence(std::move(there), flip(), std::move(back), flip(false));
}

Action sideHop(double seconds)
{
    // The two jumps cancel out, -30 and then 30, so repeats do not drift. One round lasts twice
    // `seconds`: 1.1 for a value of 0.55.
    return turningAbout(jumpBy(seconds, {-30, 0}, 20), jumpBy(seconds, {30, 0}, 20));
}

Action hopAndRest(double seconds)
{
    return sequence(hop(seconds, 20), delay(0.5));
}

Action breathe(int times)
{
    // The easing wraps a single pulse, not the whole run, so each breath is eased by itself.
    return repeat(times, sineInOut(pulse(0.5, 0.975)));
}

/// A note hops aside and leans that way, then hops back upright.
Action leaningHop(double aside, double degrees)
{
    return sequence(together(jumpBy(0.5, {aside, 0}, 20), rotateTo(0.5, degrees)),
                    together(jumpBy(0.5, {-aside, 0}, 20), rotateTo(0.5, 0)));
}

/// A note goes round: below on its way to the right, above on its way to the left.
Action circling(double aside)
{
    // One signed value sets both direction and height. 20 goes right at a height of -20 and
    // returns at 20; -20 goes left at 20 and returns at -20, so the notes on both sides turn the
    // same way round.
    return turningAbout(jumpBy(0.5, {aside, 0}, -aside), jumpBy(0.5, {-aside, 0}, aside));
}

} // namespace

void SceneLaguE2JagoanSejati::buildStage()
{
    bgSceneLagu = addPicture(this, "BGSceneLagu.png", centre);
    batu = addPicture(this, "Batu.png", {498, 107});
    // He has no picture until step 0 gives him one, a second into the song.
    jagoan = addChild(std::make_unique<Sprite>(), heroZ);
    // The plants get a layer of their own: `parentsJoinHim` scales the layer while `heroDances`
    // scales the picture in it, so the two do not fight over one node's scale.
    layerScene = addLayer(this, 2);
    foreground = addPicture(layerScene, "Foreground.png", centre);
}

// The steps

void SceneLaguE2JagoanSejati::playJagoan(int step)
{
    // The timeline can jump in while a step is still running. Without this the old sequence would
    // reach its `goOnTo` and two chains would drive the same sprite.
    jagoan->stopAllActions();
    switch (step) {
    case 0:
        return heroDancesIn();
    case 1:
        return heroTakesOff();
    case 2:
        return heroLands();
    case 3:
        return heroHopsProudly(4);
    case 4:
        return heroIsKind();
    case 5:
        return heroHasIdeas();
    case 6:
        return heroSings();
    case 7:
        return heroHopsProudly(8);
    case 8:
        return parentsJoinHim();
    case 9:
        return heroCheersIndonesia();
    case 10:
        return heroDances(19);
    default:
        // An unknown step has stopped the hero by now and starts nothing, so the chain rests until
        // the timeline's next call.
        return;
    }
}

Action SceneLaguE2JagoanSejati::goOnTo(int step)
{
    // This has to be the last action of a step, because `playJagoan` stops the hero's actions,
    // including the sequence that makes this call.
    return call([this, step] { playJagoan(step); });
}

void SceneLaguE2JagoanSejati::heroDancesIn()
{
    pose("PreviewSiJagoan7.png", {527, 393});
    heroDances(20);
}

// He hops from wherever he is, and the plants sway along, until the verse begins.
void SceneLaguE2JagoanSejati::heroDances(int hops)
{
    foreground->run(repeat(10, sineInOut(pulse(1, 1.025))));
    jagoan->run(sequence(repeat(hops, sideHop(0.55)), goOnTo(1)));
}

// He crouches and shoots into the sky on a trail of stars.
void SceneLaguE2JagoanSejati::heroTakesOff()
{
    stand("PreviewSiJagoan1.png", {527, 393});
    // He squashes to 0.9 first, and the stars are lit right before the leap so that both start
    // together. The fade leaves him unseen for the half second before he lands.
    jagoan->run(sequence(repeat(3, sideHop(0.55)), scaleTo(0.15, {1, 0.9}), call([this] { jagoanFireworks(); }),
                         together(moveBy(0.5, leap), scaleTo(0.5, 1)), fadeOut(0.25), delay(0.5), goOnTo(2)));
}

void SceneLaguE2JagoanSejati::heroLands()
{
    stand("PreviewSiJagoan2.png", {527, 593});
    // He starts 200 above his place and drops from 593 to 393, the height he took off from. These
    // hops go both ways without mirroring him, unlike `sideHop`.
    jagoan->run(sequence(together(scaleTo(0.2, {1, 0.9}), moveBy(0.2, {0, -200})), scaleTo(0.15, 1),
                         repeat(7, jumpBy(0.55, {-30, 0}, 20), jumpBy(0.55, {30, 0}, 20)), goOnTo(3)));
}

void SceneLaguE2JagoanSejati::heroHopsProudly(int nextStep)
{
    stand("PreviewSiJagoan3.png");
    // Used twice in the chain, as step 3 and as step 7, which is why the caller names the step
    // that follows.
    jagoan->run(sequence(repeat(9, hopAndRest(0.55)), goOnTo(nextStep)));
}

// Hearts float from his chest.
void SceneLaguE2JagoanSejati::heroIsKind()
{
    stand("PreviewSiJagoan4.png");
    jagoan->run(sequence(breathe(4), goOnTo(5)));

    constexpr Vec2 chest{544, 321};
    // One heart serves for all four rounds. Each round drifts by {70, -20} and ends faded out, so
    // the next must first restore its size and place. The rounds last 1.15 seconds, 4.6 in all.
    addCompanion("Hati.png", chest,
                 repeat(4, scaleTo(0, 0.5), place(GlobalVar::at(chest)), fadeIn(0.15),
                        together(fadeOut(1), scaleTo(1, 1), moveBy(1, {70, -20}))));
}

// A small lamp hovers over his hand, and a big one flashes beside his head.
void SceneLaguE2JagoanSejati::heroHasIdeas()
{
    stand("SiJagoan5.png");
    jagoan->run(sequence(breathe(5), goOnTo(6)));

    // These two actions are built once and given to several lamps; each lamp runs its own.
    const Action shining = repeat(5, rotateBy(1, 70));
    const Action hovering = repeat(5, sineInOut(thereAndBack(0.5, {0, -5})));
    constexpr Vec2 overHand{402, 404};
    addCompanion("LampuCahaya1.png", overHand, together(shining, hovering))->setScale(0.5);
    addCompanion("Lampu.png", overHand, hovering)->setScale(0.5);

    constexpr Vec2 besideHead{682, 544};
    addCompanion("LampuCahaya1.png", besideHead, shining);
    addCompanion("Lampu.png", besideHead, repeat(5, sineInOut(pulse(0.5, 0.9))))->setRotation(30);
    // A round lasts 0.15 + 0.7 + 0.15 = 1 second, so five flashes take as long as the five turns
    // of `shining`.
    Sprite* flash =
        addCompanion("LampuCahaya2.png", besideHead,
                     repeat(5, fadeIn(0.15), together(scaleTo(0.7, 1.25), fadeOut(0.7)), scaleTo(0.15, 0.9)));
    // Each round ends at scale 0.9 and opacity 0. Starting there makes the first flash look like
    // the others.
    flash->setScale(0.9);
    flash->setOpacity(0);
}

// Five notes dance around him.
void SceneLaguE2JagoanSejati::heroSings()
{
    stand("SiJagoan6.png");
    jagoan->run(sequence(breathe(7), goOnTo(7)));

    addCompanion("Note1.png", {322, 444}, repeat(7, leaningHop(-20, -30)));
    addCompanion("Note2.png", {392, 324}, repeat(7, circling(20)));
    addCompanion("Note3.png", {632, 454}, repeat(7, leaningHop(20, 30)));
    addCompanion("Note4.png", {632, 324}, repeat(7, circling(-20)));
    addCompanion("Note5.png", {662, 524}, repeat(7, turningAbout(moveBy(0.5, {0, 30}), moveBy(0.5, {0, -30}))));
}

// The view closes in, the rock sinks with him, and his mother and then his father stand beside him.
void SceneLaguE2JagoanSejati::parentsJoinHim()
{
    stand("PreviewSiJagoan3.png");
    // The hero sinks by 100 and comes back up in the same half seconds as the rock below, with
    // seven hops between. Change his moves and the rock's together, or he leaves the ground.
    jagoan->run(sequence(moveBy(0.5, {0, -100}), repeat(7, hopAndRest(0.5)), moveBy(0.5, {0, 100}), goOnTo(9)));

    batu->run(moveFor(0.5, {0, -100}, 7));
    bgSceneLagu->run(zoomFor(0.5, 1.5, 7));
    layerScene->run(zoomFor(0.5, 1.25, 7));
    // The father waits three seconds longer than the mother and breathes three times fewer.
    addParent("SiIbu.png", {159, 334}, 0.25, 7);
    addParent("SiAyah.png", {851, 335}, 3.25, 4);
}

// The map of the islands waves like a flag. No step follows this one.
void SceneLaguE2JagoanSejati::heroCheersIndonesia()
{
    pose("PreviewSiJagoan7.png", {527, 393});
    jagoan->run(repeat(15, sideHop(0.5)));

    WaveGrid* breeze = addChild(std::make_unique<WaveGrid>(), heroZ);
    // The map is a child of the grid and goes when the grid removes itself after 8 seconds. Its
    // own times add up to the same: 2 + 1 + 4.5 + 0.5.
    breeze->run(sequence(WaveGrid::wave(8, {.tiles = 5, .count = 4, .amplitude = 20}), removeSelf()));
    Sprite* islands = addUnseenPicture(breeze, "PulauIndonesia.png", {512, 461});
    islands->run(after(2, fadeIn(1), delay(4.5), fadeOut(0.5)));
}

// The hero and his companions

void SceneLaguE2JagoanSejati::pose(std::string_view picture, Vec2 position)
{
    // The reset comes before the placing. No step fades the hero back in after `heroTakesOff` or
    // moves his anchor back to the centre, so they rely on it for that.
    jagoan->reset(TamroRes::frame(path(picture)));
    jagoan->setPosition(GlobalVar::at(position));
}

void SceneLaguE2JagoanSejati::stand(std::string_view picture, Vec2 position)
{
    pose(picture, position);
    // The position is meant for the picture's centre, so it is set before the anchor moves down to
    // the feet.
    GlobalVar::setAnchor(jagoan, {0.5, 0});
}

void SceneLaguE2JagoanSejati::jagoanFireworks()
{
    ParticleSettings stars = ParticleSettings::firework();
    stars.texture = packaged::star;
    stars.startColor = stars.endColor = {ParticleSettings::white};
    stars.spread = {20, 10};
    stars.capacity = 400;
    // As long as the leap, so the stars stop coming when he reaches the top.
    stars.duration = 0.5;
    stars.life = {0.5, 0.5};
    // Only the middle value of angle and speed is replaced; their variance stays as the firework
    // preset has it.
    stars.angle.value = 80;
    stars.speed.value = 20;
    stars.startSpin.variance = 100;
    stars.removeWhenDone = true;

    ParticleEmitter* trail = addChild(std::make_unique<ParticleEmitter>(std::move(stars)));
    trail->setPosition(GlobalVar::at({527, 200}));
    trail->setScale(2);
    trail->run(moveBy(0.5, leap));
}

Sprite* SceneLaguE2JagoanSejati::addCompanion(std::string_view picture, Vec2 position, Action part)
{
    Sprite* companion = addPicture(this, picture, position, heroZ);
    // The part must come to an end, or the companion would stay for good. The returned pointer
    // holds only until then, so callers use it just to finish the setup.
    companion->run(sequence(std::move(part), removeSelf()));
    return companion;
}

void SceneLaguE2JagoanSejati::addParent(std::string_view picture, Vec2 position, double wait, int breaths)
{
    Sprite* grownUp = addCompanion(picture, position, after(wait, showDuring(0.25, breathe(breaths))));
    GlobalVar::setAnchor(grownUp, {0.5, 0});
    // Hidden at once, since the part begins with a wait during which the parent would otherwise
    // stand there in full view.
    grownUp->setOpacity(0);
}

} // namespace sonarin
