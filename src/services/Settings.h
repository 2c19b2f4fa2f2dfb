#pragma once

#include <array>
#include <filesystem>
#include <string>

namespace sonarin {

/// The addresses, credentials and identifiers that differ from one publisher to the next; see docs/settings.md.
/// A web service without a `url` is unreachable. Paths are appended to each `url`.
struct Settings {
    struct Catalogue {
        std::string url;
        std::string user;
        std::string password;
    };
    struct Service {
        std::string url;
    };
    struct NativeAdNetwork {
        std::string url;
        std::string spot = "sonarin0001";
    };
    struct OfflineAd {
        std::string package = "com.example.tovanimusik";
    };
    struct Store {
        std::string url = "https://store.example.com/details?id="; ///< A package identifier follows it.
        std::string package = "com.example.sonarin";               ///< This app, where Android does not say.
    };
    /// The buttons of the information page.
    struct Links {
        std::string privacy = "https://www.example.com/privacypolicies.html";
        std::string youtube = "https://video.example.com/tamrolab";
        std::string maker = "https://www.example.com";
        std::string facebook = "https://social.example.com/rivar";
    };
    /// The maker's own pages.
    struct Social {
        std::string facebook = "https://social.example.com/tamrolab";
        std::string instagram = "https://photos.example.com/tamrolab";
        std::string twitter = "https://news.example.com/tamrolab";
        std::string googlePlus = "https://circles.example.com/tamrolab";
    };
    /// The package identifiers of the other-apps page, in tile order.
    using OtherApps = std::array<std::string, 16>;

    static OtherApps exampleApps();

    Catalogue catalogue;
    Service houseAds;
    NativeAdNetwork nativeAds;
    Service geolocation;
    std::string caFile; ///< A certificate to trust.
    OfflineAd offlineAd;
    Store store;
    Links links;
    Social social;
    OtherApps otherApps = exampleApps();
};

/// The settings in force: the defaults, until whatever starts the app assigns others.
Settings& settings();

/// Reads a JSON file over the defaults. A fault throws `std::runtime_error` with one line that names the key.
Settings readSettings(const std::filesystem::path& file);

} // namespace sonarin
