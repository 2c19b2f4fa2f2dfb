#include "skeleton/SkeletonData.h"

#include "skeleton/Field.h"
#include "skeleton/SampleSkeleton.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <functional>
#include <limits>
#include <numeric>
#include <string_view>
#include <tuple>
#include <vector>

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

/// The widest and highest page that an atlas may have.
constexpr int largestPage = 8192;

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
    int pictures = 1; ///< Of the first slot; each other slot has one.
    int keys = 1;     ///< Of a curve that shows pictures of the first slot.
    int boneCurves = 1;
    int slotCurves = 1;
    int animations = 1;
    int regions = 1; ///< On the first page, besides one for each picture.
    int pages = 1;   ///< After the first, with a region each.

    int allPictures() const { return pictures + slots - 1; }
    int firstPageRegions() const { return regions + allPictures(); }
};

/// A fixed scramble of `i`, different for each.
std::uint64_t scramble(int i)
{
    return (static_cast<std::uint64_t>(i) + 1) * 0x9E3779B97F4A7C15U;
}

/// The `i`th of a fixed run of choices from 0 to `count` - 1, spread over them all in a scrambled order.
int pick(int i, int count)
{
    return static_cast<int>((scramble(i) >> 32U) % static_cast<std::uint64_t>(count));
}

/// Each number from 0 to `count` - 1 once, in a scrambled order.
std::vector<int> scrambled(int count)
{
    std::vector<int> numbers(static_cast<std::size_t>(count));
    std::iota(numbers.begin(), numbers.end(), 0);
    std::ranges::sort(numbers, {}, scramble);
    return numbers;
}

/// The `i`th name of a kind, which sorts where its number does.
std::string nameOf(char kind, int i)
{
    return fmt::format("{}{:06}", kind, i);
}

/// The region of each picture, counted over all slots: each its own, scrambled over all regions of the atlas.
std::vector<std::string> regionsOfPictures(const Counts& counts)
{
    std::vector<std::string> regions;
    for (const int region : scrambled(counts.firstPageRegions() + counts.pages))
        regions.push_back(nameOf('r', region));
    regions.resize(static_cast<std::size_t>(counts.allPictures()));
    return regions;
}

/// A skeleton and its atlas with so many names of each kind. Each reference names one spread over all that it may
/// name, in a scrambled order, so that a search in any order finds it among half of them on average.
std::pair<std::string, std::string> filesWithNames(const Counts& counts)
{
    const auto name = [](char kind, int i) { return '"' + nameOf(kind, i) + '"'; };
    const std::vector<std::string> regionOf = regionsOfPictures(counts);
    const std::string bones = listOf(counts.bones, [&](int i) {
        return R"({"name": )" + name('b', i) + (i == 0 ? "" : R"(, "parent": )" + name('b', pick(i, i))) + "}";
    });
    const std::string slots = listOf(counts.slots, [&](int i) {
        // The first slot's pictures come first in the count over all slots.
        const int pictures = i == 0 ? counts.pictures : 1;
        const int before = i == 0 ? 0 : counts.pictures + i - 1;
        const std::string list = listOf(
            pictures, [&](int j) { return name('p', j) + R"(: {"region": ")" + regionOf[before + j] + R"("})"; });
        return R"({"name": )" + name('s', i) + R"(, "bone": )" + name('b', pick(i, counts.bones)) + R"(, "shows": )" +
               name('p', pick(i, pictures)) + R"(, "pictures": {)" + list + "}}";
    });
    const std::string slotCurve =
        R"({"slot": )" + name('s', 0) + R"(, "property": "show", "keys": [)" +
        listOf(counts.keys,
               [&](int i) {
                   return fmt::format("[{}, {}]", double(i) / counts.keys, name('p', pick(i, counts.pictures)));
               }) +
        "]}";
    const std::string boneCurves = listOf(counts.boneCurves, [&](int i) {
        return R"({"bone": )" + name('b', pick(i, counts.bones)) + R"(, "property": "x", "keys": [[0, 0]]})";
    });
    const std::string slotCurves = listOf(counts.slotCurves, [&](int i) {
        return R"({"slot": )" + name('s', pick(i, counts.slots)) + R"(, "property": "alpha", "keys": [[0, 1]]})";
    });
    const std::string animations =
        listOf(counts.animations, [&](int i) { return name('a', i) + R"(: {"seconds": 1, "curves": []})"; });
    const std::string skeleton = fmt::format(
        R"({{"bones": [{}], "slots": [{}], "animations": {{{}, "all": {{"seconds": 1, "curves": [{}, {}, {}]}}}}}})",
        bones, slots, animations, slotCurve, boneCurves, slotCurves);

    // Each region of the first page covers a pixel of its own.
    const std::string firstPage = listOf(counts.firstPageRegions(), [&](int i) {
        return fmt::format("{}: [{}, {}, 1, 1]", name('r', i), i % largestPage, i / largestPage);
    });
    const std::string otherPages = listOf(counts.pages, [&](int i) {
        return R"({"file": "a.png", "size": [1, 1], "regions": {)" + name('r', counts.firstPageRegions() + i) +
               ": [0, 0, 1, 1]}}";
    });
    const std::string atlas =
        fmt::format(R"({{"pages": [{{"file": "a.png", "size": [{}, {}], "regions": {{{}}}}}, {}]}})", largestPage,
                    largestPage, firstPage, otherPages);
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
    // So many that a search or a copy among all before each takes about as long as the rest, even in an eighth.
    constexpr int many = 32'000;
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
        // Eight times the names take 8 * log(n) / log(n / 8) = 10 times as long at most, against up to 64 times
        // when each is sought or moved among all before it, in any way.
        EXPECT_LT(wholeTook / eighthTook, 16) << kind << ": an eighth took " << eighthTook << " s, all " << wholeTook;
    }
}

/// Expects `found(i)` to be `sought(i)` for each `i` below `count`, in one comparison that shows where they differ.
void expectEach(int count, const auto& found, const auto& sought, std::string_view what)
{
    using Value = decltype(found(0));
    std::vector<Value> founds;
    std::vector<Value> soughts;
    for (int i = 0; i < count; ++i) {
        founds.push_back(found(i));
        soughts.push_back(static_cast<Value>(sought(i)));
    }
    EXPECT_EQ(founds, soughts) << what;
}

TEST(SkeletonData, FindsEachOfManyNamesOfEveryKind)
{
    constexpr int many = 1000;
    const Counts counts{many, many, many, many, many, many, many, many, many};
    const auto [skeleton, atlasText] = filesWithNames(counts);
    const Atlas atlas = Atlas::parse(atlasText);
    const SkeletonData read = SkeletonData::parse(skeleton, atlas);
    EXPECT_EQ(atlas.regions.size(), counts.firstPageRegions() + many);
    EXPECT_EQ(atlas.pages.size(), many + 1);
    ASSERT_EQ(read.bones.size(), many);
    ASSERT_EQ(read.slots.size(), many);
    EXPECT_EQ(read.animations.size(), many + 1);
    const SkeletonData::Animation* all = read.findAnimation("all");
    ASSERT_TRUE(all);
    ASSERT_EQ(all->curves.size(), 2 * many + 1);
    ASSERT_EQ(all->curves.front().keys.size(), many);

    EXPECT_FALSE(read.bones.front().parent);
    expectEach(
        many - 1, [&](int i) { return read.bones[i + 1].parent.value_or(many); },
        [](int i) { return pick(i + 1, i + 1); }, "parents");
    expectEach(
        many, [&](int i) { return read.slots[i].bone; }, [](int i) { return pick(i, many); }, "slots' bones");
    expectEach(
        many, [&](int i) { return read.slots[i].setUp.picture; }, [](int i) { return pick(i, i == 0 ? many : 1); },
        "slots' pictures");
    expectEach(
        many, [&](int i) { return all->curves.front().keys[i].value; }, [](int i) { return pick(i, many); },
        "keys' pictures");
    expectEach(
        2 * many, [&](int i) { return all->curves[i + 1].target; }, [](int i) { return pick(i % many, many); },
        "curves' targets");

    std::vector<const SkeletonData::Picture*> pictures;
    for (const SkeletonData::Slot& slot : read.slots)
        for (const SkeletonData::Picture& picture : slot.pictures)
            pictures.push_back(&picture);
    const std::vector<std::string> regionOf = regionsOfPictures(counts);
    ASSERT_EQ(pictures.size(), regionOf.size());
    // Each region lies on a page or a pixel of its own.
    const auto place = [](const Atlas::Region& region) {
        return std::tuple(region.page, region.pixels.x, region.pixels.y);
    };
    expectEach(
        static_cast<int>(pictures.size()), [&](int i) { return place(pictures[i]->region); },
        [&](int i) { return place(atlas.regions.at(regionOf[i])); }, "pictures' regions");
}

} // namespace
} // namespace sonarin
