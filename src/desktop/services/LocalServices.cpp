/*
 * Runs four web services on HTTPS servers that share one certificate. The constructor prepares the
 * certificate file and the password, then starts each server with a function that adds its routes.
 * `applyTo` hands the resulting addresses and credentials to the settings, which are good only as
 * long as this object lives.
 */
#include "desktop/services/LocalServices.h"

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <sys/mman.h>

#include <array>
#include <limits>
#include <stdexcept>

namespace sonarin::desktop {
namespace {

namespace fs = std::filesystem;
using httplib::Request;
using httplib::Response;
using httplib::Server;

constexpr const char* catalogueUser = "sonarin";
constexpr const char* json = "application/json";

// In the two ads, {0} is the address of the server that answers.
constexpr std::string_view houseAd = R"({{
  "title_id": "Rivar Mewarnai",
  "desc_id": "Ayo mewarnai hewan, bunga, dan kendaraan bersama Rivar!",
  "ads": [{{"id_unit": 1, "name_unit": "Ikon", "clickable": 1, "url_image": "{0}/ads/house.png"}}]
}})";
constexpr const char* houseAdPage = "https://store.example.com/details?id=com.example.rivarmewarnai";

constexpr std::string_view nativeAd = R"({{
  "items": [{{
    "displayed_advertiser": "Taman Baca Ceria",
    "title": "Dongeng Nusantara untuk dibaca bersama sebelum tidur",
    "creative_url": "{0}/ads/native.png",
    "imp_url": "{0}/impression",
    "click_url": "https://www.example.org/taman-baca-ceria"
  }}]
}})";

// Sent as it stands and not through fmt::format, so its braces are single where the ads double
// theirs.
constexpr const char* location = R"({"country": "Indonesia"})";

std::string randomPassword()
{
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1)
        throw std::runtime_error("Cannot make a password for the local catalogue");
    // Each byte is padded to two digits, so 10 becomes "0a" and the 16 bytes always give 32
    // characters.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

/// It is this process's own, and goes with it.
Handle<std::FILE, std::fclose> fileInMemory(const std::string& text)
{
    // When memfd_create fails it gives -1, on which fdopen gives null, so the one test of `file`
    // covers both.
    Handle<std::FILE, std::fclose> file(fdopen(memfd_create("sonarin", MFD_CLOEXEC), "w"));
    // The flush matters because clients read the file through its path, and would miss what is
    // still in the stdio buffer.
    if (!file || std::fputs(text.c_str(), file.get()) == EOF || std::fflush(file.get()) != 0)
        throw std::runtime_error("Cannot keep the certificate of the local web services");
    return file;
}

std::string ownUrl(const Request& request)
{
    return "https://" + request.get_header_value("Host");
}

void acknowledge(const Request&, Response& response)
{
    response.status = 204;
}

void requireLogin(Server& server, const std::string& password)
{
    // The whole header value is kept, so that a request's header can be compared as it is, without
    // decoding.
    const std::string expected = httplib::make_basic_authentication_header(catalogueUser, password).second;
    server.set_pre_routing_handler([expected](const Request& request, Response& response) {
        const std::string given = request.get_header_value("Authorization");
        // The sizes are compared first because CRYPTO_memcmp reads the same length from both
        // sides. A request without the header gives an empty text and fails here.
        if (given.size() == expected.size() && CRYPTO_memcmp(given.data(), expected.data(), given.size()) == 0)
            return Server::HandlerResponse::Unhandled;
        response.status = 401;
        response.set_header("WWW-Authenticate", R"(Basic realm="Sonarin")");
        return Server::HandlerResponse::Handled;
    });
}

void serveCatalogue(const fs::path& serverDir, const std::string& password, Server& server)
{
    // The check runs before routing, so it covers the mounted files too.
    requireLogin(server, password);
    server.set_mount_point("/Rivar", serverDir / "Rivar");
}

void serveHouseAds(const fs::path& serverDir, Server& server)
{
    server.set_mount_point("/ads", serverDir / "ads");
    // The pattern takes one path segment of any text, even an empty one, but no further slash.
    server.Get("/v1/ads_request/[^/]*/android", [](const Request& request, Response& response) {
        response.set_content(fmt::format(houseAd, ownUrl(request)), json);
    });
    server.Get("/v1/ads_view/1/[^/]*/android", acknowledge);
    server.Get("/v1/ads_click/1/[^/]*/android",
               [](const Request&, Response& response) { response.set_redirect(houseAdPage); });
}

void serveNativeAds(const fs::path& serverDir, Server& server)
{
    // Every minute the app holds up a frame to ask this server. A connection left open spares it the handshake.
    server.set_keep_alive_max_count(std::numeric_limits<std::size_t>::max());
    // A request each minute falls within these 90 seconds, so the connection is still open when
    // the next one comes. The count set above replaces the limit of one that the listener starts
    // with.
    server.set_keep_alive_timeout(90);
    server.set_mount_point("/ads", serverDir / "ads");
    server.Get("/ad", [](const Request& request, Response& response) {
        response.set_content(fmt::format(nativeAd, ownUrl(request)), json);
    });
    server.Get("/impression", acknowledge);
}

void serveGeolocation(Server& server)
{
    server.Get("/json/", [](const Request&, Response& response) { response.set_content(location, json); });
}

} // namespace

// Members are made in the order the class declares them, whatever the order here, so the
// certificate and the password must stay declared ahead of the servers that use them. Each server
// starts as it is made, and if a later one throws, those already running are destroyed. bind_front
// stores copies of the folder and the password, and leaves the server as the last parameter to be
// filled in.
LocalServices::LocalServices(const fs::path& serverDir)
    : caFile_(fileInMemory(certificate_.pem())), password_(randomPassword()),
      catalogue_(certificate_, std::bind_front(serveCatalogue, serverDir, password_)),
      houseAds_(certificate_, std::bind_front(serveHouseAds, serverDir)),
      nativeAds_(certificate_, std::bind_front(serveNativeAds, serverDir)), geolocation_(certificate_, serveGeolocation)
{
}

void LocalServices::applyTo(Settings& settings) const
{
    settings.catalogue = {catalogue_.url(), catalogueUser, password_};
    settings.houseAds.url = houseAds_.url();
    settings.nativeAds.url = nativeAds_.url();
    settings.geolocation.url = geolocation_.url();
    // The path, such as /proc/self/fd/7, works only within this process and while `caFile_` is
    // open. Opening it gives a new read position at the start, though the writing left the
    // stream's own at the end.
    settings.caFile = fmt::format("/proc/self/fd/{}", fileno(caFile_.get()));
}

} // namespace sonarin::desktop
