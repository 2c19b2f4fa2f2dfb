/*
 * Parses short texts and asks for their values by type, where a value of another type gives
 * nothing instead of a converted one. Broken or extreme texts must fail cleanly or parse without
 * exhausting the stack.
 */
#include "engine/storage/Json.h"

#include <gtest/gtest.h>

namespace sonarin::test {
namespace {

using namespace std::string_literals;

TEST(JsonTest, GivesValuesOfTheAskedTypeOnly)
{
    const std::string byteOrderMark = "\xEF\xBB\xBF";
    const std::string text = R"({"songs": [{"v": -3, "r": 2.5e1, "big": 4294967297, "t": "a\u0000b", "on": true}]} )";
    // The song is used after the parsed root is gone, so it must keep what it needs by itself.
    const Json song = Json::parse(byteOrderMark + text).value()["songs"].elements().at(0);

    EXPECT_EQ(song["v"].asInt(), -3);
    EXPECT_EQ(song["v"].asDouble(), -3);
    EXPECT_EQ(song["r"].asDouble(), 25);
    EXPECT_EQ(song["t"].asString(), "a\0b"s);
    EXPECT_EQ(song["on"].asBool(), true);
    // Members keep the order of the text, as sorted names would put "on" here.
    EXPECT_EQ(song.members().at(1).first, "r");

    // 2.5e1 is a whole number but not written as one. 4294967297 is 2^32 + 1, which would turn
    // into 1 if it were cut to 32 bits.
    for (const char* key : {"r", "big", "t", "on", "missing"})
        EXPECT_EQ(song[key].asInt(), std::nullopt) << key;
    EXPECT_EQ(song["v"].asString(), std::nullopt);
    EXPECT_EQ(song["v"].asBool(), std::nullopt);
    EXPECT_FALSE(song["v"]["deeper"]["still"].exists());
    EXPECT_TRUE(song.elements().empty() && song["t"].members().empty());
}

TEST(JsonTest, RefusesWhatIsNotExactlyOneValue)
{
    // The suffix keeps the zero byte in the last text, where a parser that stopped at it would see
    // a valid "{}".
    for (const std::string& text : {""s, "<html>"s, R"({"a": 1)"s, "{} x"s, "{},"s, "[1,]"s, "{}\0x"s})
        EXPECT_FALSE(Json::parse(text)) << text;
}

TEST(JsonTest, SurvivesHostileTexts)
{
    const std::string opening(100'000, '[');
    EXPECT_FALSE(Json::parse(opening));
    EXPECT_TRUE(Json::parse(opening + std::string(opening.size(), ']')).value().isArray());

    // The places after the point push the exponent from -2147483639 below -2147483648, the least
    // 32-bit number.
    const Json extreme = Json::parse(R"({"n": 0.00000000000000000001e-2147483639})").value();
    EXPECT_EQ(extreme["n"].asDouble(), std::nullopt);
}

} // namespace
} // namespace sonarin::test
