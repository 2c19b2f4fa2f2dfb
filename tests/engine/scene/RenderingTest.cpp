/*
 * Builds small scenes in a 400 by 300 window and compares the pixels drawn with the colours that
 * position, order, blending and clipping should give. The tests add nodes to the fixture's empty
 * layer, sometimes advance the time, and then read single pixels or the box around all that is
 * lit. Coordinates count from the lower left corner, while the rows of an Image count from the
 * top, so the two have to be converted into each other.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/Progress.h"
#include "engine/scene/WaveGrid.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

#include <gmock/gmock.h>

namespace sonarin::test {
namespace {

/// Everything here is checked on the pixels that were really drawn.
class RenderingTest : public EngineTest {
protected:
    void SetUp() override
    {
        // The screen size is set before the first layer is asked for, so that the scene is made
        // for this window.
        options.screen = {400, 300};
        layer = &emptyLayer();
    }

    /// The box around all that is not black, counted from the lower left corner.
    static Rect litArea()
    {
        const Image image = engine().screenshot();
        const Bitmap trimmed([&] {
            // Turns the screenshot into a mask, opaque where something is lit, and leaves it to
            // Bitmap to find the part worth keeping. That part has a margin of one pixel on each
            // side.
            Image lit(image.width(), image.height());
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    lit.at(x, image.height() - 1 - y).a = image.at(x, y) == Color::black ? 0 : 255;
            return lit;
        }());
        return trimmed.kept();
    }

    Layer* layer = nullptr;
};

TEST_F(RenderingTest, OrderIsSceneWideOrderThenZThenOrderOfAdding)
{
    Sprite* parent = addSquare(*layer, red, {100, 100});
    // A child's position counts from its parent's lower left corner, here (50, 50), so this square
    // is centred on (140, 100). There it overlaps its parent, while (170, 100) belongs to the
    // child alone.
    Sprite* behind = addSquare(*parent, green, {90, 50}, -1);
    EXPECT_EQ(pixel(140, 100), red);
    EXPECT_EQ(pixel(170, 100), green);

    addSquare(*layer, blue, {100, 100});
    EXPECT_EQ(pixel(140, 100), blue);
    parent->setZ(1);
    EXPECT_EQ(pixel(140, 100), red);
    // The scene-wide order outranks the tree: the child now covers its parent, despite its own z
    // of -1. Hiding the parent still hides it.
    behind->setGlobalOrder(1);
    EXPECT_EQ(pixel(140, 100), green);
    parent->setVisible(false);
    EXPECT_EQ(pixel(140, 100), blue);
}

TEST_F(RenderingTest, AnglesTurnClockwiseAndALayerScalesAboutItsCentre)
{
    Sprite* sprite = layer->addChild(std::make_unique<Sprite>(frameOf(halves(100, 20, red, green))));
    sprite->setPosition({100, 100});
    sprite->setRotation(90);
    // A clockwise quarter turn brings the left, red end to the top.
    EXPECT_EQ(pixel(100, 140), red);
    sprite->setFlipped(true);
    EXPECT_EQ(pixel(100, 140), green);

    layer->setScale(0.5);
    layer->move({10, 0});
    // About the centre (200, 150), half the scale takes (100, 100) to (150, 125), and the move
    // adds 10. The pixel once 40 above the sprite's centre is now 20 above it, at 145.
    EXPECT_TRUE(isNear(nodes().at(0).position, {160, 125}));
    EXPECT_EQ(pixel(160, 145), green);

    sprite->setOpacity(0);
    sprite->setAnchor({0, 0});
    sprite->reset(sprite->frame());
    EXPECT_EQ(pixel(160, 145), red) << "a reset centres, unflips and makes opaque, and keeps place and rotation";
}

TEST_F(RenderingTest, OpacityAndTintBlendAndReachChildrenOnlyWhereSwitchedOn)
{
    layer->addChild(std::make_unique<ColorLayer>(blue));
    Sprite* parent = addSquare(*layer, Color::white, {100, 100});
    // Centred on (250, 100), clear of its parent, so its own colour can be read there.
    addSquare(*parent, Color::white, {200, 50});
    parent->setColor(red);
    parent->setOpacity(128);
    // Red at 128 of 255 over blue leaves 128 red and 127 blue.
    EXPECT_TRUE(isNear(pixel(100, 100), {128, 0, 127}));
    EXPECT_EQ(pixel(250, 100), Color::white);
    parent->setCascading(true);
    EXPECT_TRUE(isNear(pixel(250, 100), {128, 0, 127}));

    layer->addChild(std::make_unique<GradientLayer>(red, green, Vec2{0, -1}, Size{20, 300}));
    EXPECT_TRUE(isNear(pixel(10, 299), red));
    EXPECT_TRUE(isNear(pixel(10, 0), green));
}

TEST_F(RenderingTest, OnlyAnOpaqueFullWindowPictureSparesDrawingWhatIsBehindIt)
{
    addSquare(*layer, red, {100, 100});
    // Spans -101 to -1 and so lies wholly to the left of the window.
    addSquare(*layer, red, {-51, 100});
    Sprite* cover = layer->addChild(std::make_unique<Sprite>(frameOf(halves(400, 300, blue, blue))));
    cover->setPosition({200, 150});
    EXPECT_EQ(engine().takeStatistics().drawCalls, 1);

    cover->setOpacity(128);
    EXPECT_EQ(engine().takeStatistics().drawCalls, 2);
    EXPECT_TRUE(isNear(pixel(100, 100), {127, 0, 128}));
    cover->setOpacity(255);
    // The cover now begins at x = 110, so the square at 100 has to be drawn again.
    cover->move({110, 0});
    EXPECT_EQ(pixel(100, 100), red);
}

TEST_F(RenderingTest, OpaqueGroundHidesWhatIsBehindItAndNothingAbove)
{
    Image ground = halves(400, 100, green, green);
    // Row 20 from the top of a ground 100 high is y = 99 - 20 = 79 on the screen, inside the red
    // square, which spans 20 to 120.
    ground.at(100, 20) = {0, 0, 0, 0};
    addSquare(*layer, red, {100, 70});
    layer->addChild(std::make_unique<Sprite>(frameOf(ground)))->setPosition({200, 50});
    addSquare(*layer, blue, {300, 50});

    // The ground is opaque in all rows below the hole at 79, so what it hides should reach beyond
    // 70.
    EXPECT_GT(engine().batch().batches().front().hiddenBelow, 70);
    EXPECT_EQ(pixel(100, 79), red) << "seen through a hole";
    EXPECT_EQ(pixel(100, 78), green);
    EXPECT_EQ(pixel(100, 100), red);
    EXPECT_EQ(pixel(300, 10), blue);
}

TEST_F(RenderingTest, TheDeviceLetsGoOfPicturesThatAreNotDrawnAndGetsThemBack)
{
    std::vector<Sprite*> pictures;
    for (const Color color : {red, green, blue, Color::white}) {
        // Each picture covers the whole window and hides the ones before it, so those are no
        // longer drawn.
        pictures.push_back(layer->addChild(std::make_unique<Sprite>(frameOf(halves(2000, 2000, color, color)))));
        engine().draw();
    }
    // Less than three quarters means that more than one of the four equal pictures has left the
    // device.
    EXPECT_LT(Texture::deviceBytes(), Texture::liveBytes() * 3 / 4);
    pictures.front()->setZ(1);
    // Raising the first picture makes it visible again, and it must come back with its contents.
    EXPECT_EQ(pixel(200, 150), red);
}

TEST_F(RenderingTest, APictureWithTransparentMarginsStaysInPlace)
{
    Image image(100, 100);
    image.at(70, 10) = green;
    layer->addChild(std::make_unique<Sprite>(frameOf(image)))->setPosition({50, 50});
    // Row 10 from the top of 100 is y = 99 - 10 = 89. If the transparent margins were trimmed
    // without a correction, the pixel would move towards the centre.
    EXPECT_EQ(pixel(70, 89), green);
    // One lit pixel gives a box of 3 by 3 because of the margin that litArea() adds.
    EXPECT_EQ(litArea(), (Rect{69, 88, 3, 3}));
}

TEST_F(RenderingTest, ClippingNodesShowTheirChildrenOnlyWhereTheirStencilsOverlap)
{
    const auto clip = [](Size size) {
        auto stencil = std::make_unique<ColorLayer>(Color::white);
        stencil->setContentSize(size);
        return std::make_unique<ClippingNode>(std::move(stencil));
    };
    Node* left = layer->addChild(clip({100, 300}));
    addSquare(*left, red, {100, 50});
    // The inner stencil is 400 wide but lies within one 100 wide, so the green square shows below
    // x = 100 and y = 200 only: (99, 199) is the last pixel in the corner.
    addSquare(*left->addChild(clip({400, 200})), green, {100, 200});
    // Added after the clipped nodes, and must not be clipped by them.
    addSquare(*layer, blue, {300, 50});

    EXPECT_EQ(pixel(99, 50), red);
    EXPECT_EQ(pixel(100, 50), Color::black);
    EXPECT_EQ(pixel(99, 199), green);
    EXPECT_EQ(pixel(99, 200), Color::black);
    EXPECT_EQ(pixel(100, 199), Color::black);
    EXPECT_EQ(pixel(300, 50), blue);
}

TEST_F(RenderingTest, ABarIsUncoveredFromTheLeftWithoutStretching)
{
    ProgressBar* bar = layer->addChild(std::make_unique<ProgressBar>(frameOf(halves(200, 20, red, green))));
    bar->setPosition({100, 10});
    EXPECT_EQ(pixel(1, 10), Color::black);
    bar->run(progressTo(1, 100));
    advance(0.6);
    // At 60 percent, 120 of 200 pixels show. A stretched picture would change from red to green at
    // 60, but here 98 is still red, since the change stays at 100.
    EXPECT_EQ(pixel(98, 10), red);
    EXPECT_EQ(pixel(119, 10), green);
    EXPECT_EQ(pixel(121, 10), Color::black);
}

TEST_F(RenderingTest, ARingIsUncoveredFromTwelveOClock)
{
    for (const auto turn : {ProgressRing::Turn::clockwise, ProgressRing::Turn::anticlockwise}) {
        ProgressRing* ring =
            emptyLayer().addChild(std::make_unique<ProgressRing>(frameOf(halves(200, 100, red, green)), turn));
        ring->setPosition({100, 50});
        // Three quarters are shown, so one corner stays black: the upper left one when turning
        // clockwise, the upper right one otherwise.
        ring->setPercent(75);
        const bool clockwise = turn == ProgressRing::Turn::clockwise;
        EXPECT_EQ(pixel(197, 97), clockwise ? green : Color::black);
        EXPECT_EQ(pixel(197, 2), green);
        EXPECT_EQ(pixel(2, 2), red);
        EXPECT_EQ(pixel(2, 97), clockwise ? Color::black : red);
    }
}

TEST_F(RenderingTest, ParticlesAddLightStayWhereTheyWereBornAndTakeTheirEmitterWithThem)
{
    const std::string file = dataDir() / "dot.png";
    ASSERT_TRUE(halves(4, 4, red, red).savePng(file));
    addSquare(*layer, blue, {100, 100});
    // With room for a single particle that lives 1 s, the emitter's 0.1 s is over before a second
    // can be born.
    const ParticleSettings settings{.texture = file,
                                    .blend = Blend::additive,
                                    .capacity = 1,
                                    .rate = 100,
                                    .duration = 0.1,
                                    .removeWhenDone = true,
                                    .life = {1},
                                    .size = {10}};
    Node* emitter = layer->addChild(std::make_unique<ParticleEmitter>(settings));
    emitter->setPosition({100, 100});
    advance(0.2);
    emitter->move({200, 0});
    advance(0.2);
    // Red light added to the blue square gives magenta at the birthplace, although the emitter has
    // moved on by 200.
    EXPECT_EQ(pixel(100, 100), (Color{255, 0, 255}));
    EXPECT_EQ(pixel(300, 100), Color::black);
    advance(1);
    EXPECT_THAT(nodes("dot.png"), testing::IsEmpty());
}

TEST_F(RenderingTest, AWaveGridSwingsItsChildren)
{
    Node* grid = layer->addChild(std::make_unique<WaveGrid>());
    addSquare(*grid, red, {200, 150});
    const Rect still = litArea();
    grid->run(WaveGrid::wave(1, {.amplitude = 20, .vertical = false}));
    advance(0.02);
    // The right edge is measured at one swing and the left edge half a second later at the
    // opposite one. The wave is horizontal, so y must not change.
    EXPECT_NEAR(litArea().maxX(), still.maxX() + 20, 2);
    advance(0.5);
    EXPECT_NEAR(litArea().x, still.x - 20, 2);
    EXPECT_EQ(litArea().y, still.y);
}

TEST_F(RenderingTest, LabelsWrapAlignAndFollowTheScreensResolution)
{
    // The box of 120 by 200 around (100, 100) spans 40 to 160 and 0 to 200, so the text should end
    // at the right edge and start at the top.
    const Label::Style style{Engine::systemFont, 20, Color::white, {120, 200}, Align::end, Align::start};
    Label* label = layer->addChild(std::make_unique<Label>("satu dua tiga empat lima", style));
    label->setPosition({100, 100});
    const Rect text = litArea();
    EXPECT_NEAR(text.maxX(), 160, 4);
    EXPECT_NEAR(text.maxY(), 200, 10);
    // The 120 of the box and one pixel of margin on each side.
    EXPECT_LE(text.width, 122);
    EXPECT_GT(text.height, 35);

    const std::size_t bytes = Texture::liveBytes();
    sceneManager().setDesignResolution({200, 150}, ResolutionPolicy::showAll);
    engine().draw();
    // Half the design size on the same window doubles the scale, and twice the width and height
    // need about four times the bytes.
    EXPECT_GT(Texture::liveBytes(), 3 * bytes) << "it is rendered anew, not magnified";
}

TEST_F(RenderingTest, ALabelKeepsTheSpacingOfItsFont)
{
    // Letters on whole pixels, as the font's own hints place them, drew "ser ver" at this size.
    layer->addChild(std::make_unique<Label>("server", Label::Style{Engine::systemFont, 22}))->setPosition({200, 150});
    const Image image = engine().screenshot();
    std::vector<bool> blank(image.width(), true);
    // A column stays blank as long as no pixel in it is brighter than a faint trace.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            blank[x] = blank[x] && image.at(x, y).r < 26;

    std::vector<int> gaps; // The widths of the blank runs between the first lit column and the last.
    const auto first = std::find(blank.begin(), blank.end(), false);
    // base() of the reverse iterator points just behind the last lit column, so the margin to the
    // right is not counted as a gap.
    const auto last = std::find(blank.rbegin(), blank.rend(), false).base();
    // A blank column after a lit one starts a new run, and further ones lengthen it. The first
    // column is lit, so std::prev never steps before the beginning.
    for (auto column = first; column != last; ++column)
        if (*column && !*std::prev(column))
            gaps.push_back(1);
        else if (*column)
            ++gaps.back();
    ASSERT_EQ(gaps.size(), 5U) << "each letter stands apart";
    EXPECT_THAT(gaps, testing::Each(gaps.front()));
}

TEST_F(RenderingTest, ALongLabelIsCutBetweenCharacters)
{
    const Label::Style style{Engine::systemFont, 8};
    const std::string upToTheCut(499, 'a');
    // The last character takes two bytes in UTF-8, the 500th and the 501st. A cut after 500 bytes
    // would split it, so it has to be dropped whole, and the width then equals that of the 499
    // letters.
    const Label whole(upToTheCut + "\u00e9", style);
    const Label cut(upToTheCut, style);
    EXPECT_EQ(whole.contentSize().width, cut.contentSize().width);
}

TEST_F(RenderingTest, ALabelWithoutItsFontShowsNothingAndNamesTheFile)
{
    // The path names a picture and not a font. The label is still created and added, and exactly
    // one error line has to name the file.
    layer->addChild(std::make_unique<Label>("halo", Label::Style{.font = "gfx/BG.png"}))->setPosition({100, 100});
    EXPECT_TRUE(litArea().empty());
    EXPECT_THAT(take(journal::Kind::error), testing::ElementsAre(testing::HasSubstr("gfx/BG.png")));
}

} // namespace
} // namespace sonarin::test
