#include "services/GlobalVar.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "services/TamroRes.h"
#include "support/EngineTest.h"

namespace sonarin::test {
namespace {

using GlobalVarTest = EngineTest;

std::unique_ptr<Node> box(Size size, Vec2 position)
{
    auto node = std::make_unique<Node>();
    node->setContentSize(size);
    node->setPosition(position);
    return node;
}

TEST_F(GlobalVarTest, ANewAnchorOrParentLeavesTheNodeWhereItWasDrawn)
{
    const auto parent = box({200, 100}, {300, 300});
    Node* child = GlobalVar::addChildFromParent(box({100, 50}, {310, 280}), parent.get(), false);
    EXPECT_EQ(child->toWindow()({50, 25}), (Vec2{310, 280}));

    child->setScale({2, -1});
    const Rect before = child->boundingBox();
    GlobalVar::setAnchor(child, {0, 1});
    EXPECT_EQ(child->boundingBox(), before);
}

TEST_F(GlobalVarTest, CleanupReachesChildrenButNotGrandchildren)
{
    Node* layer = &emptyLayer();
    Node* child = layer->addChild(std::make_unique<Node>());
    Node* grandchild = child->addChild(std::make_unique<Node>());
    for (Node* node : {layer, child, grandchild}) {
        node->run(moveBy(1, {1, 0}));
        node->schedule(1, [node] { node->move({0, 1}); });
    }
    GlobalVar::layerCleanup(layer);
    advance(1.5);
    EXPECT_EQ(layer->position(), Vec2{});
    EXPECT_EQ(child->position(), Vec2{});
    EXPECT_TRUE(isNear(grandchild->position(), {1, 1}));
}

TEST_F(GlobalVarTest, NumbersArePaddedButNeverCut)
{
    startEngine();
    Label label("", {.font = Engine::systemFont});
    const std::tuple<int, int, const char*> cases[] = {{7, 3, "007"}, {1234, 2, "1234"}, {5, 7, "1234"}, {0, 1, "0"}};
    for (const auto& [value, digits, text] : cases) {
        GlobalVar::setLabelWithValue(&label, value, digits);
        EXPECT_EQ(label.text(), text);
    }
    GlobalVar::setLabelTimer(&label, 187);
    EXPECT_EQ(label.text(), "03:07");
}

TEST_F(GlobalVarTest, AButtonsCaptionStaysInPlaceWhileItIsPressed)
{
    MenuItem* button = emptyLayer().addChild(TamroRes::button("ButtonHome1.png", "ButtonHome2.png", {}, {300, 200}));
    auto caption = std::make_unique<Label>("Pulang", Label::Style{.font = Engine::systemFont});
    caption->setPosition({310, 190});
    GlobalVar::addChildNodeToButton(std::move(caption), button);

    engine().input(Touch{Touch::Phase::began, {300, 200}});
    const auto captions = nodes("Pulang");
    ASSERT_EQ(captions.size(), 2);
    EXPECT_FALSE(captions[0].visible);
    EXPECT_TRUE(captions[1].visible);
    EXPECT_TRUE(isNear(captions[1].position, {310, 190}));
}

} // namespace
} // namespace sonarin::test
