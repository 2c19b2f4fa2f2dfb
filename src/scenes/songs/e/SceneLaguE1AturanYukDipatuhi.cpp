/*
 * Drives a picture-story song from a timed score: the timeline calls playAnim, which starts the
 * picture, word or dance for that moment. The stage is built once, as a stack of pictures at z 0,
 * and startSpine sets its introduction moving. The chorus then runs as a small state machine:
 * nextIconPulses pulses an icon and, 4.2 seconds later, wordAppears shows the word named by the
 * tag of layerScene and moves the tag on. The verses reuse the hidden village and cast, and lay
 * short-lived pictures over them.
 */
#include "scenes/songs/e/SceneLaguE1AturanYukDipatuhi.h"

#include "engine/scene/Sprite.h"
#include "scenes/songs/Motions.h"
#include "services/GlobalVar.h"
#include "skeleton/Skeleton.h"

#include <fmt/core.h>

namespace sonarin {
// clang-format off
const SongScore SceneLaguE1AturanYukDipatuhi::score{
    .name = "SceneLaguE1AturanYukDipatuhi",
    .number = 13,
    .lines = {
        {.picture = 1, .wipe = {upTo(35, 1.9), upTo(55, 1.8), rest(0.3), upTo(70, 1.2), rest(0.2), upTo(100, 1.7)},
         .hold = 0.3, .fadeOut = 0.3},
        {.picture = 2, .wipe = {upTo(35, 1.9), upTo(55, 1.8), rest(0.3), upTo(70, 1.2), rest(0.2), upTo(100, 1.7)},
         .hold = 0.3, .fadeOut = 0.3},
        {.picture = 3, .wipe = {upTo(35, 1.9), upTo(55, 1.8), rest(0.3), upTo(70, 1.2), rest(0.2), upTo(100, 1.7)},
         .hold = 0.3, .fadeOut = 0.3},
        {.picture = 4, .wipe = {upTo(33, 1.9), upTo(53, 1.8), rest(0.3), upTo(67, 1.2), rest(0.2), upTo(100, 1.7)},
         .hold = 0.3, .fadeOut = 0.3},
        {.picture = 5, .wipe = {upTo(25, 1.5), upTo(70, 2.3), upTo(100, 2.5)}, .hold = 0.3, .fadeOut = 0.3},
        {.picture = 6, .wipe = {upTo(50, 1.2), upTo(100, 2)}, .hold = 0.3, .fadeOut = 0.3},
        {.picture = 7, .wipe = {upTo(50, 1.2), upTo(100, 2)}, .hold = 0.3, .fadeOut = 0.3},
        {.picture = 8, .wipe = {upTo(40, 1.2), upTo(100, 2)}, .hold = 0.3, .fadeOut = 0.3},
        {.picture = 9, .wipe = {upTo(100, 3)}, .hold = 0.3, .fadeOut = 0.3},
        {.picture = 10, .wipe = {upTo(50, 1.2), upTo(100, 2)}, .hold = 0.3, .fadeOut = 0.3},
        {.picture = 11, .wipe = {upTo(50, 1.2), upTo(100, 2)}, .hold = 0.3, .fadeOut = 0.3},
        {.picture = 12, .wipe = {upTo(40, 1.2), upTo(100, 2)}, .hold = 0.3, .fadeOut = 0.3},
        {.picture = 13, .wipe = {upTo(70, 2.3), upTo(100, 1.5)}, .hold = 0.5, .fadeOut = 0.3},
    },
    .timeline = {
        {33.8, anim(1)}, {33.8, line(1)},
        {42.0, anim(1)}, {42.0, line(2)},
        {50.2, anim(1)}, {50.2, line(3)},
        {58.4, anim(1)}, {58.4, line(4)},
        {66.4, anim(1)}, {66.4, line(1)},
        {74.6, anim(1)}, {74.6, line(2)},
        {82.8, anim(1)}, {82.8, step(&SceneLaguE1AturanYukDipatuhi::setTagLayer)}, {82.8, line(3)},

        {90.6, anim(3)}, {90.6, line(5)},
        {99.0, anim(4)}, {99.0, line(6)},
        {103.0, anim(5)}, {103.0, line(7)},
        {107.0, anim(6)}, {107.0, line(8)},
        {111.0, anim(7)}, {111.0, line(9)},
        {115.0, anim(8)}, {115.0, line(10)},
        {119.0, anim(9)}, {119.0, line(11)},
        {123.0, anim(10)}, {123.0, line(12)},
        {127.0, anim(11)}, {127.0, line(13)},

        {151.7, anim(1)}, {151.7, line(1)},
        {159.9, anim(1)}, {159.9, line(2)},
        {168.1, anim(1)}, {168.1, line(3)},

        {175.9, anim(3)}, {175.9, line(5)},
        {184.3, anim(4)}, {184.3, line(6)},
        {188.3, anim(5)}, {188.3, line(7)},
        {192.3, anim(6)}, {192.3, line(8)},
        {196.3, anim(7)}, {196.3, line(9)},
        {200.3, anim(8)}, {200.3, line(10)},
        {204.3, anim(9)}, {204.3, line(11)},
        {208.3, anim(10)}, {208.3, line(12)},
        {212.3, anim(11)}, {212.3, line(13)},

        {216.9, anim(4)}, {216.9, line(6)},
        {220.9, anim(5)}, {220.9, line(7)},
        {224.9, anim(6)}, {224.9, line(8)},
        {228.9, anim(7)}, {228.9, line(9)},
        {232.9, anim(8)}, {232.9, line(10)},
        {236.9, anim(9)}, {236.9, line(11)},
        {240.9, anim(10)}, {240.9, line(12)},
        {244.9, anim(11)}, {244.9, line(13)},
    },
    .end = 257.4,
};
// clang-format on

namespace {

// Has to equal the number of icons listed in icon(), since it bounds animasiIkon and wraps
// indexIkon.
constexpr int iconCount = 4;
constexpr double wordFade = 0.25;

} // namespace

SceneLaguE1AturanYukDipatuhi::SceneLaguE1AturanYukDipatuhi()
    : SongScene(score, {.setsUpOnEnter = true,
                        .frontZ = 10,
                        .ambience = SongVariants::Ambience::withMusic,
                        .keepsBannerAtEnd = true})
{
}

// The timeline never asks for step 2; nextIconPulses does, after its delay. Steps 8 to 11 count on
// running in that order, because 9, 10 and 11 each send back the actors that the step before
// brought forward. An unknown number does nothing.
void SceneLaguE1AturanYukDipatuhi::playAnim(int step)
{
    switch (step) {
    case 1:
        return nextIconPulses();
    case 2:
        return wordAppears();
    case 3:
        return neighboursHopInTurn();
    case 4:
        return bottleGoesInTheBin();
    case 5:
        return motorbikeRidesThroughTown();
    case 6:
        return friendsQuarrel();
    case 7:
        return friendsMakeUp();
    case 8:
        return childGreetsParents();
    case 9:
        return childrenTalkKindly();
    case 10:
        return officerShowsTheRules();
    case 11:
        return neighboursDance();
    default:
        return;
    }
}

void SceneLaguE1AturanYukDipatuhi::songEnd()
{
    // The word that nextIconPulses has queued is an action of the scene itself, so stopping the
    // scene's actions keeps it from appearing after the end. The base class comes last, so that
    // nothing it may start is stopped here.
    stopAllActions();
    layerScene->stopAllActions();
    SongScene::songEnd();
}

// The stage

void SceneLaguE1AturanYukDipatuhi::buildStage()
{
    // Children with the same z are drawn in the order they were added, so this order puts the
    // village over the introduction and the cast over the village.
    addIntroAndIcons();
    addVillage();
    addCast();
}

void SceneLaguE1AturanYukDipatuhi::addIntroAndIcons()
{
    layerScene = addLayer(this);
    layerScene->setTag(noWordYet);
    bgScene1a = addPicture(layerScene, "Scene1/BG.png", centre);
    bgScene1b = addPicture(layerScene, "Scene1/BG.png", {512, 1152});

    layerScene2 = addLayer(layerScene);
    layerScene2->setTag(0);
    ikonKetertiban = addPicture(layerScene2, "Scene1/IkonKetertiban.png", {76, 384});
    ikonKeamanan = addPicture(layerScene2, "Scene1/IkonKeamanan.png", {373, 384});
    ikonKedamaian = addPicture(layerScene2, "Scene1/IkonKedamaian.png", {666, 384});
    ikonKetentraman = addPicture(layerScene2, "Scene1/IkonKetentraman.png", {960, 384});
    if (GlobalVar::relativeSize.x <= 50) // A narrow window would cut the outer icons off.
        layerScene2->setScale(0.825);

    // Added after layerScene, the town covers the icons until the first chorus fades it out
    // together with the officer.
    bgScene2a = addPicture(this, "Scene2/BG.png", centre);
    // officerShowsTheRules reads this tag and then sets it to laterVerse. The pass at 115.0
    // therefore gets Animasi1, and those at 200.3 and 232.9 get Animasi2.
    bgScene2a->setTag(firstVerse);
    bgScene2b = addPicture(this, "Scene2/BG.png", {1878, 384});
    sceneIntro = addSkeleton(this, "LaguE1AturanYukDipatuhiSceneIntro", centre, 1.3);
    sceneIntro->addAnimation(0, "Animasi1", false);
}

void SceneLaguE1AturanYukDipatuhi::addVillage()
{
    constexpr std::array<Vec2, 6> shadows{{{180, 139}, {318, 170}, {444, 165}, {579, 167}, {720, 163}, {865, 139}}};
    constexpr std::array<Vec2, 6> people{{{170, 349}, {314, 360}, {444, 380}, {579, 382}, {712, 359}, {865, 349}}};

    langitScene7 = addUnseenPicture(this, "Scene7/LangitScene7.png");
    const auto clouds = addVillageClouds(0);
    awan1Scene7 = clouds[0];
    awan2Scene7 = clouds[1];
    awan3Scene7 = clouds[2];
    // Comes after the sky and the clouds so that they stay behind it, and before the shadows and
    // people so that they stand in front.
    bgScene7 = addUnseenPicture(this, "Scene7/BGScene7.png");
    for (std::size_t i = 0; i < shadows.size(); ++i)
        bayanganOrang[i] = addUnseenPicture(this, "Scene7/BayanganOrang.png", shadows[i]);
    for (std::size_t i = 0; i < people.size(); ++i)
        orang[i] = addUnseenPicture(this, fmt::format("Scene7/Orang{}.png", i + 1), people[i]);
}

void SceneLaguE1AturanYukDipatuhi::addCast()
{
    // The cast is made once and shown again by several steps. It stands at z 0, below the
    // overlays, so a step that needs an actor in front of one raises its global order, and a later
    // step has to set that back.
    constexpr std::string_view children = "SceneLaguE1AturanYukDipatuhiScene13CewekCowok";

    matahari = addUnseenSkeleton(this, "LaguE1AturanYukDipatuhiMatahari", "animation", {281, 653});
    scene7Dan12 = addUnseenSkeleton(this, "LaguE1AturanYukDipatuhiScene7Dan12", "Animasi1", {522, 272});
    scene14dan15 = addUnseenSkeleton(this, "LaguE1AturanYukDipatuhiScene14dan15", "Animasi1", {522, 375});
    scene12Ayah = addUnseenSkeleton(this, "LaguE1AturanYukDipatuhiScene12Ayah", "Animasi1", {732, 412});
    scene12Ayah->setTimeScale(0.85);
    scene12Ibu = addUnseenSkeleton(this, "LaguE1AturanYukDipatuhiScene12Ibu", "Animasi1", {292, 400});
    scene12Ibu->setTimeScale(0.88);
    cewekCowok1 = addUnseenSkeleton(this, children, "Animasi4", {862, -100}, 1.05);
    cewekCowok1->setTimeScale(0.85);
    cewekCowok2 = addUnseenSkeleton(this, children, "Animasi2", {162, -120}, 1.05);
    cewekCowok2->setTimeScale(0.88);
}

Skeleton* SceneLaguE1AturanYukDipatuhi::addHandshake()
{
    // Each call makes a new skeleton that nobody can see yet, so the caller must run the action
    // that shows it. The chorus and friendsMakeUp each give it their own length.
    return addUnseenSkeleton(this, "LaguE1AturanYukDipatuhiSalaman", "animation", centre, 1, overlayZ);
}

std::array<Sprite*, 3> SceneLaguE1AturanYukDipatuhi::addVillageClouds(int z)
{
    // Callers rely on this order: officerShowsTheRules moves the first two clouds one way and the
    // third the other. It passes overlayZ to get a set above its own background, while the village
    // keeps its set at z 0.
    return {addUnseenPicture(this, "Scene7/Awan1Scene7.png", {218, 586}, z),
            addUnseenPicture(this, "Scene7/Awan2Scene7.png", {502, 648}, z),
            addUnseenPicture(this, "Scene7/Awan3Scene7.png", {715, 616}, z)};
}

// The introduction. Nothing stops these motions; the chorus only fades the town and the officer out.

void SceneLaguE1AturanYukDipatuhi::startSpine()
{
    officerFliesAbout();
    // Each shift equals the distance between the two pictures of its band: 1878 - 512 = 1366
    // across, and 1152 - 384 = 768 down. With any other shift the band would jump when it starts
    // over.
    scrollBand(bgScene2a, bgScene2b, 4, {-1366, 0});
    scrollBand(bgScene1a, bgScene1b, 8, {0, -768});

    Action iconsSetOff;
    // The icons start at 0, 0.2, 0.4 and 0.6 seconds, so they bob out of step. The number is
    // captured by value because the calls run after the loop has ended.
    for (int number = 1; number <= iconCount; ++number)
        iconsSetOff.then(call([this, number] { animasiIkon(number); })).then(delay(0.2));
    run(std::move(iconsSetOff));
}

// He sinks out of the picture, crosses it to the right and back, and comes down again from above.
void SceneLaguE1AturanYukDipatuhi::officerFliesAbout()
{
    const auto endOfLeg = [this](int leg) { return call([this, leg] { animasiAwal(leg); }); };
    // He is hidden while he is moved to his next starting point, so the jump across the picture is
    // not seen.
    const auto slipRound = [](Vec2 offset) { return sequence(hide(), moveBy(0.01, offset), show()); };
    const Action sink = moveBy(3, {0, -600});

    sceneIntro->switchTo("Animasi1");
    // The moves must add up to zero, or he would drift further with each round. Across, -1000 +
    // 2000 - 2000 + 1000 = 0; in height, -600 + 600 + 600 - 600 = 0. From x 512 he goes to -488,
    // 1512, -488 and back to 512.
    sceneIntro->run(forever(sink, endOfLeg(1), slipRound({-1000, 600}), moveBy(6, {2000, 0}), endOfLeg(2),
                            moveBy(6, {-2000, 0}), endOfLeg(3), slipRound({1000, 600}), sink));
}

// Picks an animation that suits the next leg: the second faces right and the fourth left.
void SceneLaguE1AturanYukDipatuhi::animasiAwal(int leg)
{
    if (leg < 1 || leg > 3)
        return;
    // Leg 1 ends before he crosses to the right and draws from 2 to 3; leg 2 ends before he
    // returns to the left and draws from 3 to 4. After leg 3 he only moves up and down, so the
    // range is 2 to 4.
    const int first = leg == 2 ? 3 : 2;
    const int last = leg == 1 ? 3 : 4;
    sceneIntro->switchTo(fmt::format("Animasi{}", GlobalVar::getRandom(first, last)));
}

void SceneLaguE1AturanYukDipatuhi::animasiIkon(int number)
{
    if (number < 1 || number > iconCount)
        return;
    icon(number)->run(forever(hop(1, -10), hop(1, 10)));
}

Sprite* SceneLaguE1AturanYukDipatuhi::icon(int number) const
{
    // Icons count from 1 and the array from 0. A number outside 1 to 4 makes at() throw; 0 does
    // too, since -1 turns into a huge unsigned index.
    return std::array{ikonKetertiban, ikonKeamanan, ikonKedamaian, ikonKetentraman}.at(number - 1);
}

// The chorus

void SceneLaguE1AturanYukDipatuhi::nextIconPulses()
{
    // True in the first chorus step only, as no later step sets the tag back to noWordYet.
    if (layerScene->tag() == noWordYet) {
        layerScene->setTag(ketertiban);
        runOnEach({bgScene2a, bgScene2b, sceneIntro}, fadeOut(0.2));
    }

    // indexIkon runs 0, 1, 2, 3, 0 and so on. The seven chorus steps up to 82.8 pulse icons 1, 2,
    // 3, 4, 1, 2, 3, which leaves it at 3; neighboursDance resets it to 0, so the chorus at 151.7
    // begins with icon 1 again, in step with the words.
    icon(indexIkon + 1)->run(repeat(4, pulse(0.55, 1.05)));
    indexIkon = (indexIkon + 1) % iconCount;
    runOnEach({bgScene1a, bgScene1b, ikonKetertiban, ikonKeamanan, ikonKedamaian, ikonKetentraman}, fadeIn(0.2));
    // The pulse at 33.8 brings its word at 38.0. The tag is read only when the delay is over,
    // which is what lets setTagLayer change the word after the pulse has begun.
    run(after(4.2, call([this] { playAnim(2); })));
}

// This chorus ends on its third word, which stays until the verse has begun.
void SceneLaguE1AturanYukDipatuhi::setTagLayer()
{
    // Has to fall between the word at 78.8, which moves the tag to kedamaian, and the one at 87.0,
    // which reads it. It also makes the next chorus start from ketertiban, where plain kedamaian
    // would lead on to ketentraman.
    layerScene->setTag(kedamaianLong);
}

void SceneLaguE1AturanYukDipatuhi::wordAppears()
{
    // The tag names the word to show now, and each case stores the next one before showing its
    // own, so the four words go round in a ring.
    switch (layerScene->tag()) {
    case ketertiban:
        layerScene->setTag(keamanan);
        backdropAppears("Scene3/BG.png", 3.2);
        return wordSlidesIn("Scene3/TulisanKetertiban.png", 350, 1.7);
    case keamanan:
        layerScene->setTag(kedamaian);
        backdropAppears("Scene4/BG.png", 3.2);
        return wordSlidesIn("Scene4/TulisanKeamanan.png", 350, 1.7);
    case kedamaian:
        layerScene->setTag(ketentraman);
        return friendsShakeHands(0);
    case ketentraman:
        layerScene->setTag(ketertiban);
        return familySitsTogether();
    case kedamaianLong:
        layerScene->setTag(ketertiban);
        return friendsShakeHands(0.5);
    default:
        return;
    }
}

void SceneLaguE1AturanYukDipatuhi::friendsShakeHands(double longerBy)
{
    // The backdrop, the handshake and the word all get the same extra time, so they still leave
    // together. The backdrop holds 0.2 seconds longer than the handshake, which keeps the icons
    // covered until the friends have gone.
    backdropAppears("Scene5/BG.png", 3.2 + longerBy);
    addHandshake()->run(showOnce(wordFade, delay(3 + longerBy)));
    wordSlidesIn("Scene5/TulisanKedaimaian.png", 300, 1.7 + longerBy);
}

void SceneLaguE1AturanYukDipatuhi::familySitsTogether()
{
    // Everything here shares overlayZ, so the backdrop must be added first or it would cover the
    // heart, the family and the word.
    backdropAppears("Scene6/BG.png", 3.2);
    addUnseenPicture(this, "Scene6/Hati.png", centre, overlayZ)->run(showOnce(wordFade, repeat(3, pulse(0.5, 0.9))));
    Skeleton* family =
        addUnseenSkeleton(this, "LaguE1AturanYukDipatuhiKetentraman", "animation", {512, -130}, 1, overlayZ);
    family->run(showOnce(wordFade, delay(3)));
    wordSlidesIn("Scene6/TulisanKetentraman.png", 250, 1.7);
}

void SceneLaguE1AturanYukDipatuhi::backdropAppears(std::string_view picture, double hold)
{
    // The hold does not include the fades: 3.2 takes about 3.7 seconds in all. A word begun at
    // 38.0 is thus gone by 41.7, before the next icon pulses at 42.0.
    addUnseenPicture(this, picture, centre, overlayZ)->run(showOnce(wordFade, delay(hold)));
}

void SceneLaguE1AturanYukDipatuhi::wordSlidesIn(std::string_view picture, double y, double wait)
{
    Sprite* word = addUnseenPicture(this, picture, {512, y}, overlayZ);
    // The word ends 100 below the given y, so 350 comes to rest at 250. It takes 0.2 + 1 + 0.5 +
    // 1.7 + 0.25 = 3.65 seconds with the usual wait, just within the time of its backdrop, and
    // then removes itself, since every call adds a new sprite.
    word->run(after(0.2, together(fadeIn(wordFade), easeOut(0.3, moveBy(1, {0, -100}))), hop(0.5, 20), delay(wait),
                    fadeOut(wordFade), removeSelf()));
}

} // namespace sonarin
