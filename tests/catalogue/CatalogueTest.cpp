/*
 * Feeds the catalogue parser malformed or hostile JSON and checks how much of it survives. A text
 * that is no catalogue fails as a whole, a bad list item is dropped alone, and a bad value falls
 * back to its default.
 */
#include "catalogue/Catalogue.h"

#include "engine/base/Journal.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace sonarin::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(CatalogueTest, AValueOfTheWrongTypeCountsAsMissing)
{
    // Three list items give two entries: the bare 7 is dropped, while the last object stays with
    // zeros and empty strings. Its category 1e99 is a number, but fits no integer and becomes 0.
    const auto catalogue = Catalogue::parse(R"({"app_version": "2", "forced_update": true, "songs": [
        {"codename": "a", "version": 3, "title": "Lagu", "category": 7, "available": 1, "path": "A", "more": []},
        7,
        {"codename": 1, "version": "3", "title": null, "category": 1e99, "available": 2, "path": {}}]})");
    ASSERT_TRUE(catalogue);
    EXPECT_FALSE(catalogue->appVersion);
    EXPECT_FALSE(catalogue->forcedUpdate);
    EXPECT_THAT(catalogue->entries, ElementsAre(FieldsAre(FieldsAre(3, false, "a", "Lagu", "A", 7, true), true, true),
                                                FieldsAre(FieldsAre(0, false, "", "", "", 0, false), false, false)));
}

TEST(CatalogueTest, OnlyAnObjectWithAListOfSongsIsACatalogue)
{
    // Nested 100,000 deep, so a parser that recursed without a limit could exhaust the stack.
    // Alone it is no catalogue; as the songs it is a list whose one item is no object, which gives
    // no entries.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text :
         std::vector<std::string>{"", "<html>", "[]", "7", "{} {}", R"({"songs": [)", deep, "{}",
                                  R"({"error": "maintenance"})", R"({"songs": 7})", R"({"songs": {"codename": "a"}})"})
        EXPECT_FALSE(Catalogue::recognises(text) || Catalogue::parse(text)) << text.substr(0, 20);
    for (const std::string& songs : std::vector<std::string>{"[]", "[7]", deep}) {
        const std::string text = R"({"songs": )" + songs + "}";
        EXPECT_TRUE(Catalogue::recognises(text)) << text.substr(0, 20);
        EXPECT_THAT(Catalogue::parse(text).value().entries, IsEmpty());
    }
}

TEST(CatalogueTest, SkipsASongWhoseNamesCouldLeadElsewhere)
{
    for (const char* key : {"codename", "path"}) {
        for (const char* name : {".", "..", "a/b", R"(a\\b)", R"(a\nb)", R"(a\u0000b)", R"(\u007f)"}) {
            // The second song's odd but harmless name must survive, so one entry left means that
            // only the first was skipped.
            const auto text = fmt::format(R"({{"songs": [{{"{0}": "{1}"}}, {{"{0}": "é.. ?#"}}]}})", key, name);
            EXPECT_THAT(Catalogue::parse(text).value().entries, SizeIs(1)) << text;
            // Each skip leaves one journal entry, and taking it clears the journal for the next
            // name.
            EXPECT_THAT(journal::take(), SizeIs(1)) << text;
        }
    }
}

} // namespace
} // namespace sonarin::test
