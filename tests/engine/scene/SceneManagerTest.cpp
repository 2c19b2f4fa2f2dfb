/*
 * Plays scenes, buttons and a message box on an engine whose clock the tests move by hand, and
 * checks the notes, the pixels and the number of living nodes that result. Scenes and buttons from
 * the fixture write their names into one shared list, so its order tells which of them acted
 * first. A scene's actions count time from its entry, and a replacement that was asked for takes
 * over at a later step, so a test advances the clock between the request and the check. The last
 * test lets the engine's own loop run instead, to see the order of steps within one turn.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/MenuItem.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

#include <SDL_events.h>
#include <gmock/gmock.h>

namespace sonarin::test {
namespace {

using testing::ElementsAre;

class SceneManagerTest : public EngineTest {
protected:
    void SetUp() override
    {
        // The options are filled in before the engine starts. The points that the tests touch and
        // read, up to {400, 240}, lie on this screen.
        options.screen = {800, 300};
        startEngine();
    }

    /// A scene of one colour that notes its name after `seconds`.
    std::unique_ptr<Scene> sceneOf(Color color, const std::string& name = "", double seconds = 1000)
    {
        auto layer = std::make_unique<ColorLayer>(color);
        // The action is handed to the layer before its scene enters, and waits until then. The
        // default of 1000 s is longer than any test here advances, so a scene without a time of
        // its own notes nothing.
        layer->run(after(seconds, call([this, name] { notes.push_back(name); })));
        return Scene::of(std::move(layer));
    }

    // Red at rest and green while pressed, so a pixel tells the state. The parent owns the button,
    // and the returned pointer holds just as long as the button stays in the tree.
    MenuItem* addButton(Node& parent, const std::string& name, Vec2 position, int z = 0)
    {
        const auto picture = [](Color color) {
            return std::make_unique<Sprite>(frameOf(halves(100, 100, color, color)));
        };
        const auto noteName = [this, name](Node*) { notes.push_back(name); };
        MenuItem* item = parent.addChild(std::make_unique<MenuItem>(picture(red), picture(green), noteName), z);
        item->setPosition(position);
        return item;
    }

    std::vector<std::string> notes;
};

TEST_F(SceneManagerTest, AFadeGoesThroughBlackAndBothScenesRunDuringIt)
{
    auto second = sceneOf(blue, "second", 0.1);
    // The scene has run 5 s when the fade begins, so its note at 5.9 s falls 0.9 s into the fade,
    // while the second scene's falls at 0.1 s. Both notes, in that order, show that each scene
    // runs through the fade and not just through its own half.
    enter(sceneOf(red, "first", 5.9));
    advance(5);
    EXPECT_THAT(notes, ElementsAre()) << "a scene's actions wait until it enters";

    sceneManager().replaceScene(std::move(second), 1);
    sceneManager().enterNextScene();
    // A quarter through, the leaving scene is half way to black: 255 / 2 gives 127. At three
    // quarters the entering one is half way out of it.
    advance(0.25);
    EXPECT_TRUE(isNear(pixel(5, 5), {127, 0, 0}));
    advance(0.5);
    EXPECT_TRUE(isNear(pixel(5, 5), {0, 0, 127}));
    const int duringFade = Node::liveCount();
    advance(0.25);
    EXPECT_EQ(pixel(5, 5), blue);
    EXPECT_THAT(notes, ElementsAre("second", "first"));
    // The end of the fade frees two nodes, as many as a scene with its one layer.
    EXPECT_EQ(Node::liveCount(), duringFade - 2);
}

TEST_F(SceneManagerTest, ASecondReplaceDuringAFadeTakesThePlaceOfTheFirst)
{
    Layer& first = emptyLayer();
    // "dropped" would note its name 0.3 s after entering, but is replaced after 0.2 s. The null
    // replacement that follows must not undo the one for "kept", which the blue pixel after 2 s
    // confirms.
    first.run(sequence(call([this] { sceneManager().replaceScene(sceneOf(green, "dropped", 0.3), 1); }), delay(0.2),
                       call([this] { sceneManager().replaceScene(sceneOf(blue, "kept", 0.3), 1); }),
                       call([] { sceneManager().replaceScene(nullptr); })));
    advance(2);
    EXPECT_THAT(notes, ElementsAre("kept"));
    EXPECT_EQ(pixel(5, 5), blue);
}

// Whatever begins in a fade was meant for the picture of the scene that is leaving.
TEST_F(SceneManagerTest, NoSceneTakesInputDuringAFadeAndTheOneLeavingLetsGoOfItsTouch)
{
    struct KeyNotes : Layer {
        KeyNotes(std::vector<std::string>& notes, std::string name) : notes(notes), name(std::move(name)) {}
        void onKeyPressed(Key) override { notes.push_back(name + " key"); }
        std::vector<std::string>& notes;
        std::string name;
    };
    const auto sceneWithButton = [this](const std::string& name) {
        auto layer = std::make_unique<KeyNotes>(notes, name);
        addButton(*layer, name, {100, 100});
        return Scene::of(std::move(layer));
    };
    const auto tapAndPressBack = [] {
        engine().tap({100, 100});
        engine().pressBack();
    };
    enter(sceneWithButton("old"));
    // The finger goes down on the old scene's button before the fade and comes up during it, so
    // without letting go of the touch the button would note "old".
    engine().input(Touch{Touch::Phase::began, {100, 100}});
    sceneManager().replaceScene(sceneWithButton("new"), 1);
    // No time passes, yet this step lets the requested fade begin before the next input.
    advance(0);

    engine().input(Touch{Touch::Phase::ended, {100, 100}});
    tapAndPressBack();
    // Past the middle, the new scene is the one in the picture, and still takes nothing. The touch
    // that begins here ends after the full second, and must not count as a press of the new button
    // either.
    advance(0.6);
    tapAndPressBack();
    engine().input(Touch{Touch::Phase::began, {100, 100}});
    advance(0.4);
    engine().input(Touch{Touch::Phase::ended, {100, 100}});
    EXPECT_THAT(notes, ElementsAre()) << "during the fade";

    tapAndPressBack();
    EXPECT_THAT(notes, ElementsAre("new", "new key"));
}

TEST_F(SceneManagerTest, TimersOutliveScenesButNeitherCountsTimeWhileStoppedOrPaused)
{
    int ticks = 0;
    sceneManager().every(1, [&ticks] { ++ticks; });
    // The first call comes at once, before any time has passed. The next two come at 1 s and 2 s,
    // on either side of the change of scene, which makes 3.
    EXPECT_EQ(ticks, 1);
    enter(sceneOf(red));
    advance(1.5);
    enter(sceneOf(blue));
    advance(0.5);
    EXPECT_EQ(ticks, 3);

    sceneManager().stopDrawing();
    advance(10);
    // Drawing starts again before the pause, so the second ten seconds are held back by the pause
    // alone. The scene's time stays at the 0.5 s since it entered.
    sceneManager().startDrawing();
    sceneManager().pause();
    advance(10);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(sceneManager().runningScene()->time(), fromSeconds(0.5));
}

TEST_F(SceneManagerTest, ATouchGoesToTheTopmostButtonThatCanTakeIt)
{
    Layer& layer = emptyLayer();
    MenuItem* top = addButton(layer, "top", {100, 100}, 1);
    MenuItem* middle = addButton(layer, "middle", {100, 100});
    addButton(layer, "bottom", {100, 100}, -1);

    engine().tap({100, 100});
    // A hidden button lets the touch through to the one below, and so does a disabled one. The
    // drag at the end starts on the button that still takes touches, but leaves it before the
    // finger lifts, so "bottom" is noted once.
    top->setVisible(false);
    engine().tap({100, 100});
    middle->setEnabled(false);
    engine().tap({100, 100});
    engine().drag({100, 100}, {200, 100});
    EXPECT_THAT(notes, ElementsAre("top", "middle", "bottom"));
}

TEST_F(SceneManagerTest, NothingIsTouchedInTheBackground)
{
    addButton(emptyLayer(), "button", {100, 100});
    engine().enterBackground();
    engine().tap({100, 100});
    engine().enterForeground();
    engine().tap({100, 100});
    EXPECT_THAT(notes, ElementsAre("button"));
}

TEST_F(SceneManagerTest, APressedButtonShowsItAndMayBeRemovedUnderTheFinger)
{
    MenuItem* item = addButton(emptyLayer(), "never", {100, 100});
    engine().input(Touch{Touch::Phase::began, {100, 100}});
    EXPECT_EQ(pixel(100, 100), green);
    // The button goes while it holds the touch, so the end of that touch must not reach it.
    item->removeFromParent();
    advance(0.1);
    engine().input(Touch{Touch::Phase::ended, {100, 100}});
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(SceneManagerTest, AMessageBoxBlocksOnlyWhatItCoversAndGoesAtATouch)
{
    Layer& layer = emptyLayer();
    addButton(layer, "covered", {400, 30});
    addButton(layer, "free", {400, 240});
    engine().showMessageBox("Judul", "Pesan");
    EXPECT_THAT(take(journal::Kind::message), ElementsAre("Judul: Pesan"));
    EXPECT_NE(pixel(400, 30), red);

    // The first tap passes beside the box and reaches its button. The second is taken by the box,
    // so "covered" is not noted, and within 0.3 s that button's red shows again.
    engine().tap({400, 240});
    engine().tap({400, 30});
    advance(0.3);
    EXPECT_THAT(notes, ElementsAre("free"));
    EXPECT_EQ(pixel(400, 30), red);
}

using MainLoopTest = EngineTest;

// Otherwise a list that is dragged past its end would flicker between there and where its frame puts it back.
TEST_F(MainLoopTest, AFrameRunsBetweenAnInputAndTheNextPicture)
{
    struct Witness : Node {
        void onKeyPressed(Key) override { steps += "key "; }
        void draw(DrawList&, const Transform&, Color) override
        {
            steps += "picture";
            // Ends the loop at the first picture, so that run() returns and the steps hold one
            // turn.
            sceneManager().end();
        }
        std::string steps;
    };
    options.manualClock = false;
    Witness* witness = emptyLayer().addChild(std::make_unique<Witness>());
    witness->scheduleEachFrame([witness] { witness->steps += "frame "; });

    // The key press waits in SDL's queue before the loop starts, so the first turn finds it.
    SDL_Event press{.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED}};
    SDL_PushEvent(&press);
    engine().run();
    EXPECT_EQ(witness->steps, "key frame picture");
}

} // namespace
} // namespace sonarin::test
