// The verses of the picture story: one picture to a line, each fading in over the one before.

#include "engine/scene/Sprite.h"
#include "scenes/songs/Motions.h"
#include "scenes/songs/e/SceneLaguE1AturanYukDipatuhi.h"
#include "services/GlobalVar.h"
#include "skeleton/Skeleton.h"

namespace sonarin {
namespace {

constexpr double fade = 0.2;
/// How long most pictures stay between their fades.
constexpr double verseHold = 4.2;

/// The cast stands at z 0, so only the scene-wide order can show it in front of an overlay.
void bringForward(Node* actor, double hold)
{
    actor->setGlobalOrder(1);
    actor->run(showFor(fade, hold));
}

void sendBack(std::initializer_list<Node*> actors)
{
    for (Node* actor : actors)
        actor->setGlobalOrder(0);
}

} // namespace

void SceneLaguE1AturanYukDipatuhi::showVillage(double hold)
{
    langitScene7->run(showFor(fade, hold));
    bgScene7->run(showFor(fade, hold));
    runOnEach(bayanganOrang, showFor(fade, hold));
}

// Six neighbours hop from left to right, a second apart, while the boy waves.
void SceneLaguE1AturanYukDipatuhi::neighboursHopInTurn()
{
    constexpr double hold = 8.4;
    showVillage(hold);
    awan1Scene7->run(showDuring(fade, repeat(4, thereAndBack(1.05, {-20, 0}))));
    runOnEach({awan2Scene7, awan3Scene7}, showDuring(fade, repeat(4, thereAndBack(1.05, {20, 0}))));
    for (int i = 0; i < std::ssize(orang); ++i)
        orang[i]->run(showDuring(fade, after(0.4 + i, hop(0.6, 20), delay(7.4 - i))));

    standAt(scene7Dan12, {522, 272}, 1);
    scene7Dan12->switchTo("Animasi1");
    scene7Dan12->run(showFor(fade, hold));
    matahari->run(showFor(fade, hold));
}

// A hand tosses a bottle, which drops between the back of the bin and its front.
void SceneLaguE1AturanYukDipatuhi::bottleGoesInTheBin()
{
    constexpr double hold = 3.8;
    const Action stay = showOnce(fade, delay(hold));
    sendBack({matahari, scene7Dan12});
    addUnseenPicture(this, "Scene8/LangitScene8.png")->run(stay);
    addUnseenPicture(this, "Scene8/Awan1Scene8.png", {880, 567})->run(stay);
    addUnseenPicture(this, "Scene8/Awan2Scene8.png", {381, 518})->run(stay);
    addUnseenPicture(this, "Scene8/BelakangTongSampah.png", {498, 356})->run(stay);

    Sprite* hand = addUnseenPicture(this, "Scene8/Tangan.png", {876, 701});
    GlobalVar::setAnchor(hand, {0.8, 0.8});
    const Action toss = together(rotateBy(0.5, 30), moveBy(0.5, {0, 50}));
    const Action lower = together(rotateBy(1.2, -30), moveBy(1.2, {0, -50}));
    hand->run(after(0.3, showOnce(fade, sequence(toss, delay(0.3), lower, delay(1.7)))));
    addUnseenPicture(this, "Scene8/Botol.png", {759, 624})
        ->run(after(0.3, showOnce(fade, jumpBy(0.7, {-264, -200}, 100))));

    addUnseenPicture(this, "Scene8/BGScene8.png")->run(stay);
    matahari->run(showFor(fade, hold));
}

// The motorbike bounces on the spot while the street slides past, faster than the buildings behind it.
void SceneLaguE1AturanYukDipatuhi::motorbikeRidesThroughTown()
{
    const Action stay = showOnce(fade, delay(verseHold));
    addUnseenPicture(this, "Scene7/LangitScene7.png")->run(stay);
    addUnseenPicture(this, "Scene7/LangitScene7.png")->run(stay);
    addUnseenPicture(this, "Scene9/Awan1.png", {581, 690})->run(showOnce(fade, moveBy(verseHold, {200, 0})));
    addUnseenPicture(this, "Scene9/Awan2.png", {277, 580})->run(showOnce(fade, moveBy(verseHold, {300, 0})));

    const auto slidePast = [&](std::string_view picture, double seconds) {
        for (const Vec2 position : {centre, Vec2{-854, 384}})
            addUnseenPicture(this, picture, position)->run(together(moveBy(seconds, {1366, 0}), stay));
    };
    slidePast("Scene9/GedungScene9.png", 7);
    slidePast("Scene9/DaratanScene9.png", 5);

    const Action bounce = thereAndBack(0.7, {-5, 5});
    for (const Vec2 axle : {Vec2{310, 216}, Vec2{662, 216}})
        addUnseenPicture(this, "Scene9/RodaMotor.png", axle)
            ->run(showOnce(fade, repeat(3, together(pulse(0.7, 1.1), bounce))));
    addUnseenPicture(this, "Scene9/Motor.png", {522, 426})->run(showOnce(fade, repeat(3, bounce)));
}

// Two friends sulk, each under a thundercloud.
void SceneLaguE1AturanYukDipatuhi::friendsQuarrel()
{
    const Action stay = showOnce(fade, delay(verseHold));
    for (const bool mirrored : {false, true}) {
        Sprite* background = addUnseenPicture(this, "Scene10/BG.png");
        background->setFlipped(mirrored);
        background->run(stay);
    }
    for (const Vec2 position : {Vec2{182, 580}, Vec2{842, 580}})
        addUnseenSkeleton(this, "SceneLaguE1AturanYukDipatuhiScene10Petir", "animation", position)->run(stay);
}

// They shake hands under falling confetti.
void SceneLaguE1AturanYukDipatuhi::friendsMakeUp()
{
    const Action stay = showOnce(fade, delay(verseHold));
    const Action fall = sequence(together(fadeIn(fade), moveBy(4.4, {0, -768})), fadeOut(fade), removeSelf());
    addUnseenPicture(this, "Scene11/BG.png", centre, overlayZ)->run(stay);
    addUnseenPicture(this, "Scene11/KertasWarna.png", centre, overlayZ)->run(fall);
    addUnseenPicture(this, "Scene11/KertasWarna2.png", {512, 1152}, overlayZ)->run(fall);
    addHandshake()->run(stay);
}

void SceneLaguE1AturanYukDipatuhi::childGreetsParents()
{
    addUnseenPicture(this, "Scene12/BG.png", centre, overlayZ)->run(showOnce(fade, delay(verseHold)));
    standAt(scene7Dan12, {512, 312}, 0.85);
    scene7Dan12->switchTo("Animasi3");
    for (Skeleton* actor : {scene7Dan12, scene12Ayah, scene12Ibu})
        bringForward(actor, verseHold);
}

// The girl speaks, and the boy answers.
void SceneLaguE1AturanYukDipatuhi::childrenTalkKindly()
{
    sendBack({scene7Dan12, scene12Ayah, scene12Ibu});
    addUnseenPicture(this, "Scene13/BG.png", centre, overlayZ)->run(showOnce(fade, delay(verseHold)));
    addUnseenPicture(this, "Scene13/BubbleText.png", {637, 450}, overlayZ)->run(after(1, showOnce(fade, delay(3.2))));
    Sprite* answer = addUnseenPicture(this, "Scene13/BubbleText.png", {412, 450}, overlayZ);
    answer->setFlipped(true);
    answer->run(after(1.5, showOnce(fade, delay(2.7))));
    for (Skeleton* actor : {cewekCowok1, cewekCowok2})
        bringForward(actor, verseHold);
}

// The little officer salutes in the first verse, and cheers in the others.
void SceneLaguE1AturanYukDipatuhi::officerShowsTheRules()
{
    sendBack({cewekCowok1, cewekCowok2});
    addUnseenPicture(this, "Scene14/BG.png", centre, overlayZ)->run(showOnce(fade, delay(verseHold)));
    const auto [left, middle, right] = addVillageClouds(overlayZ);
    runOnEach({left, middle}, showOnce(fade, thereAndBack(2.2, {30, 0})));
    right->run(showOnce(fade, thereAndBack(2.2, {-30, 0})));
    bringForward(matahari, 3.6);

    standAt(scene14dan15, {522, 375}, 1);
    bringForward(scene14dan15, 3.4);
    scene14dan15->switchTo(bgScene2a->tag() == firstVerse ? "Animasi1" : "Animasi2");
    bgScene2a->setTag(laterVerse);
}

// One after another the neighbours hop to the left, and back from the other end, while the sun drifts over them.
void SceneLaguE1AturanYukDipatuhi::neighboursDance()
{
    struct Waits {
        double before, between, after;
    };
    constexpr std::array<Waits, 6> waits{
        {{0, 4, 0.4}, {0.4, 3.2, 0.8}, {0.8, 2.4, 1.2}, {1.2, 1.6, 1.6}, {1.6, 0.8, 2}, {2, 0.2, 2.2}}};
    constexpr double hold = 6.4;

    indexIkon = 0;
    showVillage(hold);
    runOnEach({awan1Scene7, awan2Scene7}, showDuring(fade, thereAndBack(3.2, {20, 0})));
    awan3Scene7->run(showDuring(fade, thereAndBack(3.2, {-20, 0})));
    for (std::size_t i = 0; i < orang.size(); ++i)
        orang[i]->run(showDuring(fade, after(waits[i].before, jumpBy(1, {-10, 0}, 10), delay(waits[i].between),
                                             jumpBy(1, {10, 0}, 10), delay(waits[i].after))));

    sendBack({scene14dan15, matahari});
    standAt(scene14dan15, {522, 275}, 0.6);
    scene14dan15->run(showFor(fade, hold));
    matahari->run(showDuring(fade, thereAndBack(3.2, {200, 0})));
}

} // namespace sonarin
