/*
 * Starts LocalServices on a temporary folder and asks them over HTTPS for what the app would ask.
 * The fixture writes three files that each contain their own path, so a body tells which file was
 * served. applyTo() then fills the settings with addresses, password and certificate path, and the
 * network is started with that certificate before a test fetches anything.
 */
#include "desktop/services/LocalServices.h"

#include "engine/net/Net.h"
#include "engine/net/Url.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <httplib.h>

namespace sonarin::test {
namespace {

using desktop::LocalServices;
using namespace std::chrono_literals;

class LocalServicesTest : public testing::Test {
protected:
    // Declared before the services, so the folder is removed only after they have been destroyed.
    TempDir root;
    std::optional<LocalServices> services;
    Settings settings;

    LocalServicesTest()
    {
        for (const std::string name : {"Rivar/a b.zip", "ads/house.png", "ads/native.png"})
            files::write(root / "server/" + name, name);
        services.emplace(root / "server");
        services->applyTo(settings);
        net::start({settings.caFile});
    }

    ~LocalServicesTest() override { net::stop(); }

    /// Sends the path as it stands, which the app's own client would tidy.
    httplib::Response get(const std::string& url, const std::string& path, const std::string& password = "") const
    {
        httplib::Client client(url);
        client.set_ca_cert_path(settings.caFile);
        client.set_url_encode(false);
        if (!password.empty())
            client.set_basic_auth(settings.catalogue.user, password);
        const auto result = client.Get(path);
        // A request without an answer becomes a response with status -1 and no body, which matches
        // neither a 401 nor a 404.
        return result ? *result : httplib::Response();
    }

    static Json fetchJson(const std::string& url) { return Json::parse(net::fetchText(url, 30s).value()).value(); }
    static auto follow(const Json& url) { return net::fetchText(url.asString().value(), 30s); }
};

TEST_F(LocalServicesTest, TheCatalogueServesItsOwnTreeToItsOwnUser)
{
    const auto& [url, user, password] = settings.catalogue;
    EXPECT_EQ(get(url, "/Rivar/a%20b.zip", password).body, "Rivar/a b.zip");

    // No credentials at all, the right password with one character too many, and a wrong one of
    // the right length.
    for (const std::string& wrong : {std::string(), password + 'x', std::string(password.size(), '0')})
        EXPECT_EQ(get(url, "/Rivar/a%20b.zip", wrong).status, 401);
    // Ways out of the tree: plain dots, escaped dots, and "/Rivar../", which would become "Rivar"
    // plus "../ads" if the prefix were matched without its slash.
    for (const char* path :
         {"/Rivar/missing", "/Rivar/../ads/house.png", "/Rivar/%2e%2e/ads/house.png", "/Rivar../ads/house.png"})
        EXPECT_EQ(get(url, path, password).status, 404) << path;
    // The same in the other direction, where the ads ask for no password and must not hand out the
    // catalogue.
    for (const char* path : {"/ads/../Rivar/a%20b.zip", "/ads../Rivar/a%20b.zip"})
        EXPECT_EQ(get(settings.houseAds.url, path).status, 404) << path;
}

TEST_F(LocalServicesTest, EachStartHasSecretsOfItsOwn)
{
    const std::string certificate = files::read(settings.caFile).value();
    // A private key in PEM form has this word in its header, so the file given to clients holds
    // the certificate alone.
    EXPECT_THAT(certificate, testing::Not(testing::HasSubstr("PRIVATE")));

    Settings next;
    const LocalServices second(root / "server");
    second.applyTo(next);
    EXPECT_NE(next.catalogue.password, settings.catalogue.password);
    EXPECT_NE(files::read(next.caFile).value(), certificate);
    // The first services are still running, so a second start must not replace their file.
    EXPECT_EQ(files::read(settings.caFile), certificate);
}

TEST_F(LocalServicesTest, EveryAddressInTheSampleAnswersLeadsSomewhere)
{
    const std::string& house = settings.houseAds.url;
    const Json unit = fetchJson(house + "/v1/ads_request/com.example.app/android")["ads"].elements().at(0);
    EXPECT_EQ(unit["id_unit"].asInt(), 1);
    EXPECT_EQ(follow(unit["url_image"]), "ads/house.png");
    EXPECT_TRUE(net::fetchText(house + "/v1/ads_view/1/com.example.app/android", 30s));
    // A click answers with a redirect. The plain client of get() does not follow it, so the target
    // can be read from the header without leaving this machine.
    EXPECT_TRUE(net::isWebUrl(get(house, "/v1/ads_click/1/com.example.app/android").get_header_value("Location")));

    const Json ad = fetchJson(settings.nativeAds.url + "/ad?adspot_id=1&number=1")["items"].elements().at(0);
    EXPECT_EQ(follow(ad["creative_url"]), "ads/native.png");
    EXPECT_TRUE(follow(ad["imp_url"]));
    EXPECT_TRUE(net::isWebUrl(ad["click_url"].asString().value()));

    EXPECT_EQ(fetchJson(settings.geolocation.url + "/json/")["country"].asString(), "Indonesia");
}

} // namespace
} // namespace sonarin::test
