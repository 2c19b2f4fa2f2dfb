/*
 * Checks the design size and screen area that a viewport works out, before and after a resize.
 */
#include "engine/window/Viewport.h"

#include "support/EngineTest.h"

namespace sonarin::test {
namespace {

TEST(ViewportTest, AFixedHeightFillsTheScreenAndAResizeLetterboxesTheSameDesignArea)
{
    // 1280 * 768 / 800 = 1228.8, which rounds to a design width of 1229.
    Viewport viewport({1280, 800});
    viewport.setDesignResolution({1366, 768}, ResolutionPolicy::fixedHeight);
    EXPECT_EQ(viewport.design(), (Size{1229, 768}));
    EXPECT_EQ(viewport.area(), (Rect{0, 0, 1280, 800}));

    // At scale 1 the 200 spare rows split evenly, so y 150 becomes 50.
    viewport.setScreen({1229, 968});
    EXPECT_EQ(viewport.design(), (Size{1229, 768}));
    EXPECT_EQ(viewport.area(), (Rect{0, 100, 1229, 768}));
    EXPECT_TRUE(isNear(viewport.toDesign({29, 150}), {29, 50}));
}

} // namespace
} // namespace sonarin::test
