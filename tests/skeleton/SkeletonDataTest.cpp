#include "skeleton/SkeletonData.h"

#include "skeleton/Field.h"
#include "skeleton/NameOrder.h"
#include "skeleton/SampleSkeleton.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <cstdint>
#include <functional>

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

/// A skeleton and its atlas with `many` of every kind of name, each looked up where a search from the front would
/// find it last.
std::pair<std::string, std::string> filesWithNames(int many)
{
    const auto name = [](char kind, int i) { return fmt::format(R"("{}{}")", kind, i); };
    const std::string lastBone = name('b', many - 1);
    const std::string lastSlot = name('s', many - 1);
    const std::string pictures = listOf(many, [&](int i) { return name('p', i) + R"(: {"region": "r"})"; });
    const std::string slotCurve =
        R"({"slot": "s0", "property": "show", "keys": [)" +
        listOf(many, [&](int i) { return fmt::format("[{}, {}]", double(i) / many, name('p', many - 1)); }) + "]}";
    const std::string boneCurves =
        listOf(many, [&](int) { return R"({"bone": )" + lastBone + R"(, "property": "x", "keys": [[0, 0]]})"; });
    const std::string slotCurves =
        listOf(many, [&](int) { return R"({"slot": )" + lastSlot + R"(, "property": "alpha", "keys": [[0, 1]]})"; });
    const std::string bones = listOf(many, [&](int i) {
        return R"({"name": )" + name('b', i) + (i == 0 ? "" : R"(, "parent": )" + name('b', i - 1)) + "}";
    });
    const std::string slots = listOf(many, [&](int i) {
        return R"({"name": )" + name('s', i) + R"(, "bone": )" + lastBone + R"(, "shows": )" + name('p', many - 1) +
               R"(, "pictures": {)" + (i == 0 ? pictures : name('p', many - 1) + R"(: {"region": "r"})") + "}}";
    });
    const std::string animations =
        listOf(many, [&](int i) { return name('a', i) + R"(: {"seconds": 1, "curves": []})"; });
    const std::string skeleton = fmt::format(
        R"({{"bones": [{}], "slots": [{}], "animations": {{{}, "all": {{"seconds": 1, "curves": [{}, {}, {}]}}}}}})",
        bones, slots, animations, slotCurve, boneCurves, slotCurves);

    const std::string regions = listOf(many, [&](int i) { return name('r', i) + ": [0, 0, 1, 1]"; });
    const std::string atlas =
        R"({"pages": [{"file": "a.png", "size": [1, 1], "regions": {"r": [0, 0, 1, 1], )" + regions + "}}, " +
        listOf(many,
               [&](int i) {
                   return R"({"file": "a.png", "size": [1, 1], "regions": {)" + name('q', i) + ": [0, 0, 1, 1]}}";
               }) +
        "]}";
    return {skeleton, atlas};
}

/// The names compared in reading the files of `filesWithNames`.
std::uint64_t comparisonsToRead(int many)
{
    const auto [skeleton, atlas] = filesWithNames(many);
    NameOrder::comparisons = 0;
    SkeletonData::parse(skeleton, Atlas::parse(atlas));
    return NameOrder::comparisons;
}

TEST(SkeletonData, ReadsInNLogNComparisonsOfNamesThroughSortedMaps)
{
    constexpr int many = 20'000;
    const auto quarter = static_cast<double>(comparisonsToRead(many / 4));
    const auto whole = static_cast<double>(comparisonsToRead(many));
    EXPECT_GT(whole, many * std::log2(many)) << "Each name is sought in a sorted map.";
    // Four times the names take 4 * log(n) / log(n / 4) = 4.65 times the comparisons, against 16 times when each name
    // was sought among all before it.
    EXPECT_LT(whole / quarter, 5) << "a quarter took " << quarter << " comparisons, the whole " << whole;

    const auto [skeleton, atlas] = filesWithNames(many);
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
