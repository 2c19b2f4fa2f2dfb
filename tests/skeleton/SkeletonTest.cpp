/*
 * Plays the sample skeleton in a running scene and reads the result from the vertices drawn. The
 * fixture writes the files and starts the scene; tests then add skeletons, run frames and compare
 * the middle of each hand. The hand rests at "100 50"; "reach" moves it up to 40 right over 2
 * seconds, "rise" up to 10 up over 1 second, and "greet" shows a picture set 6 further right.
 * Failures are read from the journal.
 */
#include "skeleton/Skeleton.h"

#include "content/Image.h"
#include "engine/base/Journal.h"
#include "engine/base/Worker.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "skeleton/SampleSkeleton.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <cmath>

namespace sonarin {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SkeletonTest : public testing::Test {
protected:
    SkeletonTest()
    {
        writeFiles();
        scene.start();
    }

    void writeFiles() const
    {
        files::write(json, sampleSkeleton);
        files::write(atlas, sampleAtlas);
        paintPage(16, 8);
    }

    // The size has to agree with the 16 by 8 that the atlas states, or no skeleton is made.
    void paintPage(int width, int height) const
    {
        content::Image image({1.0 * width, 1.0 * height});
        cairo_paint(image.canvas().get());
        image.save(page);
    }

    Skeleton& add(double scale = 1) { return *scene.addChild(Skeleton::create(json, atlas, scale)); }
    void advance(double seconds) { scene.runFrame(fromSeconds(seconds)); }

    /// Draws a frame, and gives the middle of each picture in it, to the nearest unit.
    std::vector<std::string> hands()
    {
        list.reset({1000, 1000});
        scene.render(list);
        std::vector<std::string> hands;
        // A picture is six vertices, two triangles. The middle between its extremes is its centre
        // even when it is turned, and a frame without pictures gives an empty list.
        for (auto quad = list.vertices().begin(); quad != list.vertices().end(); quad += 6) {
            const auto [left, right] = std::ranges::minmax_element(quad, quad + 6, {}, &DrawList::Vertex::x);
            const auto [bottom, top] = std::ranges::minmax_element(quad, quad + 6, {}, &DrawList::Vertex::y);
            hands.push_back(std::to_string(std::lround((left->x + right->x) / 2)) + ' ' +
                            std::to_string(std::lround((bottom->y + top->y) / 2)));
        }
        return hands;
    }

    std::vector<std::string> handsAfter(double seconds)
    {
        advance(seconds);
        return hands();
    }

    // Takes the entries out of the journal, so a later call sees only what was logged since.
    static std::vector<std::string> errors()
    {
        std::vector<std::string> texts;
        for (const journal::Entry& entry : journal::take())
            texts.push_back(entry.text);
        return texts;
    }

    // Declared before the paths, whose initialisers use it, and so destroyed after the scene.
    test::TempDir folder;
    const std::string json = folder / "Arm.json";
    const std::string atlas = folder / "Arm.atlas";
    const std::string page = folder / "Arm.png";
    Scene scene;
    DrawList list;
};

TEST_F(SkeletonTest, IsSizedPlacedMirroredAndFadedLikeAnyNode)
{
    // The scale given at creation is kept apart from the node's own, which stays 1. The hand rests
    // at (200, 100) from the origin, and mirroring puts it at 500 - 200 = 300 and 10 + 100 = 110.
    Skeleton& skeleton = add(2);
    EXPECT_EQ(skeleton.scale(), (Vec2{1, 1}));
    skeleton.setPosition({500, 10});
    skeleton.setScale({-1, 1});
    skeleton.setOpacity(51);
    EXPECT_THAT(hands(), ElementsAre("300 110"));
    // Opacity 51 is a fifth of 255, and the colour is multiplied by it too: 200 becomes 40 and 255
    // becomes 51.
    EXPECT_EQ(list.vertices().at(0).color, (Color{40, 51, 51, 51}));
}

TEST_F(SkeletonTest, SkeletonsOfOneFileKeepTheirOwnTimeAndPace)
{
    Skeleton& looping = add();
    Skeleton& once = add();
    looping.setAnimation(0, "reach", true);
    looping.setTimeScale(1.5);
    // Nothing is on the track to wait for, so the delay of 5 is not applied and this starts at
    // once.
    once.addAnimation(0, "reach", false, 5);

    EXPECT_THAT(handsAfter(1), ElementsAre("130 50", "120 50"));
    // The looping one is at 3 * 1.5 = 4.5 seconds, 0.5 into its third round; the other ended at 2
    // seconds and holds its last pose.
    EXPECT_THAT(handsAfter(2), ElementsAre("110 50", "140 50"));
    looping.setTimeScale(0);
    once.setAnimation(1, "rise", true);
    // Track 1 adds the rise while track 0 still holds the reach.
    EXPECT_THAT(handsAfter(0.5), ElementsAre("110 50", "140 55"));
}

TEST_F(SkeletonTest, QueuedAnimationsFollowEachOtherWithoutLosingTime)
{
    Skeleton& skeleton = add();
    skeleton.setAnimation(0, "reach", true);
    advance(2.5);
    skeleton.addAnimation(0, "rise", false);      // At 4, when the second round ends.
    skeleton.addAnimation(0, "still", true, 0.5); // At 5.5.
    skeleton.addAnimation(0, "reach", false);     // At 5.5 too.

    EXPECT_THAT(handsAfter(1), ElementsAre("130 50"));
    // The frame runs from 3.5 to 4.2, and "rise" gets the 0.2 seconds after its start at 4.
    EXPECT_THAT(handsAfter(0.7), ElementsAre("100 52"));
    EXPECT_THAT(handsAfter(1.2), ElementsAre("100 60"));
    EXPECT_EQ(skeleton.describe()->animation, "rise");
    // One frame passes through "still", which has no length, and puts "reach" 0.5 seconds in.
    EXPECT_THAT(handsAfter(0.6), ElementsAre("110 50"));

    advance(60);
    skeleton.addAnimation(0, "rise", true); // The one before is long over, so this starts now.
    EXPECT_THAT(handsAfter(0.3), ElementsAre("100 53"));
}

TEST_F(SkeletonTest, ClearingKeepsThePoseThoughItWasNeverDrawn)
{
    Skeleton& skeleton = add();
    skeleton.setAnimation(0, "reach", true);
    skeleton.setAnimation(1, "greet", true);
    advance(0.5);
    // No frame has been drawn yet, so the pose at 0.5 seconds has to be kept here: 10 from "reach"
    // and 6 from the picture of "greet".
    skeleton.clearTracks();

    EXPECT_THAT(handsAfter(1), ElementsAre("116 50"));
    skeleton.setSlotsToSetupPose();
    // Only the picture goes back; the bones keep their reach until the full reset below.
    EXPECT_THAT(hands(), ElementsAre("110 50"));
    skeleton.setToSetupPose();
    EXPECT_THAT(hands(), ElementsAre("100 50"));
}

TEST_F(SkeletonTest, ASwitchLeavesNothingOfTheOldPoseAndToAnUnknownNameStopsIt)
{
    Skeleton& skeleton = add();
    skeleton.setAnimation(0, "reach", true);
    skeleton.setAnimation(1, "greet", true);
    // "greet" hides the hand from 0.75 on, so the switch has to bring it back as well.
    EXPECT_THAT(handsAfter(0.9), IsEmpty());
    skeleton.switchTo("rise");
    // The switch loops: 1.2 seconds is 0.2 into the second round.
    EXPECT_THAT(handsAfter(1.2), ElementsAre("100 52"));

    skeleton.switchTo("dance");
    skeleton.setAnimation(0, "dance", true);
    skeleton.addAnimation(0, "dance", true);
    // Three calls with the same unknown name log one error between them.
    EXPECT_THAT(errors(), ElementsAre(AllOf(HasSubstr(json), HasSubstr("dance"))));
    EXPECT_THAT(handsAfter(1.1), ElementsAre("100 52"));
}

TEST_F(SkeletonTest, AMissingAnimationIsLoggedOnceARunForEachFileAndName)
{
    const std::string otherJson = folder / "OtherArm.json";
    files::write(otherJson, sampleSkeleton);
    Skeleton& first = add();
    Skeleton& second = add();
    Skeleton& other = *scene.addChild(Skeleton::create(otherJson, atlas));
    for (int round = 0; round < 3; ++round) {
        for (Skeleton* skeleton : {&first, &second, &other}) {
            skeleton->switchTo("dance");
            skeleton->addAnimation(1, "bow", false);
        }
        advance(1);
    }
    // Eighteen calls leave four entries, because the first two skeletons share a file.
    EXPECT_THAT(errors(),
                ElementsAre(AllOf(HasSubstr(json), HasSubstr("dance")), AllOf(HasSubstr(json), HasSubstr("bow")),
                            AllOf(HasSubstr(otherJson), HasSubstr("dance")),
                            AllOf(HasSubstr(otherJson), HasSubstr("bow"))));
}

TEST_F(SkeletonTest, AnUnusableFileGivesOneErrorAndNoSkeleton)
{
    const struct {
        std::function<void()> spoil;
        std::string file;
        std::string reason;
    } cases[] = {
        {[&] { files::remove(json); }, json, "missing"},
        {[&] { files::remove(atlas); }, atlas, "missing"},
        {[&] { files::remove(page); }, page, "missing"},
        {[&] { files::write(json, std::string(100000, '[')); }, json, "not JSON"},
        {[&] { files::write(atlas, "[]"); }, atlas, "must be an object"},
        {[&] { paintPage(8, 8); }, atlas, "size"},
    };
    for (const auto& [spoil, file, reason] : cases) {
        // Undoes what the previous case spoiled, so each case has one fault only.
        writeFiles();
        spoil();
        EXPECT_EQ(Skeleton::create(json, atlas), nullptr);
        EXPECT_THAT(errors(), ElementsAre(AllOf(HasSubstr(file), HasSubstr(reason))));
    }
}

TEST_F(SkeletonTest, AStandInTakesEveryCallInSilence)
{
    Skeleton& skeleton = *scene.addChild(std::make_unique<Skeleton>());
    skeleton.setToSetupPose();
    skeleton.addAnimation(0, "reach", true);
    skeleton.switchTo("rise");
    skeleton.clearTracks();
    EXPECT_THAT(handsAfter(1), IsEmpty());
    EXPECT_THAT(errors(), IsEmpty());
    EXPECT_EQ(skeleton.describe()->file, "");
}

TEST_F(SkeletonTest, WhatWasReadAheadIsNotReadAgainUntilItIsLetGo)
{
    auto held = Skeleton::readAhead(json, atlas);
    // The reading runs on the worker, so the files must stay until it is done.
    worker::waitUntilIdle();
    files::remove(json);
    files::remove(atlas);

    EXPECT_NE(Skeleton::create(json, atlas), nullptr);
    // The skeleton made above is already gone, so only `held` keeps the texture alive.
    EXPECT_GT(Texture::liveBytes(), 0);
    held.reset();
    EXPECT_EQ(Texture::liveBytes(), 0);
    EXPECT_EQ(Skeleton::create(json, atlas), nullptr);
}

} // namespace
} // namespace sonarin
