/*
 * Shows a flock of sheep in two views stacked in one window, a meadow in front and a hill behind
 * it. Steps switch views by showing or hiding the front layer only. On the meadow the sheep are
 * skeletons that hop in place; on the hill they are flat pictures with separate shadows, which
 * `cross` moves along a path. These moves and the hill's zoom are relative, so what goes out must
 * come back before the same step is played again, and the order of the timeline sees to that.
 */
#include "scenes/songs/f/SceneLaguF1BiriBiriTertinggal.h"

#include "engine/scene/Sprite.h"
#include "scenes/songs/Motions.h"
#include "services/GlobalVar.h"
#include "skeleton/Skeleton.h"

#include <fmt/core.h>

namespace sonarin {

// clang-format off
const SongScore SceneLaguF1BiriBiriTertinggal::score{
    .name = "SceneLaguF1BiriBiriTertinggal",
    .number = 16,
    .lines = {
        {.picture = 1, .wipe = {upTo(65, 3.2), upTo(100, 1.5)}, .hold = 0.2, .fadeOut = 0.25},
        {.picture = 2, .wipe = {upTo(53, 2.0), rest(0.8), upTo(100, 2.0)}, .hold = 0.2, .fadeOut = 0.25},
        {.picture = 3, .wipe = {upTo(100, 4.6)}, .hold = 0.2, .fadeOut = 0.15},
        {.picture = 4, .wipe = {upTo(60, 1.8), rest(0.2), upTo(100, 2.3)}, .hold = 0.4, .fadeOut = 0.25},
        {.picture = 5, .wipe = {upTo(100, 3.5)}, .hold = 0.5, .fadeOut = 0.2},
    },
    .timeline = {
        {5.5, anim(1)}, {5.5, line(1)},
        {11.2, anim(2)}, {11.2, line(2)},
        {16.7, anim(3)}, {16.7, line(3)},
        {22.4, anim(4)}, {22.4, line(4)},
        {27.9, anim(5)}, {27.9, line(5)},

        {33.7, anim(1)}, {33.7, line(1)},
        {39.4, anim(2)}, {39.4, line(2)},
        {44.9, anim(3)}, {44.9, line(3)},
        {50.6, anim(4)}, {50.6, line(4)},
        {56.1, anim(5)}, {56.1, line(5)},

        {61.9, anim(4)}, {61.9, line(4)},
        {67.6, anim(6)}, {67.6, line(5)},
        {73.1, anim(7)},
    },
    .end = 80.1,
};
// clang-format on

namespace {

// Shared by both windmills and the building, so the sails keep fitting the tower.
constexpr double windmillScale = 0.85;

// What sets one meadow sheep apart; its index in the table is the sheep's number everywhere else.
struct MeadowSheep {
    Vec2 position;
    std::string_view animation;
    double timeScale;
};

constexpr MeadowSheep meadowSheep[] = {
    {{318, 283}, "BiriBiri1", 1.22}, {{430, 306}, "BiriBiri2", 1.1}, {{528, 273}, "BiriBiri3", 1},
    {{635, 285}, "BiriBiri4", 1.15}, {{703, 269}, "BiriBiri5", 1.2},
};

/// The path over the hill, from beyond the window's left edge to beyond its right, and the same path back.
constexpr Vec2 legsAway[] = {{600, 240}, {600, 220}, {500, 70}};
// These are the legs above in reverse order with their signs changed. Both add up to 1700 across
// and 530 up or down, so a sheep at {-280, 108} goes to {1420, 638} and returns exactly. Changing
// one table alone would make the flock drift with every round.
constexpr Vec2 legsHome[] = {{-500, -70}, {-600, -220}, {-600, -240}};

} // namespace

// The stage

void SceneLaguF1BiriBiriTertinggal::buildStage()
{
    // Added first, so the hill lies behind the meadow and is seen only while `layerScene` is
    // hidden.
    layerScene2 = addLayer(this);
    layerScene = addLayer(this);
    addHill();
    addMeadow();
}

void SceneLaguF1BiriBiriTertinggal::addHill()
{
    awan2 = addPicture(layerScene2, "Awan2.png", centre);
    frame2BukitBelakang = addPicture(layerScene2, "Frame2BukitBelakang.png", {512, 282});
    // Added between the two hills, so the near one covers the foot of the windmill.
    frame2Kincir = addPicture(layerScene2, "Frame2Kincir.png", {170, 493});
    frame2Kincir->setScale(windmillScale);
    frame2BukitDepan = addPicture(layerScene2, "Frame2BukitDepan.png", {512, 339});

    botol = addPicture(layerScene2, "Botol.png", {953, 315});
    fosil = addPicture(layerScene2, "Fosil.png", {776, 185});
    tulang1 = addPicture(layerScene2, "Tulang1.png", {829, 353});
    tulang2 = addPicture(layerScene2, "Tulang2.png", {267, 139});
    tulangIkan = addPicture(layerScene2, "TulangIkan.png", {475, 185});

    // All shadows are added before the first sheep, so no shadow falls across another sheep. They
    // start beyond the left edge, 70 below the sheep.
    for (Sprite*& shadow : biriBayangan) {
        shadow = addPicture(layerScene2, "BiriBayangan.png", {-280, 38});
        shadow->setRotation(-6);
    }
    for (std::size_t sheep = 0; sheep < flockSize; ++sheep)
        biri[sheep] = addPicture(layerScene2, fmt::format("Biri{}.png", sheep + 1), {-280, 108});

    tandaTanya = addUnseenPicture(layerScene2, "TandaTanya.png", {512, 447});
}

void SceneLaguF1BiriBiriTertinggal::addMeadow()
{
    awan1 = addPicture(layerScene, "Awan1.png", centre);
    frame1Bukit = addPicture(layerScene, "Frame1Bukit.png", {512, 256});
    frame1Bangunan = addPicture(layerScene, "Frame1Bangunan.png", {512, 440});
    frame1Bangunan->setScale(windmillScale);
    frame1Kincir = addPicture(layerScene, "Frame1Kincir.png", {512, 574});
    frame1Kincir->setScale(windmillScale);
    frame1RumputDepan = addPicture(layerScene, "Frame1RumputDepan.png", {512, 78});
    rumput[0] = addPicture(layerScene, "Rumput.png", {152, 200});

    addMeadowSheep();
    addFlowers();

    matahariBayangan = addPicture(layerScene, "MatahariBayangan.png", {853, 667});
    matahari = addPicture(layerScene, "Matahari.png", {853, 667});
    pohonDepan = addPicture(layerScene, "PohonDepan.png", {912, 403});
    // Moves the pivot close to the foot of the trunk, so the tree rocks from there in
    // `breezeBlows`.
    GlobalVar::setAnchor(pohonDepan, {0.5, 0.1});
    rumput[1] = addPicture(layerScene, "Rumput.png", {905, 240});
    rumput[1]->setRotation(10);
}

void SceneLaguF1BiriBiriTertinggal::addMeadowSheep()
{
    // The order of this list is the drawing order, while the index still picks the right place.
    // Shadows come in a loop of their own to stay beneath all the sheep.
    for (const std::size_t sheep : {0U, 1U, 3U, 2U, 4U})
        bayanganBiriFrame1[sheep] =
            addPicture(layerScene, "BayanganBiriFrame1.png", meadowSheep[sheep].position - Vec2{0, 90});

    // Drawn from back to front in this order, with the first sheep in front of the others.
    for (const std::size_t sheep : {1U, 3U, 2U, 4U, 0U}) {
        biriBiri[sheep] = addSkeleton(layerScene, "SceneLaguF1BiriBiriTertinggalFrame1", meadowSheep[sheep].position);
        biriBiri[sheep]->addAnimation(0, meadowSheep[sheep].animation, false);
    }
}

void SceneLaguF1BiriBiriTertinggal::addFlowers()
{
    constexpr Vec2 stems[] = {{92, 162}, {210, 241}, {810, 179}, {976, 174}, {1091, 192}, {551, 136}};
    for (std::size_t i = 0; i < frame1BatangBunga.size(); ++i)
        frame1BatangBunga[i] = addPicture(layerScene, "Frame1BatangBunga.png", stems[i]);

    const auto addBloom = [this](std::string_view picture, Vec2 position) {
        Sprite* bloom = addPicture(layerScene, picture, position);
        // A blossom rocks about its lower edge, where it meets the stem, instead of about its
        // middle.
        GlobalVar::setAnchor(bloom, {0.5, 0});
        return bloom;
    };
    bungaKuning = {addBloom("Frame1BungaKuning.png", {93, 199}), addBloom("Frame1BungaKuning.png", {1091, 228})};
    bungaPink = {addBloom("Frame1BungaPink.png", {551, 164}), addBloom("Frame1BungaPink.png", {213, 271})};
    bungaPutih = {addBloom("Frame1BungaPutih.png", {809, 215}), addBloom("Frame1BungaPutih.png", {977, 208})};
}

// The choreography

void SceneLaguF1BiriBiriTertinggal::startSpine()
{
    for (std::size_t sheep = 0; sheep < flockSize; ++sheep) {
        biriBiri[sheep]->switchTo(meadowSheep[sheep].animation);
        // The speeds differ, from 1 to 1.22, so the sheep do not move in unison.
        biriBiri[sheep]->setTimeScale(meadowSheep[sheep].timeScale);
    }
    // The sails turn at 30 degrees a second here and 25 on the hill, a full turn in 12 and 14.4
    // seconds.
    frame1Kincir->run(forever(rotateBy(2, 60)));
    frame2Kincir->run(forever(rotateBy(2, 50)));
    // Contains the same bobbing as the sun's own action below, so the two stay together while only
    // this one swells.
    matahariBayangan->run(forever(together(pulse(1, 1.2), thereAndBack(1, {0, -10}))));
    matahari->run(forever(thereAndBack(1, {0, -10})));
    awan1->run(forever(pulse(2, 1.03)));
    awan2->run(forever(pulse(2.2, 1.03)));
}

void SceneLaguF1BiriBiriTertinggal::playAnim(int step)
{
    switch (step) {
    case 1:
        return flockPlaysOnTheMeadow();
    case 2:
        return flockCrossesTheHill();
    case 3:
        return threeComeHome();
    case 4:
        return whereAreTheOthers();
    case 5:
        return lastTwoComeHome();
    case 6:
        return twoPlayOnTheMeadow();
    case 7:
        return flockCrossesOnceMore();
    default:
        return;
    }
}

void SceneLaguF1BiriBiriTertinggal::flockPlaysOnTheMeadow()
{
    layerScene->setVisible(true);
    breezeBlows();
    for (std::size_t sheep = 0; sheep < flockSize; ++sheep) {
        // Turns the pictures on the hill, which the meadow hides at this moment. `cross` sets the
        // direction again when they leave.
        face(sheep, Way::away);
        hopOnTheSpot(sheep);
    }
}

void SceneLaguF1BiriBiriTertinggal::flockCrossesTheHill()
{
    layerScene->setVisible(false);
    // Each entry gives the sheep, its delay, and the seconds and jumps for each leg. They set off
    // 0.4 seconds apart; the last needs 1.6 + 1.4 + 1.5 + 1 = 5.5 seconds, the time until step 3.
    cross(Way::away, {{0, 0.0, {1.4, 1.5, 1}, {3, 5, 4}},
                      {1, 0.4, {1.4, 1.5, 1}, {3, 5, 4}},
                      {2, 0.8, {1.4, 1.5, 1}, {3, 5, 4}},
                      {3, 1.2, {1.4, 1.5, 1}, {3, 5, 4}},
                      {4, 1.6, {1.4, 1.5, 1}, {3, 5, 4}}});
}

void SceneLaguF1BiriBiriTertinggal::threeComeHome()
{
    // Only the first three return, and each is slower than the one before, arriving after 3.9, 4.9
    // and 5.9 seconds. The other two stay beyond the right edge until `lastTwoComeHome`.
    cross(Way::home, {{0, 0.0, {1.0, 1.5, 1.4}, {4, 5, 3}},
                      {1, 0.4, {1.2, 1.7, 1.6}, {5, 6, 4}},
                      {2, 0.8, {1.4, 1.9, 1.8}, {6, 7, 5}}});
}

void SceneLaguF1BiriBiriTertinggal::whereAreTheOthers()
{
    // The shift of -30 is taken back by `zoomOut`, so a step that calls it must follow before this
    // one is played again.
    layerScene2->run(zoomTo(0.5, 1.3, {0, -30}));
    tandaTanya->run(together(repeat(6, pulse(0.5, 1.1)), showFor(0.2, 5.3)));
}

void SceneLaguF1BiriBiriTertinggal::lastTwoComeHome()
{
    zoomOut();
    // Completes the return, so all sheep are back at their start for the next round.
    cross(Way::home, {{3, 0.0, {1.0, 1.5, 1.4}, {4, 5, 3}}, {4, 0.4, {1.3, 1.8, 1.7}, {5, 6, 4}}});
}

void SceneLaguF1BiriBiriTertinggal::twoPlayOnTheMeadow()
{
    // Covers the hill while it is still zoomed in from step 4; `flockCrossesOnceMore` zooms it out
    // afterwards.
    layerScene->setVisible(true);
    breezeBlows();
    // Nothing shows these three again. That holds because the only step after this hides the whole
    // meadow; playing step 1 later would bring back just two sheep.
    for (const std::size_t sheep : {0U, 2U, 4U}) {
        biriBiri[sheep]->setVisible(false);
        bayanganBiriFrame1[sheep]->setVisible(false);
    }
    hopOnTheSpot(1);
    hopOnTheSpot(3);
}

// The last two dawdle again.
void SceneLaguF1BiriBiriTertinggal::flockCrossesOnceMore()
{
    layerScene->setVisible(false);
    // Sheep 3 and 4 wait 2.4 and 2.8 seconds instead of the 1.2 and 1.6 of the first crossing,
    // which opens a gap behind the third.
    cross(Way::away, {{0, 0.0, {1.4, 1.5, 1.0}, {3, 5, 4}},
                      {1, 0.4, {1.4, 1.5, 1.0}, {3, 5, 4}},
                      {2, 0.8, {1.4, 1.5, 1.0}, {3, 5, 4}},
                      {3, 2.4, {1.4, 1.5, 1.0}, {3, 5, 4}},
                      {4, 2.8, {1.6, 1.7, 1.2}, {3, 5, 4}}});
    // Needed here because step 5, which otherwise undoes the zoom, is not played before this step.
    zoomOut();
}

// The flowers sway and the tree rocks.
void SceneLaguF1BiriBiriTertinggal::breezeBlows()
{
    // Yellow and pink rock in opposite directions, and the white ones bob instead.
    runOnEach(bungaKuning, repeat(7, rock(0.6, 20)));
    runOnEach(bungaPink, repeat(7, rock(0.6, -20)));
    runOnEach(bungaPutih, repeat(7, thereAndBack(0.6, {0, -5})));
    pohonDepan->run(repeat(3, sineInOut(rock(1, -10))));
}

// Each sheep rests a little longer between hops than the one before it.
void SceneLaguF1BiriBiriTertinggal::hopOnTheSpot(std::size_t sheep)
{
    // Runs from 0 for the first sheep to 0.6 for the fifth, so they fall out of step with each
    // other.
    const double breather = 0.15 * static_cast<double>(sheep);
    biriBiri[sheep]->run(repeat(10, after(breather, hop(0.5, 20))));
    // The shadow gets the same wait and the same number of rounds as its sheep. Its pulse has to
    // last as long as the hop, or the two would drift apart over ten rounds.
    bayanganBiriFrame1[sheep]->run(repeat(10, after(breather, pulse(0.25, 0.8))));
}

void SceneLaguF1BiriBiriTertinggal::face(std::size_t sheep, Way way)
{
    biri[sheep]->setFlipped(way == Way::home);
    biriBayangan[sheep]->setFlipped(way == Way::home);
}

void SceneLaguF1BiriBiriTertinggal::cross(Way way, std::initializer_list<Crossing> crossings)
{
    // Both tables must have the same number of legs, or this choice does not compile. `seconds`
    // and `jumps` need an entry for each leg as well.
    const auto& legs = way == Way::away ? legsAway : legsHome;
    for (const Crossing& crossing : crossings) {
        // Sheep and shadow get separate actions with equal times and distances: the sheep jumps
        // along each leg while the shadow slides straight, and they meet again at its end.
        Action bound = delay(crossing.delay);
        Action glide = delay(crossing.delay);
        for (std::size_t leg = 0; leg < std::size(legs); ++leg) {
            bound.then(jumpBy(crossing.seconds[leg], legs[leg], 10, crossing.jumps[leg]));
            glide.then(moveBy(crossing.seconds[leg], legs[leg]));
        }
        // Takes effect at once, before the delay, while the sheep still waits outside the window.
        face(crossing.sheep, way);
        biri[crossing.sheep]->run(std::move(bound));
        biriBayangan[crossing.sheep]->run(std::move(glide));
    }
}

void SceneLaguF1BiriBiriTertinggal::zoomOut()
{
    // Scale 1 is absolute but the shift is relative, so calling this without the zoom of
    // `whereAreTheOthers` before it would leave the hill 30 too high.
    layerScene2->run(zoomTo(0.5, 1, {0, 30}));
}

} // namespace sonarin
