/*
 * Leads one flower skeleton through the steps of the score, with clouds and a sun moving behind
 * it. `startSpine` sets off the endless motions; `playAnim` then replaces the flower's animations,
 * moves the sun or zooms the whole layer. The sun's place and the zoom carry over from step to
 * step, so they only balance in the order the score uses: 3, 5 and 6 for the sun, 5 and 7 for the
 * zoom.
 */
#include "scenes/songs/c/SceneLaguC2BungaMelati.h"

#include "engine/scene/Sprite.h"
#include "scenes/songs/Motions.h"
#include "skeleton/Skeleton.h"

namespace sonarin {

// clang-format off
const SongScore SceneLaguC2BungaMelati::score{
    .name = "SceneLaguC2BungaMelati",
    .number = 8,
    .lines = {
        {.picture = 1, .wipe = {upTo(50, 3.5), rest(0.5), upTo(100, 3.5)}, .hold = 0.2, .fadeOut = 0.25},
        {.picture = 2, .wipe = {upTo(100, 7.5)}, .hold = 0.2, .fadeOut = 0.25},
        {.picture = 3, .wipe = {upTo(45, 3.8), rest(0.6), upTo(100, 3.3)}, .hold = 0.1, .fadeOut = 0.15},
        {.picture = 4, .wipe = {upTo(50, 4), upTo(75, 2.5), upTo(100, 1)}, .hold = 0.2, .fadeOut = 0.25},
        {.picture = 5, .wipe = {upTo(48, 3.8), rest(0.2), upTo(100, 3.8)}, .hold = 0.2, .fadeOut = 0.2},
        {.picture = 6, .wipe = {upTo(16, 1), rest(0.5), upTo(100, 4)}, .hold = 0.5, .fadeOut = 0.5},
        {.picture = 7, .wipe = {upTo(100, 2.2)}, .hold = 0.8, .fadeOut = 0.2},
        {.picture = 8, .wipe = {upTo(40, 0.8), upTo(100, 1.7)}, .hold = 1.0, .fadeOut = 0.4},
    },
    .timeline = {
        {16.8, anim(1)}, {16.8, line(1)},
        {24.8, anim(2)}, {24.8, line(2)},
        {32.8, anim(3)}, {32.8, line(3)},
        {40.8, anim(4)}, {40.8, line(4)},
        {49.3, anim(5)}, {49.3, line(5)},
        {57.8, anim(6)}, {57.8, line(6)},
        {65.0, anim(7)}, {65.0, line(7)},
        {70.0, anim(8)},
        {90.0, anim(3)}, {90.0, line(3)},
        {98.0, anim(4)}, {98.0, line(4)},
        {106.5, anim(5)}, {106.5, line(5)},
        {115.0, anim(6)}, {115.0, line(6)},
        {122.2, anim(7)}, {122.2, line(7)},
        {126.3, line(7)},
        {130.4, anim(4)}, {130.4, line(8)},
        {137.0, anim(8)},
    },
    .end = 143.0,
};
// clang-format on

namespace {

// The score uses this in steps 3 and 5, before step 6 takes the sun back unseen by 700, the sum of
// both moves. From x 860 it goes to 510, then 160, then 860 again, ready for the second round.
Action westwards()
{
    return moveBy(3, {-350, 0});
}

} // namespace

void SceneLaguC2BungaMelati::buildStage()
{
    layerScene = addLayer(this);
    bg = addPicture(layerScene, "BG.png", centre);
    awanAtasA = addPicture(layerScene, "AwanAtas.png", {512, 676});
    // A second copy lies 1366 behind the first, against the drift: 512 + 1366 = 1878 for the upper
    // clouds, which go left, and 512 - 1366 = -854 for the lower ones, which go right.
    awanAtasB = addPicture(layerScene, "AwanAtas.png", {1878, 676});
    awanAtasB->setFlipped(true);
    awanBawahA = addPicture(layerScene, "AwanBawah.png", {512, 590});
    awanBawahB = addPicture(layerScene, "AwanBawah.png", {-854, 590});
    awanBawahB->setFlipped(true);
    matahariSinar = addPicture(layerScene, "MatahariSinar.png", {860, 648});
    matahari = addPicture(layerScene, "Matahari.png", {860, 648});
    pohonA = addPicture(layerScene, "Pohon.png", {-22, 501});
    pohonB = addPicture(layerScene, "Pohon.png", {1030, 501});
    pohonB->setFlipped(true);
    pagar = addPicture(layerScene, "Pagar.png", {512, 330});
    pagar->setScale(1.1);
    semak = addPicture(layerScene, "Semak.png", {512, 135});
    semak->setScale({1.04, 1});
    bungaMelati = addSkeleton(layerScene, "SceneLaguC2BungaMelati", {512, 130});
}

void SceneLaguC2BungaMelati::startSpine()
{
    dance({"Klik1"});
    scrollBand(awanAtasA, awanAtasB, 50, {-1366, 0});
    scrollBand(awanBawahA, awanBawahB, 40, {1366, 0});
    moveSun(forever(thereAndBack(1, {0, -10})));
    matahariSinar->run(forever(pulse(1, 1.2)));
}

void SceneLaguC2BungaMelati::playAnim(int step)
{
    switch (step) {
    case 1:
        return dance({"Idle1", "Idle1", "Idle1", "Idle1", "Idle2"});
    case 2:
        return dance({"Klik1", "Klik1", "Semerbak"});
    case 3:
        return sunSetsOff();
    case 4:
        return dance({"Klik3"});
    case 5:
        return flowerLeansLeftAndRight();
    case 6:
        return flowerLeansForthAndBack();
    case 7:
        return flowerEndsItsDance();
    case 8:
        return dance({"Klik1"});
    default:
        return;
    }
}

void SceneLaguC2BungaMelati::sunSetsOff()
{
    dance({"Klik1"});
    moveSun(westwards());
}

void SceneLaguC2BungaMelati::flowerLeansLeftAndRight()
{
    zoomIn();
    dance({"KeKiri", "KeKiri", "KeKiri", "KeKanan"});
    moveSun(westwards());
}

void SceneLaguC2BungaMelati::flowerLeansForthAndBack()
{
    dance({"KeDepan", "KeDepan", "KeDepan", "KeBelakang"});
    moveSun(sequence(hide(), moveBy(0.2, {700, 0}), show()));
}

void SceneLaguC2BungaMelati::flowerEndsItsDance()
{
    dance({"Klik4"});
    zoomOutLater();
}

void SceneLaguC2BungaMelati::dance(std::initializer_list<std::string_view> animations)
{
    // Without this the new list would queue up behind the old one, whose last animation loops.
    bungaMelati->clearTracks();
    // Counts down so that only the final entry loops: with three names `left` becomes 2, 1 and 0,
    // and the third gets true. An empty list would leave the flower with nothing to play.
    std::size_t left = animations.size();
    for (const std::string_view animation : animations)
        bungaMelati->addAnimation(0, animation, --left == 0);
}

void SceneLaguC2BungaMelati::moveSun(const Action& motion)
{
    runOnEach({matahari, matahariSinar}, motion);
}

void SceneLaguC2BungaMelati::zoomIn()
{
    layerScene->run(zoomTo(0.5, 1.2, {0, 50}));
    zoomedIn = true;
}

void SceneLaguC2BungaMelati::zoomOutLater()
{
    // The flag is cleared as it is read, so a second call without a new `zoomIn` does not shift
    // the layer down again. It drops when the way back is scheduled, not when it is done: called
    // at 65.0, the view starts to move out at 70.0, together with step 8.
    if (std::exchange(zoomedIn, false))
        layerScene->run(after(5, zoomTo(0.5, 1, {0, -50})));
}

} // namespace sonarin
