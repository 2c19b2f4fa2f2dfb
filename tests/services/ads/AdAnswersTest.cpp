/*
 * Feeds hand-written JSON to the three parsers of ad server answers. They tell an answer of the
 * wrong shape, which is rejected as a whole, from a value of the wrong type, which merely counts
 * as missing.
 */
#include "services/ads/AdAnswers.h"

#include <gmock/gmock.h>

namespace sonarin::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(AdAnswersTest, ARootOrAnElementOfTheWrongShapeIsMalformed)
{
    // In the last text the empty object would do as an ad, but the 1 beside it spoils the whole
    // list; for the native ad, the first item being an array is enough.
    for (const char* text : {"", "<html>", "7", "null", R"([{"ads": []}])", R"({"ads": [{}, 1], "items": [[]]} )"}) {
        EXPECT_FALSE(parseHouseAdList(text)) << text;
        EXPECT_FALSE(parseNativeAd(text)) << text;
    }
    for (const char* text : {"{}", R"({"items": []})", R"({"items": {"title": "x"}})"})
        EXPECT_FALSE(parseNativeAd(text)) << text;
    EXPECT_EQ(parseLocation(R"(["Indonesia"])"), "");
    EXPECT_EQ(parseLocation("Indonesia"), "");
}

TEST(AdAnswersTest, AValueOfTheWrongTypeIsAMissingKey)
{
    // In the first ad each value has the wrong type and falls back to its default: not clickable,
    // 0, an empty name, no picture. In the second, -1 counts as clickable because it is a number
    // other than zero.
    const auto list = parseHouseAdList(R"({"title_id": 3, "desc_id": "d", "ads": [
        {"id_unit": "1", "name_unit": 1, "clickable": true, "url_image": null},
        {"id_unit": 2, "name_unit": "n", "clickable": -1, "url_image": "u"}]})");
    ASSERT_TRUE(list);
    EXPECT_THAT(*list, FieldsAre(std::nullopt, "d",
                                 ElementsAre(FieldsAre(false, 0, "", std::nullopt), FieldsAre(true, 2, "n", "u"))));

    // Just the first item is read, so the 5 after it does no harm. An empty click_url is present,
    // not missing, and the missing keys come in the parser's own order, not the text's.
    const auto ad = parseNativeAd(R"({"items": [{"title": 1, "click_url": "", "imp_url": ["u"]}, 5]})");
    ASSERT_TRUE(ad);
    EXPECT_THAT(ad->missingKeys, ElementsAre("creative_url", "imp_url", "title", "displayed_advertiser"));

    EXPECT_EQ(parseLocation(R"({"country": "Indonesia"})"), "Indonesia");
    // A country that is not a string gives back the whole text unchanged.
    EXPECT_EQ(parseLocation(R"({"country": 62})"), R"({"country": 62})");
}

} // namespace
} // namespace sonarin::test
