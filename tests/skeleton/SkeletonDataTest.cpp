#include "skeleton/SkeletonData.h"

#include "skeleton/Field.h"
#include "skeleton/SampleSkeleton.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <limits>

namespace sonarin {
namespace {

/// One change to a sound file, and what the refusal must say.
struct Fault {
    std::string from;
    std::string to;
    std::string reason;
};

void expectRefused(std::string_view sound, auto parse, std::initializer_list<Fault> faults)
{
    for (const auto& [from, to, reason] : faults) {
        std::string text(sound);
        text.replace(text.find(from), from.size(), to);
        EXPECT_THAT([&] { parse(text); }, testing::ThrowsMessage<FormatError>(testing::HasSubstr(reason))) << to;
    }
}

TEST(SkeletonData, RefusesAFaultyAtlas)
{
    expectRefused(sampleAtlas, Atlas::parse,
                  {
                      {"]}}]}", "]}}", "not JSON"},
                      {"Arm.png", "../Arm.png", "inside the atlas's folder"},
                      {"Arm.png", "a/../../Arm.png", "inside the atlas's folder"},
                      {"Arm.png", "/etc/Arm.png", "inside the atlas's folder"},
                      {"Arm.png", R"(..\u0000)", "inside the atlas's folder"},
                      {"12, 6]", "13, 6]", "/pages/0/regions/long must cover"},
                      {"12, 6]", "12, 7]", "nothing outside"},
                      {"12, 6]", "0, 6]", "must cover some"},
                      {"[4, 2,", "[-4, 2,", "whole number"},
                      {"[16, 8]", "[16]", "too few"},
                      {"\"long\"", "\"small\"", "\"small\" twice"},
                      {"\"size\"", "\"rotate\": true, \"size\"", "rotate is not part of the format"},
                  });
}

TEST(SkeletonData, RefusesAFaultySkeleton)
{
    const Atlas atlas = Atlas::parse(sampleAtlas);
    expectRefused(sampleSkeleton, [&](std::string_view text) { return SkeletonData::parse(text, atlas); },
                  {
                      {R"("parent": "shoulder")", R"("parent": "elbow")", "\"elbow\" is no earlier bone"},
                      {R"("parent": "shoulder")", R"("parent": "wrist")", "no earlier bone"},
                      {R"("at": [0, 50])", R"("parent": "wrist")", "no earlier bone"},
                      {R"("name": "wrist")", R"("name": "shoulder")", "is taken"},
                      {R"("slots": [)", R"("slots": [{"name": "hand", "bone": "wrist", "pictures": {}}, )", "taken"},
                      {R"("name": "wrist")", R"("name": 7)", "/bones/1/name must be a text"},
                      {"[100, 0]", "[1e300, 0]", "must be a number from"},
                      {"[100, 0]", "{}", "must be a list"},
                      {R"({"region": "small"})", "null", "must be an object"},
                      {R"("region": "small")", R"("region": "tiny")", "no region"},
                      {R"("region": "small")", R"("region": "small", "mesh": [])", "not part of the format"},
                      {R"("shows": "fist")", R"("shows": "claw")", "no picture"},
                      {R"([0, "flat"])", R"([0, "fist"], [0.5, "claw"])", "\"claw\" is no picture of the slot"},
                      {"[200, 255", "[256, 255", "from 0 to 255"},
                      {R"("seconds": 2)", R"("seconds": -1)", "from 0 to 3600"},
                      {R"("seconds": 2,)", "", "lacks \"seconds\""},
                      {R"("property": "x")", R"("property": "shear")", "no property"},
                      {R"("property": "x")", R"("property": "alpha")", "bone is not part"},
                      {R"("repeats": 1)", R"("repeats": 0)", "whole number"},
                      {"[[0, 2]]", "[]", "too few"},
                      {"[1, 10]", "[0, 10]", "later than"},
                      {"[1, 0.2]", "[1, 1.2]", "from 0 to 1"},
                      {"linear", "bouncy", "no ease"},
                  });
}

/// `count` texts made by `item` from 0 up, between commas.
std::string listOf(int count, const std::function<std::string(int)>& item)
{
    std::string list;
    for (int i = 0; i < count; ++i)
        list += (i == 0 ? "" : ",") + item(i);
    return list;
}

/// How many names of each kind a skeleton and its atlas have.
struct Counts {
    int bones = 1;
    int slots = 1;
    int pictures = 1; ///< Of the first slot.
    int keys = 1;     ///< Of a curve that shows pictures.
    int boneCurves = 1;
    int slotCurves = 1;
    int animations = 1;
    int regions = 1; ///< On the first page.
    int pages = 1;   ///< After the first, with a region each.
};

/// A skeleton and its atlas with so many names of each kind, each looked up where a search from the front would
/// find it last.
std::pair<std::string, std::string> filesWithNames(const Counts& counts)
{
    const auto name = [](char kind, int i) { return fmt::format(R"("{}{:05}")", kind, i); };
    const std::string lastBone = name('b', counts.bones - 1);
    const std::string lastSlot = name('s', counts.slots - 1);
    const std::string lastPicture = name('p', counts.pictures - 1);
    const std::string pictures = listOf(counts.pictures, [&](int i) { return name('p', i) + R"(: {"region": "r"})"; });
    const std::string slotCurve =
        R"({"slot": )" + name('s', 0) + R"(, "property": "show", "keys": [)" +
        listOf(counts.keys, [&](int i) { return fmt::format("[{}, {}]", double(i) / counts.keys, lastPicture); }) +
        "]}";
    const std::string boneCurves = listOf(
        counts.boneCurves, [&](int) { return R"({"bone": )" + lastBone + R"(, "property": "x", "keys": [[0, 0]]})"; });
    const std::string slotCurves = listOf(counts.slotCurves, [&](int) {
        return R"({"slot": )" + lastSlot + R"(, "property": "alpha", "keys": [[0, 1]]})";
    });
    const std::string bones = listOf(counts.bones, [&](int i) {
        return R"({"name": )" + name('b', i) + (i == 0 ? "" : R"(, "parent": )" + name('b', i - 1)) + "}";
    });
    const std::string slots = listOf(counts.slots, [&](int i) {
        return R"({"name": )" + name('s', i) + R"(, "bone": )" + lastBone + R"(, "shows": )" + lastPicture +
               R"(, "pictures": {)" + (i == 0 ? pictures : lastPicture + R"(: {"region": "r"})") + "}}";
    });
    const std::string animations =
        listOf(counts.animations, [&](int i) { return name('a', i) + R"(: {"seconds": 1, "curves": []})"; });
    const std::string skeleton = fmt::format(
        R"({{"bones": [{}], "slots": [{}], "animations": {{{}, "all": {{"seconds": 1, "curves": [{}, {}, {}]}}}}}})",
        bones, slots, animations, slotCurve, boneCurves, slotCurves);

    const std::string regions = listOf(counts.regions, [&](int i) { return name('r', i) + ": [0, 0, 1, 1]"; });
    const std::string atlas =
        R"({"pages": [{"file": "a.png", "size": [1, 1], "regions": {"r": [0, 0, 1, 1], )" + regions + "}}, " +
        listOf(counts.pages,
               [&](int i) {
                   return R"({"file": "a.png", "size": [1, 1], "regions": {)" + name('q', i) + ": [0, 0, 1, 1]}}";
               }) +
        "]}";
    return {skeleton, atlas};
}

/// The CPU time that this thread has taken so far, in seconds.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

/// The CPU time that reading the files takes, the least of a few readings: other processes lengthen a reading too,
/// through the caches they share, and the least is the one they disturbed least.
double secondsToRead(const Counts& counts)
{
    const auto [skeleton, atlas] = filesWithNames(counts);
    double least = std::numeric_limits<double>::infinity();
    for (int reading = 0; reading < 3; ++reading) {
        const double start = threadSeconds();
        SkeletonData::parse(skeleton, Atlas::parse(atlas));
        least = std::min(least, threadSeconds() - start);
    }
    return least;
}

TEST(SkeletonData, ReadsEightTimesAsManyNamesOfAnyKindInLittleMoreThanEightTimesTheTime)
{
    // One kind at a time, so that the reading of the others does not hide a slow one.
    constexpr int many = 16'000;
    for (const auto& [kind, count] : std::initializer_list<std::pair<const char*, int Counts::*>>{
             {"bones", &Counts::bones},
             {"slots", &Counts::slots},
             {"pictures", &Counts::pictures},
             {"keys", &Counts::keys},
             {"bone curves", &Counts::boneCurves},
             {"slot curves", &Counts::slotCurves},
             {"animations", &Counts::animations},
             {"regions", &Counts::regions},
             {"pages", &Counts::pages},
         }) {
        Counts eighth;
        eighth.*count = many / 8;
        Counts whole;
        whole.*count = many;
        const double eighthTook = secondsToRead(eighth);
        const double wholeTook = secondsToRead(whole);
        // Eight times the names take 8 * log(n) / log(n / 8) = 10 times as long, against 64 times when each is
        // sought among all before it, in any way.
        EXPECT_LT(wholeTook / eighthTook, 24) << kind << ": an eighth took " << eighthTook << " s, all " << wholeTook;
    }
}

TEST(SkeletonData, FindsEachOfManyNamesOfEveryKind)
{
    constexpr int many = 1000;
    const auto [skeleton, atlas] = filesWithNames({many, many, many, many, many, many, many, many, many});
    const SkeletonData read = SkeletonData::parse(skeleton, Atlas::parse(atlas));
    EXPECT_EQ(read.bones.size(), many);
    EXPECT_EQ(read.bones.back().parent, many - 2);
    EXPECT_EQ(read.slots.back().bone, many - 1);
    EXPECT_EQ(read.slots.front().setUp.picture, many - 1);
    const SkeletonData::Animation* all = read.findAnimation("all");
    ASSERT_TRUE(all);
    EXPECT_EQ(all->curves.size(), 2 * many + 1);
    EXPECT_EQ(all->curves.front().keys.back().value, many - 1);
    EXPECT_EQ(all->curves.back().target, many - 1);
}

} // namespace
} // namespace sonarin
