/*
 * Runs actions on the nodes of a real scene, without a window, and compares positions, opacities
 * and call order with values worked out by hand. The fixture starts the scene, runFrames moves its
 * clock in steps a test chooses, and callbacks made by note append to a shared list that shows
 * which calls came and in what order. Many tests use one long frame, so that several events fall
 * due inside it and the order and leftover time within a frame become visible.
 */
#include "engine/actions/Actions.h"

#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace sonarin::test {
namespace {

using testing::ElementsAre;

/// Actions need no window: a scene and its clock will do.
class ActionsTest : public testing::Test {
protected:
    ActionsTest() { scene.start(); }

    void runFrames(int count, double seconds)
    {
        for (int i = 0; i < count; ++i)
            scene.runFrame(fromSeconds(seconds));
    }

    Action note(std::string text)
    {
        return call([this, text] { notes.push_back(text); });
    }

    Scene scene;
    // The scene owns the node. This initializer uses scene, so it must stay declared after it.
    Node* node = scene.addChild(std::make_unique<Node>());
    std::vector<std::string> notes;
};

TEST_F(ActionsTest, ALongSequenceFiresEachCallInTheFrameOfItsTime)
{
    const std::vector<std::vector<double>> rhythms{{1.0 / 60}, {1.0 / 24}, {0.016, 0.003, 0.5, 0.041, 0.017, 0.11}};
    for (const auto& frames : rhythms) {
        Scene fresh;
        fresh.start();
        double frameStart = 0;
        double frameEnd = 0;
        int fired = 0;
        Action timeline;
        for (int i = 1; i <= 100; ++i) {
            // The calls come long after this loop, so i is copied while the counter and frame
            // bounds are read live. The tolerance is for times on a frame edge: 2.6 seconds are
            // 156 frames of 1/60.
            const auto check = [&, i] {
                EXPECT_EQ(++fired, i);
                EXPECT_LT(frameStart, i * 2.6 + 1e-4);
                EXPECT_GT(frameEnd, i * 2.6 - 1e-4);
            };
            timeline.then(after(2.6, call(check)));
        }
        fresh.run(timeline);
        for (std::size_t frame = 0; frameEnd < 260.1; ++frame) {
            const double length = frames[frame % frames.size()];
            // Both bounds move before the frame runs, because the callbacks compare their due time
            // with them.
            frameStart = std::exchange(frameEnd, frameEnd + length);
            fresh.runFrame(fromSeconds(length));
        }
        EXPECT_EQ(fired, 100);
    }
}

TEST_F(ActionsTest, ALongFrameMakesTheCallsOfAllNodesInOrderAndWhatTheyStartGetsTheRest)
{
    Node* other = scene.addChild(std::make_unique<Node>());
    node->run(sequence(after(0.1, note("a")), note("b"), after(0.2, note("d"))));
    // The move starts at 0.2 within a frame of 1 second, so it gets 0.8 seconds and reaches x =
    // 80.
    other->run(after(0.2, note("c"), call([other] { other->run(moveBy(1, {100, 0})); })));
    other->schedule(0.45, [this] { notes.emplace_back("tick"); });

    runFrames(1, 1);
    EXPECT_THAT(notes, ElementsAre("a", "b", "c", "d", "tick", "tick"));
    EXPECT_TRUE(isNear(other->position(), {80, 0}));
}

TEST_F(ActionsTest, LoopsCarryTheRestOfAFrameIntoTheirNextTurn)
{
    // A turn lasts 0.4 seconds and moves by 4. In 2.02 seconds, five turns give 20 and the last
    // 0.02 seconds give 0.2.
    node->run(forever(moveBy(0.3, {3, 0}), note("turn"), moveBy(0.1, {1, 0})));
    node->run(repeat(3, rotateBy(0.7, 70)));
    node->run(forever(note("once"))); // It has no length, and must not hang the frame.

    runFrames(2, 1.01);
    EXPECT_TRUE(isNear(node->position(), {20.2, 0}));
    EXPECT_NEAR(node->rotation(), 202, 1e-6);
    EXPECT_EQ(std::ranges::count(notes, "turn"), 5);
    EXPECT_EQ(std::ranges::count(notes, "once"), 1);
}

TEST_F(ActionsTest, MovesAndJumpsAddUpAlsoWithAPositionSetMeanwhile)
{
    // Halfway, y is 5 from the jump's shift, 40 from its peak and 100 from moveTo. Each action
    // adds only its change since the last frame, so they sum up and keep a position set in
    // between.
    node->run(together(moveBy(1, {100, 0}), jumpBy(1, {0, 10}, 40)));
    node->run(moveTo(1, {0, 200}));
    runFrames(5, 0.1);
    EXPECT_TRUE(isNear(node->position(), {50, 5 + 40 + 100}));

    node->setPosition({1000, 1000});
    runFrames(6, 0.1);
    EXPECT_TRUE(isNear(node->position(), {1050, 1000 + 5 - 40 + 100}));
}

TEST_F(ActionsTest, FadesStartFromWhereTheyAreAndScalesEndExactlyOnTarget)
{
    node->setOpacity(100);
    node->run(after(1, together(fadeOut(1), elasticOut(0.3, scaleTo(0.7, 1.3)))));
    runFrames(1, 0.5);
    // The fade begins at 1 second, from 200 and not from the 100 at the time of run. Half of it
    // leaves 100.
    node->setOpacity(200);
    runFrames(1, 1);
    EXPECT_EQ(node->opacity(), 100);
    runFrames(7, 1.0 / 13);
    EXPECT_EQ(node->scale(), (Vec2{1.3, 1.3}));
    EXPECT_EQ(node->opacity(), 0);
}

TEST_F(ActionsTest, EasesBendTheWayButArrive)
{
    const Action move = moveBy(1, {1000, 0});
    // These follow the usual easing formulas, for example 1 - cos(π/4) = 0.2929 for sineIn.
    const std::vector<std::pair<Action, double>> halfWay{
        {sineIn(move), 292.9},   {sineOut(move), 707.1},   {sineInOut(move), 500},          {backIn(move), -87.7},
        {backOut(move), 1087.7}, {bounceOut(move), 765.6}, {elasticOut(0.3, move), 1015.6}, {easeOut(0.3, move), 99.2},
    };
    for (const auto& [action, x] : halfWay) {
        node->setPosition({});
        node->run(action);
        runFrames(1, 0.5);
        EXPECT_NEAR(node->position().x, x, 0.1);
        runFrames(1, 0.5);
        EXPECT_NEAR(node->position().x, 1000, 1e-9);
    }
}

TEST_F(ActionsTest, ACallbackMayStopItsOwnActionOrRemoveItsOwnNode)
{
    // The callback still uses its captured fixture after stopping the action that called it, so it
    // must outlive that action.
    const auto startAnother = [this] {
        node->stopAllActions();
        node->run(after(0.1, note("new"), removeSelf(), note("never")));
    };
    node->run(sequence(call(startAnother), note("never")));
    Node* child = node->addChild(std::make_unique<Node>());
    child->run(after(0.2, note("never")));
    scene.addChild(std::make_unique<Node>())->run(after(0.1, call([child] { child->removeFromParent(); })));
    const int before = Node::liveCount();

    runFrames(1, 1);
    EXPECT_THAT(notes, ElementsAre("new"));
    EXPECT_EQ(Node::liveCount(), before - 2);
}

TEST_F(ActionsTest, HiddenNodesRunAndPausedOnesDoNotButTheirChildrenDo)
{
    Node* child = node->addChild(std::make_unique<Node>());
    child->setVisible(false);
    child->run(moveBy(1, {10, 0}));
    node->run(sequence(note("never"), moveBy(1, {10, 0})));
    node->scheduleEachFrame([this] { notes.emplace_back("never"); });
    node->pause();

    runFrames(1, 1);
    EXPECT_EQ(child->position().x, 10);
    EXPECT_EQ(node->position().x, 0);
    EXPECT_THAT(notes, ElementsAre());
}

} // namespace
} // namespace sonarin::test
