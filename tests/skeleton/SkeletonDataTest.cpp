#include "skeleton/SkeletonData.h"

#include "skeleton/Field.h"
#include "skeleton/SampleSkeleton.h"

#include <gmock/gmock.h>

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
                      {R"("name": "wrist")", R"("name": 7)", "/bones/1/name must be a text"},
                      {"[100, 0]", "[1e300, 0]", "must be a number from"},
                      {"[100, 0]", "{}", "must be a list"},
                      {R"({"region": "small"})", "null", "must be an object"},
                      {R"("region": "small")", R"("region": "tiny")", "no region"},
                      {R"("region": "small")", R"("region": "small", "mesh": [])", "not part of the format"},
                      {R"("shows": "fist")", R"("shows": "claw")", "no picture"},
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

} // namespace
} // namespace sonarin
