/*
 * Plays a song as a row of short scenes laid over one scrolling sky. `buildStage` prepares most
 * nodes unseen, `startSpine` adds the boy and the sun and starts the endless motions, and after
 * that the timeline's calls to `playAnim` fade nodes in and out and add overlays that remove
 * themselves. `startSpine` must come before the first step, which already uses the boy. Steps pass
 * state on through the nodes: the place, scale and opacity they leave behind, and the tag of
 * `layerScene`, so their order matters.
 */
#include "scenes/songs/e/SceneLaguE3Menabung.h"

#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "scenes/songs/Motions.h"
#include "services/GlobalVar.h"
#include "skeleton/Skeleton.h"

#include <fmt/core.h>

#include <algorithm>

namespace sonarin {

// clang-format off
const SongScore SceneLaguE3Menabung::score{
    .name = "SceneLaguE3Menabung",
    .number = 15,
    .lines = {
        {.picture = 1, .wipe = {upTo(50, 2.2), upTo(100, 1.6)}, .hold = 0.2, .fadeOut = 0.2},
        {.picture = 2, .wipe = {upTo(100, 3.6)}, .hold = 0.2, .fadeOut = 0.2},
        {.picture = 3, .wipe = {upTo(100, 3.4)}, .hold = 0.2, .fadeOut = 0.2},
        {.picture = 4, .wipe = {upTo(100, 3.4)}, .hold = 0.2, .fadeOut = 0.2},
        {.picture = 5, .wipe = {upTo(100, 3.4)}, .hold = 0.2, .fadeOut = 0.2},
        {.picture = 6, .wipe = {upTo(100, 3.4)}, .hold = 0.2, .fadeOut = 0.2},
        {.picture = 7, .wipe = {upTo(35, 1.2), rest(0.2), upTo(100, 1.5)}, .hold = 0.2, .fadeOut = 0.2},
        {.picture = 8, .wipe = {upTo(100, 3.0)}, .hold = 0.2, .fadeOut = 0.2},
        {.picture = 9, .wipe = {upTo(37, 1.2), rest(0.2), upTo(100, 1.5)}, .hold = 0.2, .fadeOut = 0.2},
        {.picture = 10, .wipe = {upTo(100, 3.0)}, .hold = 0.2, .fadeOut = 0.2},
        {.picture = 10, .wipe = {upTo(70, 2.0), upTo(100, 1.5)}, .hold = 0.7, .fadeOut = 0.4},
    },
    .timeline = {
        {1.0, step(&SongScene::startSpine)},
        {10.6, anim(1)},

        {18.6, anim(2)}, {18.6, line(1)},
        {22.9, line(2)},
        {27.0, anim(2)}, {27.0, line(3)},
        {31.1, line(4)},
        {35.0, anim(3)}, {35.0, line(1)},
        {39.3, line(2)},
        {43.4, anim(3)}, {43.4, line(5)},
        {47.5, anim(4)}, {47.5, line(6)},

        {51.4, anim(2)}, {51.4, line(1)},
        {55.6, line(2)},
        {59.65, anim(2)}, {59.65, line(3)},
        {63.75, line(4)},
        {67.65, anim(3)}, {67.65, line(1)},
        {71.85, line(2)},
        {75.9, anim(3)}, {75.9, line(5)},
        {80.0, anim(4)}, {80.0, line(6)},

        {83.9, step(&SceneLaguE3Menabung::tambahan)},
        {84.9, anim(5)}, {84.9, line(7)},
        {88.9, anim(6)}, {88.9, line(8)},
        {92.9, anim(7)}, {92.9, line(9)},
        {97.0, anim(8)}, {97.0, line(10)},
        {101.1, anim(5)}, {101.1, line(7)},
        {105.1, anim(6)}, {105.1, line(8)},
        {109.1, anim(7)}, {109.1, line(9)},
        {113.2, anim(8)}, {113.2, line(10)},

        {117.3, anim(1)},

        {136.8, anim(2)}, {136.8, line(1)},
        {141.0, line(2)},
        {145.05, anim(2)}, {145.05, line(3)},
        {149.15, line(4)},
        {153.05, anim(3)}, {153.05, line(1)},
        {157.25, line(2)},
        {161.3, anim(3)}, {161.3, line(5)},
        {165.4, anim(4)}, {165.4, line(6)},

        {169.3, step(&SceneLaguE3Menabung::tambahan)},
        {170.3, anim(5)}, {170.3, line(7)},
        {174.3, anim(6)}, {174.3, line(8)},
        {178.3, anim(7)}, {178.3, line(9)},
        {182.4, anim(8)}, {182.4, line(10)},
        {186.5, anim(5)}, {186.5, line(7)},
        {190.5, anim(6)}, {190.5, line(8)},
        {194.5, anim(7)}, {194.5, line(9)},
        {198.6, anim(8)}, {198.6, line(10)},

        {202.7, anim(9)}, {202.7, line(11)},
        {206.8, anim(10)},
        {210.8, anim(11)},
        {214.8, anim(12)},
    },
    .end = 218.8,
};
// clang-format on

namespace {

/// The tags of `layerScene`: which form of a paired step comes next.
constexpr int firstTurn = 1;
// The tag is the only memory of whose turn it is; `takeTurn` swaps it between these two values.
constexpr int secondTurn = 2;

/// Drops a node through the window again and again. Its column counts from the window's edge, not the layout's.
void rain(Node* node, double column, double seconds)
{
    // The endless fall starts when the stage is built, long before a step makes the node visible.
    // It uses `hide` and `show` for the way back up because the steps control the opacity, and the
    // two must not disturb each other.
    node->setPosition({column, 800 + GlobalVar::relativeSize.y});
    node->run(forever(moveBy(seconds, {0, -900}), hide(), moveBy(0.1, {0, 900}), show()));
}

/// A banknote drifts to one side and back, to the left first for a `side` of -1.
Action flutter(double side)
{
    return forever(together(rock(1, 10 * side), thereAndBack(1, {20 * side, 0})));
}

/// Makes a change out of sight: fades out, rescales, moves and fades in again.
Action reappear(double scale, Vec2 offset)
{
    // Takes 0.6 seconds. The scale is absolute but the offset is relative, so the result depends
    // on where the step before left the node.
    return sequence(fadeOut(0.2), scaleTo(0.1, scale), moveBy(0.1, offset), fadeIn(0.2));
}

} // namespace

// The stage

void SceneLaguE3Menabung::buildStage()
{
    layerScene = addLayer(this);
    layerScene->setTag(firstTurn);

    addFallingMoney();
    mas = addUnseenSkeleton(layerScene, "SceneLaguE3MenabungMas", "Idle", {512, 400}, 1, 2);
    // The second sky stands at 1152, which is 768 above 384. `startSpine` slides both down by 768
    // per round, so the upper one arrives where the lower one was.
    bg = {addPicture(layerScene, "Scene1/BG.png", centre), addPicture(layerScene, "Scene1/BG.png", {512, 1152})};
    for (Sprite*& rays : cahaya)
        rays = addPicture(layerScene, "Scene1/Cahaya.png", centre);
    celenganAyam = addPicture(layerScene, "Scene1/CelenganAyam.png", centre);
    kotakAmal = addUnseenPicture(layerScene, "Scene4/KotakAmal.png");
    addWallClock();
}

// The banknotes are chosen before the coins' speeds, but fall in front of the coins.
void SceneLaguE3Menabung::addFallingMoney()
{
    std::array<int, std::tuple_size_v<decltype(uang)>> kinds{};
    std::ranges::generate(kinds, [] { return GlobalVar::getRandom(1, 3); });
    // The coins and every second banknote share a level, so being added first is what keeps the
    // coins behind.
    addCoins();
    for (int i = 0; i < std::ssize(uang); ++i) {
        const bool inFront = i % 2 == 0;
        uang[i] = addUnseenPicture(layerScene, fmt::format("Scene2/Uang{}.png", kinds[i]), {}, inFront ? 3 : 2);
        // Columns run from 0 to 1400 and falls last from 5 to 9.2 seconds, so the notes soon stop
        // falling in a row.
        rain(uang[i], 200 * i, 5 + 0.6 * i);
        // Runs beside the fall. It sways sideways only and returns to its start, so the note keeps
        // its column.
        uang[i]->run(flutter(inFront ? -1 : 1));
    }
}

void SceneLaguE3Menabung::addCoins()
{
    for (int i = 0; i < std::ssize(koin); ++i) {
        koin[i] = addUnseenSkeleton(layerScene, "SceneLaguE3MenabungKoin", "animation", {}, 1, 2);
        // Scales the animation around normal speed, with 9 giving 0.9 and 11 giving 1.1, so the
        // coins do not spin in step.
        koin[i]->setTimeScale(GlobalVar::getRandom(9, 11) * 0.1);
        // The empty position given above is replaced here; columns are 150 apart and falls last
        // from 3 to 5.7 seconds.
        rain(koin[i], 150 * i, 3 + 0.3 * i);
    }
}

void SceneLaguE3Menabung::addWallClock()
{
    jamDinding = addUnseenPicture(layerScene, "Scene9/JamDinding.png", {-25, 600}, 3);
    jamDindingDetik = addUnseenPicture(layerScene, "Scene9/JamDindingDetik.png", {-26, 622}, 3);
    // Set after placing, so the hand turns about a point near its lower end. At 10 degrees every
    // half second it needs 18 seconds for a full turn.
    GlobalVar::setAnchor(jamDindingDetik, {0.5, 0.12});
    jamDindingDetik->run(forever(rotateBy(0.5, 10)));
}

void SceneLaguE3Menabung::startSpine()
{
    anak = addUnseenSkeleton(layerScene, "SceneLaguE3MenabungAnak", "Animasi1", {512, -25}, 1, 3);
    matahari = addUnseenSkeleton(layerScene, "SceneLaguE3MenabungMatahari", "animation", {850, 680}, 1, 2);
    scrollBand(bg[0], bg[1], 8, {0, -768});
    // The two sets of rays turn against each other at the same speed.
    cahaya[0]->run(forever(rotateBy(1, -20)));
    cahaya[1]->run(forever(rotateBy(1, 20)));
    runOnEach({celenganAyam, kotakAmal}, forever(pulse(1, 0.9)));
}

void SceneLaguE3Menabung::songEnd()
{
    // The base class goes first, so the two settings below have the last word on the button.
    SongScene::songEnd();
    buttonHome->setVisible(false);
    buttonHome->setEnabled(false);
}

// The steps

void SceneLaguE3Menabung::playAnim(int step)
{
    // Steps 2 and 3 each stand for two scenes and pick one by turn; step 8 takes its turn inside
    // `tellerServes`.
    switch (step) {
    case 1:
        return boyDancesInHisRoom();
    case 2:
        return inTurn(&SceneLaguE3Menabung::boyCallsHisFriends, &SceneLaguE3Menabung::motherGivesPocketMoney);
    case 3:
        return inTurn(&SceneLaguE3Menabung::boyTossesCoins, &SceneLaguE3Menabung::charityBoxShines);
    case 4:
        return boyShares();
    case 5:
        return moneyBoxOverflows();
    case 6:
        return boyGoesToTheBank();
    case 7:
        return savingsPileUp();
    case 8:
        return tellerServes();
    case 9:
        return tellerShowsThePassbook();
    case 10:
        return farewellAtHome();
    case 11:
        return farewellAtTheBank();
    case 12:
        return farewellAmongFriends();
    default:
        return;
    }
}

void SceneLaguE3Menabung::overlay(std::string_view picture, double hold, int z, double fade)
{
    // Each call adds a new picture, which lasts `fade` + `hold` + 0.2 seconds. With the default
    // fade and a hold of 4 that is 4.4, so in the chorus, where steps come about 4 seconds apart,
    // it starts to fade only when its follower has faded in.
    addUnseenPicture(layerScene, picture, centre, z)
        ->run(sequence(fadeIn(fade), delay(hold), fadeOut(0.2), removeSelf()));
}

SceneLaguE3Menabung::Turn SceneLaguE3Menabung::takeTurn()
{
    // Steps 2, 3 and 8 share this one switch, so each has to be played in pairs. The timeline's 2,
    // 2, 3, 3 gives first, second, first, second; an odd number of calls would start the next pair
    // on its second form.
    switch (layerScene->tag()) {
    case firstTurn:
        layerScene->setTag(secondTurn);
        return Turn::first;
    case secondTurn:
        layerScene->setTag(firstTurn);
        return Turn::second;
    default:
        // Any other tag is left as it is, so the paired steps stay idle from then on.
        return Turn::neither;
    }
}

void SceneLaguE3Menabung::inTurn(void (SceneLaguE3Menabung::*first)(), void (SceneLaguE3Menabung::*second)())
{
    switch (takeTurn()) {
    case Turn::first:
        return (this->*first)();
    case Turn::second:
        return (this->*second)();
    case Turn::neither:
        return;
    }
}

// The verse

void SceneLaguE3Menabung::boyDancesInHisRoom()
{
    mas->setOpacity(0);
    // Place and scale are set outright because the chorus leaves him small and at the bank.
    standAt(anak, {512, -25}, 1);
    // Holds for longer than any stretch before the next step, which is 8 seconds the first time
    // and 19.5 the second. What is left over lies under the overlays added later on the same
    // level.
    overlay("Scene2/BG.png", 25, 1, 0.3);
    anak->run(fadeIn(0.2));
    runOnEach(cahaya, fadeOut(0.2));
    runOnEach(uang, fadeIn(0.3));
}

void SceneLaguE3Menabung::boyCallsHisFriends()
{
    // Lasts 16.4 seconds and so also serves as the backdrop of `motherGivesPocketMoney`, 8.4
    // seconds later.
    overlay("Scene3/Frame2BG.png", 16);
    anak->switchTo("Animasi1");
    // The sun drifts 200 to the left here and 200 back in `motherGivesPocketMoney`. Playing one
    // without the other would shift it for the rest of the song.
    matahari->run(sequence(fadeIn(0.2), moveBy(8, {-200, 0})));
    // A fixed start for the relative moves of the verse: {512, -25} goes to {512, 175} here, to
    // {712, 200} with the mother and back to {512, 175} when he tosses coins.
    anak->setPosition(GlobalVar::at({512, -25}));
    anak->run(reappear(0.7, {0, 200}));
    runOnEach(uang, fadeOut(0.1));
}

void SceneLaguE3Menabung::motherGivesPocketMoney()
{
    // Level 2 puts this above the backdrop that is still showing and below the boy on 3.
    overlay("Scene3/Frame1BG.png", 7.6, 2);
    anak->switchTo("Animasi3");
    matahari->run(sequence(moveBy(7.8, {200, 0}), fadeOut(0.2)));
    anak->run(reappear(0.4, {200, 25}));
}

void SceneLaguE3Menabung::boyTossesCoins()
{
    overlay("Scene3/Frame2BG.png", 8);
    anak->switchTo("Animasi2");
    matahari->run(showFor(0.2, 8));
    // The times add up to 8 seconds, 0.6 + 7.2 + 0.2, so he is gone before the charity box shines
    // at 8.4.
    anak->run(sequence(reappear(0.7, {-200, -25}), delay(7.2), fadeOut(0.2)));
    // No later step shows the money box again; the charity box follows in the next turn.
    celenganAyam->setOpacity(0);
}

void SceneLaguE3Menabung::charityBoxShines()
{
    // Box and rays stay lit until `boyShares` fades them out.
    kotakAmal->run(fadeIn(0.2));
    runOnEach(cahaya, fadeIn(0.2));
}

void SceneLaguE3Menabung::boyShares()
{
    anak->switchTo("Animasi4");
    runOnEach(cahaya, fadeOut(0.2));
    kotakAmal->run(fadeOut(0.2));
    overlay("Scene5/Frame2BG.png", 3.5);
    // Added second on the same level, so it lies in front of the other picture.
    overlay("Scene5/Frame1BG.png", 3.5);
    matahari->run(fadeIn(0.2));
    standAt(anak, {772, 100}, 0.5);
    anak->run(showFor(0.2, 3.5));
}

// The chorus

// Its lead-in: coins rain from the empty sky.
void SceneLaguE3Menabung::tambahan()
{
    matahari->setOpacity(0);
    // Runs a second before step 5, while no overlay covers the sky.
    runOnEach(koin, fadeIn(0.3));
}

void SceneLaguE3Menabung::moneyBoxOverflows()
{
    overlay("Scene6/BG.png", 4);
    addUnseenSkeleton(layerScene, "SceneLaguE3MenabungAnak2", "animation", {512, -150}, 1, 2)
        ->run(showOnce(0.2, delay(3.7)));
    runOnEach(uang, fadeIn(0.3));
    // Needed for the second half of the chorus: `tambahan` runs only once, and `boyGoesToTheBank`
    // has faded the coins out since.
    runOnEach(koin, fadeIn(0.3));
    // The teller stays visible after `tellerServes`, so he has to be cleared away when the chorus
    // starts over.
    mas->setOpacity(0);
}

void SceneLaguE3Menabung::boyGoesToTheBank()
{
    overlay("Scene7/Frame2BG.png", 4);
    overlay("Scene7/Frame1BGF.png", 4);
    // Shared by the boy and the sun so that they come and go together, 4.3 seconds in all.
    const Action visit = sequence(fadeIn(0.3), delay(3.8), fadeOut(0.2));
    anak->run(visit);
    standAt(anak, {806, 120}, 0.4);
    matahari->setRotation(-20);
    // Turns the sun back by the 20 degrees set above, once it has faded out and nobody sees it.
    matahari->run(sequence(visit, rotateBy(0.1, 20)));
    runOnEach(uang, fadeOut(0.1));
    runOnEach(koin, fadeOut(0.1));
}

void SceneLaguE3Menabung::savingsPileUp()
{
    struct Stack {
        std::string_view picture;
        double y;
        double wait;
    };
    // Listed in drawing order, which is the reverse of the order of appearance: the last entry is
    // the front stack and shows first, after 0.5 seconds.
    static constexpr std::array<Stack, 4> backToFront{{
        {"Scene8/Frame4Uang.png", 230, 3.2},
        {"Scene8/Frame3Uang.png", 170, 2.2},
        {"Scene8/Frame2Uang.png", 110, 1.2},
        {"Scene8/Frame1Uang.png", 40, 0.5},
    }};

    // Must be added before the stacks, which share its level and would otherwise be covered. The
    // stacks outlast this step and end up under the overlay of the next one.
    overlay("Scene8/BG.png", 4);
    for (const Stack& stack : backToFront)
        addUnseenPicture(layerScene, stack.picture, {512, stack.y}, 1)
            ->run(after(stack.wait, showOnce(0.2, delay(3.5))));
    runOnEach(uang, fadeIn(0.3));
}

void SceneLaguE3Menabung::tellerServes()
{
    overlay("Scene9/BG.png", 4);
    runOnEach({jamDinding, jamDindingDetik}, showFor(0.2, 3.8));
    mas->run(fadeIn(0.2));
    runOnEach(uang, fadeOut(0.1));
    runOnEach(koin, fadeOut(0.1));
    // The first call in a chorus shows one animation and the second the other. Without a turn the
    // teller keeps the one he has.
    if (const Turn turn = takeTurn(); turn != Turn::neither)
        mas->switchTo(turn == Turn::first ? "Idle" : "Klik");
}

// The ending

void SceneLaguE3Menabung::tellerShowsThePassbook()
{
    overlay("Scene9/BG.png", 3.8);
    mas->switchTo("Klik2");
    runOnEach({mas, jamDinding, jamDindingDetik}, showFor(0.2, 3.8));
}

void SceneLaguE3Menabung::farewellAtHome()
{
    anak->switchTo("Animasi4");
    overlay("Scene3/Frame2BG.png", 3.8);
    overlay("Scene3/Frame1BG.png", 3.8);
    matahari->run(fadeIn(0.2));
    // Relative to the bank, where step 6 last put him: {806, 120} becomes {736, 190}.
    anak->run(sequence(reappear(0.4, {-70, 70}), delay(3.3), fadeOut(0.2)));
}

void SceneLaguE3Menabung::farewellAtTheBank()
{
    overlay("Scene7/Frame2BG.png", 3.8);
    overlay("Scene7/Frame1BGF.png", 3.8);
    anak->run(showFor(0.2, 3.8));
    standAt(anak, {806, 120}, 0.4);
}

void SceneLaguE3Menabung::farewellAmongFriends()
{
    overlay("Scene5/Frame2BG.png", 3.8);
    overlay("Scene5/Frame1BG.png", 3.8);
    anak->setPosition(GlobalVar::at({772, 110}));
    // He fades out before the change of scale, so the jump from 0.4 to 0.5 is not seen.
    anak->run(sequence(fadeOut(0.2), scaleTo(0.1, 0.5), showFor(0.2, 3.3)));
}

} // namespace sonarin
