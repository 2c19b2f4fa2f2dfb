#pragma once

#include "desktop/services/HttpsServer.h"
#include "services/Settings.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace sonarin::desktop {

/// The four web services, on loopback: the song catalogue, the maker's ad server, the native-ad network and
/// geolocation. The certificate and the catalogue's password are new at each start.
class LocalServices {
public:
    /// Serves `Rivar/` and `ads/` of `serverDir`. Throws std::runtime_error when they cannot start.
    explicit LocalServices(const std::filesystem::path& serverDir);

    /// Sets the four addresses, the catalogue's credentials and the certificate to trust.
    void applyTo(Settings& settings) const;

private:
    Certificate certificate_;
    Handle<std::FILE, std::fclose> caFile_;
    std::string password_;
    HttpsServer catalogue_;
    HttpsServer houseAds_;
    HttpsServer nativeAds_;
    HttpsServer geolocation_;
};

} // namespace sonarin::desktop
