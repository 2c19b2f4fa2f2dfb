/*
 * Stages a song in which the timeline's anim numbers reach playAnim, and each step starts actions
 * on sprites that buildStage made once. An animal, its shadow and its label run separate actions,
 * so they keep together only through matching durations. The sprites are reused by later steps,
 * which is why most motions end where they began. Steps 1 to 9 play twice, then 5 and 10. Step 9
 * turns the tag of `layerScene`, which step 1, step 9 and every label read.
 */
#include "scenes/songs/g/SceneLaguG3BigBigBig.h"

#include "engine/scene/Sprite.h"
#include "scenes/songs/Motions.h"
#include "services/GlobalVar.h"

namespace sonarin {

// clang-format off
const SongScore SceneLaguG3BigBigBig::score{
    .name = "SceneLaguG3BigBigBig",
    .number = 21,
    .lines = {
        {.picture = 1, .wipe = {upTo(35, 1.8), rest(0.2), upTo(100, 1.6)}, .hold = 0.2, .fadeOut = 0.2},
        {.picture = 2, .wipe = {upTo(50, 2.0), rest(0.2), upTo(75, 0.6), rest(0.3), upTo(100, 0.7)}, .hold = 0.2, .fadeOut = 0.2},
        {.picture = 3, .wipe = {upTo(45, 2.0), rest(0.2), upTo(100, 1.6)}, .hold = 0.2, .fadeOut = 0.2},
        {.picture = 4, .wipe = {upTo(15, 0.7), rest(0.3), upTo(60, 1.8), rest(0.5), upTo(100, 2.0)}, .hold = 0.5, .fadeOut = 0.2},
        {.picture = 5, .wipe = {upTo(45, 1.8), rest(0.2), upTo(100, 1.6)}, .hold = 0.2, .fadeOut = 0.2},
        {.picture = 6, .wipe = {upTo(45, 2.0), rest(0.2), upTo(76, 0.6), rest(0.3), upTo(100, 0.7)}, .hold = 0.2, .fadeOut = 0.2},
        {.picture = 7, .wipe = {upTo(42, 2.0), rest(0.2), upTo(100, 1.4)}, .hold = 0.2, .fadeOut = 0.2},
        {.picture = 8, .wipe = {upTo(15, 0.7), rest(0.3), upTo(63, 1.8), rest(0.5), upTo(100, 2.0)}, .hold = 0.5, .fadeOut = 0.2},
    },
    .timeline = {
        {1.0, anim(1)},
        {23.8, anim(2)}, {23.8, line(1)},
        {28.0, anim(3)}, {28.0, line(2)},
        {32.5, anim(4)}, {32.5, line(3)},
        {36.7, anim(5)}, {36.7, line(4)},
        {45.7, anim(6)}, {45.7, line(5)},
        {49.9, anim(7)}, {49.9, line(6)},
        {54.4, anim(8)}, {54.4, line(7)},
        {58.6, anim(9)}, {58.6, line(8)},

        {66.9, anim(1)},
        {89.2, anim(2)}, {89.2, line(1)},
        {93.4, anim(3)}, {93.4, line(2)},
        {97.9, anim(4)}, {97.9, line(3)},
        {102.1, anim(5)}, {102.1, line(4)},
        {111.1, anim(6)}, {111.1, line(5)},
        {115.3, anim(7)}, {115.3, line(6)},
        {119.8, anim(8)}, {119.8, line(7)},
        {124.0, anim(9)}, {124.0, line(8)},

        {130.5, anim(5)}, {130.5, line(4)},
        {139.9, anim(10)},
    },
    .end = 146.5,
};
// clang-format on

namespace {

// These values index `parade` and the three sprite arrays, so their order must be that of the rows
// below. The finale also relies on elephant to rabbit being the first five.
enum Animal : std::size_t { elephant, mouse, crocodile, turtle, rabbit, lion, giraffe, snail };

struct Parader {
    std::string_view hewanPath;
    std::string_view bayanganPath;
    std::string_view textPath;
    Vec2 posisiHewan; ///< Of the picture's centre.
    // Lies in the 1024 x 768 layout; the finale passes it through GlobalVar::at to put a shadow
    // back.
    Vec2 shadowPosition;
};

// Needs a row for each of the `paradeSize` animals, since buildStage reads them by index.
constexpr Parader parade[] = {
    {"Hewan1.png", "Bayangan1.png", "Text1.png", {412, 442}, {497, 262}},
    {"Hewan2.png", "Bayangan2.png", "Text2.png", {480, 300}, {485, 268}},
    {"Hewan3.png", "Bayangan3.png", "Text3.png", {474, 315}, {501, 278}},
    {"Hewan4.png", "Bayangan4.png", "Text4.png", {480, 312}, {521, 255}},
    {"Hewan5.png", "Bayangan5.png", "Text5.png", {478, 360}, {478, 261}},
    {"Hewan6.png", "Bayangan6.png", "Text6.png", {458, 386}, {484, 262}},
    {"Hewan7.png", "Bayangan7.png", "Text7.png", {431, 462}, {478, 259}},
    {"Hewan8.png", "Bayangan8.png", "Text4.png", {492, 332}, {478, 259}}, // As slow as the turtle.
};

/// The tags of `layerScene`.
constexpr int firstPass = 1;
constexpr int secondPass = 2;

constexpr double fade = 0.2;

/// Squashes in `seconds` and recovers in as many.
Action squash(double seconds, Vec2 scale)
{
    // Takes twice `seconds`, so squash(0.35, ...) fills one hop of 0.7 s. It recovers to scale 1,
    // whatever the scale was before.
    return sequence(scaleTo(seconds, scale), scaleTo(seconds, 1));
}

} // namespace

// The stage

void SceneLaguG3BigBigBig::buildStage()
{
    layerScene = addLayer(this);
    layerScene->setTag(firstPass);

    // Added before BG1, so that fading BG1 out uncovers it.
    bg2 = addPicture(layerScene, "BG2.png", centre);
    bg1 = addPicture(layerScene, "BG1.png", centre);
    batuTengah = addPicture(layerScene, "BatuTengah.png", {512, 216});

    for (std::size_t animal = 0; animal < paradeSize; ++animal) {
        const Parader& parader = parade[animal];
        // The shadow goes in before its animal, to lie beneath it.
        bayangan[animal] = addPicture(layerScene, parader.bayanganPath, parader.shadowPosition);
        hewan[animal] = addPicture(layerScene, parader.hewanPath, parader.posisiHewan);
        // With the anchor at the foot, a squash keeps the animal on the ground and a rock turns
        // about its feet. From here on its position is no longer `posisiHewan`, which is the
        // centre.
        GlobalVar::setAnchor(hewan[animal], {0.5, 0});
        text[animal] = addPicture(layerScene, parader.textPath, {600, 185});
    }
}

void SceneLaguG3BigBigBig::statAwal()
{
    // The list copies arrays of pointers, so the sprites themselves are changed. Each step fades
    // in what it needs.
    for (const auto& sprites : {hewan, bayangan, text})
        for (Sprite* sprite : sprites)
            sprite->setOpacity(0);
}

// The choreography

void SceneLaguG3BigBigBig::playAnim(int step)
{
    // Steps 2 to 9 run one behind the animal's place in the parade, and one ahead of the lyric
    // line: anim(2) starts with line(1).
    switch (step) {
    case 1:
        return everyoneTakesABow();
    case 2:
        return hops(elephant);
    case 3:
        return rocksAndHops(mouse);
    case 4:
        return sways(crocodile);
    case 5:
        return turtlePlodsOff();
    case 6:
        return hops(rabbit);
    case 7:
        return rocksAndHops(lion);
    case 8:
        return sways(giraffe);
    case 9:
        return snailEndsThePass();
    case 10:
        return finale();
    default:
        return;
    }
}

// One after another; the second time, the evening comes meanwhile.
void SceneLaguG3BigBigBig::everyoneTakesABow()
{
    // One bow lasts 0.4 + 2 x (0.5 + 0.5) + 0.4 = 2.8 s, so each animal enters as the last one
    // leaves. Change the bow and the 2.8 must follow.
    for (std::size_t animal = 0; animal < paradeSize; ++animal)
        takesABow(animal, 2.8 * static_cast<double>(animal), 0.4, 0.5, 2);
    if (!inFirstPass())
        bg1->run(after(1, fadeOut(5)));
}

void SceneLaguG3BigBigBig::hops(std::size_t animal)
{
    // Two rounds of two 0.7 s hops and a 0.6 s pause make 4.0 s; the next step comes 4.2 s after
    // this one starts.
    hewan[animal]->run(showDuring(fade, repeat(2, repeat(2, hop(0.7, 20)), delay(0.6))));
    bayangan[animal]->run(showDuring(fade, repeat(2, repeat(2, squash(0.35, {0.8, 1})), delay(0.6))));
    showLabel(animal, 3);
}

void SceneLaguG3BigBigBig::rocksAndHops(std::size_t animal)
{
    hewan[animal]->run(showDuring(fade, repeat(4, together(repeat(2, hop(0.5, 20)), rock(0.5, -10)))));
    // Eight squashes of 0.5 s match the four rounds of two 0.5 s hops above.
    bayangan[animal]->run(showDuring(fade, repeat(8, squash(0.25, {0.8, 1}))));
    showLabel(animal, 3);
}

void SceneLaguG3BigBigBig::sways(std::size_t animal)
{
    // Animal and shadow share this one motion, so they cannot drift apart.
    const Action sway = thereAndBack(0.5, {-20, 0});
    hewan[animal]->run(showDuring(fade, repeat(4, sway)));
    bayangan[animal]->run(showDuring(fade, repeat(4, together(squash(0.5, {0.9, 1}), sway))));
    showLabel(animal, 3);
}

void SceneLaguG3BigBigBig::turtlePlodsOff()
{
    walksOff(turtle, 6, 1.7, {-25, 0});
    zoomInAndOut();
    showLabel(turtle, 5);
}

// The second time the snail is quicker, for the turtle's line comes again at once.
void SceneLaguG3BigBigBig::snailEndsThePass()
{
    // Read before the tag changes at the end, as everything below depends on it.
    const bool first = inFirstPass();
    zoomInAndOut();
    showLabel(snail, first ? 4 : 3);
    walksOff(snail, first ? 5 : 4, first ? 1.7 : 1.2, {25, -5});
    // Must come after showLabel, which reads the tag to choose its direction. Going back to
    // `firstPass` matters too: the turtle's label, back at its starting place by then, slides left
    // once more at 130.5 s.
    layerScene->setTag(first ? secondPass : firstPass);
}

// The first five face the other way. Those that stand off their picture's centre move, to stay over their shadows.
void SceneLaguG3BigBigBig::finale()
{
    // Shadows get absolute places, which clears any shift left by earlier steps. The animals below
    // move from where they stand, and nothing undoes those moves or the flips, so this step must
    // come last and once.
    for (std::size_t animal = 0; animal < paradeSize; ++animal)
        bayangan[animal]->setPosition(GlobalVar::at(parade[animal].shadowPosition));
    // The elephant's shadow lay 85 to the right of the picture's centre (497 - 412). Mirrored, it
    // lies 80 to the left (462 - 542).
    bayangan[elephant]->setPosition(GlobalVar::at({462, 262}));
    bayangan[crocodile]->setFlipped(true);
    hewan[elephant]->move({130, 0});
    hewan[crocodile]->move({40, 0});
    hewan[turtle]->move({45, 0});

    for (std::size_t animal = elephant; animal <= rabbit; ++animal) {
        hewan[animal]->setFlipped(true);
        // Here a bow lasts 0.3 + 0.6 + 0.3 = 1.2 s, so five take 6 s and finish at 145.9, before
        // the song ends at 146.5.
        takesABow(animal, 1.2 * static_cast<double>(animal), 0.3, 0.3, 1);
    }
}

void SceneLaguG3BigBigBig::takesABow(std::size_t animal, double wait, double jump, double bob, int bobs)
{
    // Animal and shadow go through the same frame of waiting and fading; only the leap and the
    // stay differ, and each must last as long as its counterpart.
    const auto visit = [&](const Action& leap, const Action& stay) {
        return after(wait, together(fadeIn(jump), leap), stay, together(fadeOut(jump), leap));
    };
    hewan[animal]->run(visit(hop(jump, 25), repeat(bobs, squash(bob, {1, 0.9}))));
    // The shadow waits out the bobs: 2 x 0.5 x 2 = 2 s in the opening parade.
    bayangan[animal]->run(visit(squash(jump / 2, {0.8, 1}), delay(2 * bob * bobs)));
}

// It hops, waddles on the spot, turns round and leaves; unseen, it goes back to where it stood.
void SceneLaguG3BigBigBig::walksOff(std::size_t animal, int waddles, double walk, Vec2 shadowShift)
{
    const Action shuffle = thereAndBack(0.5, {-20, 0});
    // The fade comes after the walk and before `goBack`, so the return is not seen.
    const Action leave = sequence(moveBy(walk, {100, 0}), fadeOut(fade));
    const Action goBack = moveBy(0.1, {-100, 0});

    hewan[animal]->run(sequence(fadeIn(fade), delay(0.5), hop(0.5, 20),
                                repeat(waddles, together(shuffle, rock(0.5, -10))), flip(), leave, flip(false),
                                goBack));
    // The shadow jumps by `shadowShift` as the animal turns, since the mirrored picture stands
    // elsewhere over it. Shift, +100, -100 and the shift reversed add up to nothing, so the next
    // showing starts from the same place.
    bayangan[animal]->run(sequence(fadeIn(fade), delay(0.5), squash(0.25, {0.85, 1}), repeat(waddles, shuffle),
                                   moveBy(0, shadowShift), leave, goBack, moveBy(0.1, -shadowShift)));
}

// A label slides in and on out, so the second pass takes it back to where the first found it.
void SceneLaguG3BigBigBig::showLabel(std::size_t animal, int pulses)
{
    // The slide runs twice, in and out, so a label at x = 600 ends the first pass at 400 and the
    // second at 600 again.
    const Action slide = moveBy(0.5, {inFirstPass() ? -100.0 : 100.0, 0});
    text[animal]->run(after(0.2, together(fadeIn(0.5), sineIn(slide)), repeat(pulses, pulse(0.5, 1.1)),
                            together(fadeOut(0.3), sineOut(slide)), fadeOut(0.2)));
}

void SceneLaguG3BigBigBig::zoomInAndOut()
{
    // Runs on the layer, so backgrounds, rock, animals and label are zoomed together.
    layerScene->run(after(0.5, zoomFor(0.5, 1.4, {0, 120}, 4.5)));
}

bool SceneLaguG3BigBigBig::inFirstPass() const
{
    return layerScene->tag() == firstPass;
}

} // namespace sonarin
