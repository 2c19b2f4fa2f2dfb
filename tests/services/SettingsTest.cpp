#include "services/Settings.h"

#include "engine/storage/Files.h"
#include "support/TempDir.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace sonarin::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

class SettingsTest : public testing::Test {
protected:
    Settings read(const std::string& json)
    {
        files::write(folder / "settings.json", json);
        return readSettings(folder / "settings.json");
    }

    TempDir folder;
};

TEST_F(SettingsTest, GivenKeysReplaceTheirDefaultsAndNoOthers)
{
    files::write(folder / "ca.pem", "certificate");
    const std::vector<std::string> others(15, R"("other")");
    const Settings given = read(fmt::format(
        R"({{"catalogue": {{"url": "https://songs.test/", "password": "rahasia"}}, "ca_file": "ca.pem",
             "links": {{"maker": "https://maker.test/"}}, "other_apps": [{}, "last"]}})",
        fmt::join(others, ",")));

    EXPECT_EQ(given.catalogue.url, "https://songs.test");
    EXPECT_EQ(given.catalogue.password, "rahasia");
    EXPECT_EQ(given.caFile, folder / "ca.pem");
    EXPECT_EQ(given.links.maker, "https://maker.test/");
    EXPECT_EQ(given.links.privacy, Settings{}.links.privacy);
    EXPECT_EQ(given.otherApps.back(), "last");
    EXPECT_EQ(given.houseAds.url, "");
}

TEST_F(SettingsTest, AFaultNamesItsKeyButNeverAValue)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"catalogue": {"password": "rahasia")", "not a JSON object"},
        {R"(["rahasia"])", "not a JSON object"},
        {R"({"catalog": {}})", R"("catalog" is not a setting)"},
        {R"({"catalogue": {"pasword": "rahasia"}})", R"("catalogue.pasword" is not a setting)"},
        {R"({"cata\u0000logue": 1})", R"("cata\x00logue" is not a setting)"},
        {R"({"catalogue": {"url\n": 1}})", R"("catalogue.url\n" is not a setting)"},
        {R"({"catalogue": "rahasia"})", R"("catalogue" must be an object)"},
        {R"({"catalogue": {"password": ["rahasia"]}})", R"("catalogue.password" must be a text)"},
        {R"({"catalogue": {"url": "http://me:rahasia@songs.test"}})", R"("catalogue.url" must begin with https)"},
        {R"({"other_apps": ["one"]})", R"("other_apps" must be a list of 16)"},
        {R"({"ca_file": "missing.pem"})", R"("ca_file")"},
        // The system would take the settings file itself for the certificate, and a shorter password.
        {R"({"ca_file": "settings.json\u0000.pem"})", R"("ca_file" must be a text without a zero byte)"},
        {R"({"catalogue": {"password": "rahasia\u0000"}})", R"("catalogue.password" must be a text without a zero)"},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { read(fault.first); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(fault.second), Not(HasSubstr("rahasia")))));
}

} // namespace
} // namespace sonarin::test
