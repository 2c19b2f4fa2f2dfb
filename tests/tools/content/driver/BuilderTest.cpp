/*
 * The tests run the picture jobs of a small content folder again and again, with a change to a
 * source, to the list of code or to an output in between, and count the jobs that were really
 * done. Each build makes its Cache anew on the same folder, so whatever spares a job was kept on
 * disk. Pixels and file lists then show that the outputs are right even when no job ran.
 */
#include "content/driver/Builder.h"

#include "content/picture/PictureJobs.h"
#include "tools/content/ContentFolder.h"

#include <future>

namespace sonarin::content {
namespace {

using testing::ElementsAre;

class BuilderTest : public ContentFolder {
protected:
    BuilderTest()
    {
        // Two pictures make two jobs, and only Sky uses the shared sun, so a change of the sun
        // must cost one job.
        drawSun("red");
        draw("assets/gfx/Sky.svg", "<use href='common/sun.svg#sun'/>");
        draw("server/ads/Sea.jpg.svg", "");
    }

    void drawSun(std::string_view colour) const
    {
        draw("common/sun.svg", fmt::format("<rect id='sun' width='9' height='9' fill='var(--{})'/>", colour));
    }

    /// Gives the number of jobs done.
    int buildInto(const Path& folder) const
    {
        Plan plan{.root = root, .output = folder};
        addPictureJobs(plan);
        return build(plan, Cache(temp / "cache"), code);
    }

    // The sun covers 9x9 pixels from the origin, so the first pixel has its colour.
    std::uint32_t cornerOf(const Path& picture) const { return loadPng(output / picture).pixels()[0]; }

    const Path output = temp / "output";
    // A line is a hash and the file it belongs to. The paths hold no digits, so a search for a
    // digit finds the hash.
    std::string code = "1  tools/content/Drawing.cpp\n2  tools/content/picture/Family.cpp\n"
                       "3  tools/content/sound/Tune.cpp\n";
};

TEST_F(BuilderTest, RedoesOnlyWhatAChangedSourceWentInto)
{
    EXPECT_EQ(buildInto(output), 2);
    EXPECT_THAT(*files::read(output / "server/ads/Sea.jpg"), testing::StartsWith("\xff\xd8"));
    // The same text written again is no change.
    drawSun("red");
    EXPECT_EQ(buildInto(output), 0);

    drawSun("green");
    EXPECT_EQ(buildInto(output), 1);
    EXPECT_EQ(cornerOf("assets/gfx/Sky.png"), 0xff00ff00);

    // The red picture was made before the green one and is still in the cache, so it comes back
    // without a job, as does the spoilt output.
    drawSun("red");
    writeFile(output / "server/ads/Sea.jpg", "spoilt");
    EXPECT_EQ(buildInto(output), 0);
    EXPECT_EQ(cornerOf("assets/gfx/Sky.png"), 0xffff0000);
    EXPECT_NE(files::read(output / "server/ads/Sea.jpg"), "spoilt");
}

TEST_F(BuilderTest, RedoesTheJobsWhoseOwnCodeChanged)
{
    buildInto(output);
    // The changes add up, so each build differs from the one before by one hash. Sound code
    // touches no picture, while the other two files went into both.
    for (const auto& [hash, jobs] : {std::pair('3', 0), {'2', 2}, {'1', 2}}) {
        code[code.find(hash)] = 'x';
        EXPECT_EQ(buildInto(output), jobs) << code;
    }
}

TEST_F(BuilderTest, AFamilyGivesItsListAndOutputsGoWithTheirSource)
{
    buildInto(output);
    remove(root / "server/ads/Sea.jpg.svg");
    draw("assets/gfx/Sky.svg", "<rect width='9' height='9' fill='var(--tint)'/>", "--tint: var(--red)");
    // The second name is relative to the drawing's folder, which gives assets/Noon.png. Dawn keeps
    // the red of the drawing's own style.
    write("assets/gfx/Sky.family", "Dawn.png\n../Noon.png: --tint: var(--green)\n");

    EXPECT_EQ(buildInto(output), 2);
    EXPECT_THAT(filesBelow(output, ""), ElementsAre("assets/Noon.png", "assets/gfx/Dawn.png"));
    // Its only picture lost its source, and the emptied folder goes too.
    EXPECT_FALSE(exists(output / "server"));
    EXPECT_EQ(cornerOf("assets/gfx/Dawn.png"), 0xffff0000);

    write("assets/gfx/Sky.family", "Dawn.png\n../Noon.png: --tint: #00f\n");
    // Only the line for Noon changed, so Dawn is not made again.
    EXPECT_EQ(buildInto(output), 1);
    EXPECT_EQ(cornerOf("assets/Noon.png"), 0xff0000ff);
}

TEST_F(BuilderTest, AFaultStopsEveryBuildUntilItIsMended)
{
    const auto building = [&] { buildInto(output); };
    building();
    remove(root / "common/sun.svg");
    EXPECT_THAT(building, failsWith("assets/gfx/Sky.svg: common/sun.svg: no such file"));
    // A failed build must not pass for a finished one, so the next fails as well.
    EXPECT_THAT(building, failsWith("assets/gfx/Sky.svg"));

    drawSun("red");
    write("assets/gfx/Sky.family", "A.png\nB.png: tint: red");
    EXPECT_THAT(building, failsWith("assets/gfx/Sky.family:2"));
    write("assets/gfx/Sky.family", "A.png\nA.png");
    EXPECT_THAT(building, failsWith("assets/gfx/A.png has another source too"));
}

TEST_F(BuilderTest, BuildsShareACacheAtTheSameTime)
{
    std::vector<std::future<int>> builds;
    for (const char* name : {"a", "b", "c", "d"})
        builds.push_back(std::async(std::launch::async, [this, name] { return buildInto(temp / name); }));
    // get() throws again what its build threw, so a fault in any thread fails the test.
    for (auto& finished : builds)
        finished.get();

    // A new output folder is filled without a job, so the four builds left whole results behind.
    EXPECT_EQ(buildInto(output), 0);
    EXPECT_EQ(cornerOf("assets/gfx/Sky.png"), 0xffff0000);
}

} // namespace
} // namespace sonarin::content
