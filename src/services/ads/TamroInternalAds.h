#pragma once

#include "engine/net/Downloader.h"
#include "services/ads/AdAnswers.h"

#include <array>

namespace sonarin {

class Sprite;

/// The in-house ads: a list of units from the maker's ad server, and a picture for each.
class TamroInternalAds {
public:
    using AdsStruct = HouseAdList::Unit;

    TamroInternalAds() = delete;

    /// Removes what the last run downloaded and asks for the list. After any failure it asks again within 25 s.
    static void init();

    /// Whether the unit's picture has arrived. Each true answer is reported to the server as one view.
    static bool isAdLoaded(int id);
    /// Null when the picture is not usable.
    static std::unique_ptr<Sprite> getAdSprite(int id);
    static std::string getAdTitleID() { return _titleID; }
    static std::string getAdDescriptionID() { return _descriptionID; }

    /// Opens the unit's click address in the browser, if it is clickable.
    static void openAd(int id);

private:
    static constexpr int slotCount = 10;
    using Handler = void (*)(int slot);

    /// A launch after an earlier one in the same process, as the Java side may make, finds nothing of that run's: no
    /// units, no download under way, no failure to retry.
    static void startAfresh();

    static void downloadFailScheduler(const std::function<void()>& function, int milliseconds);
    static void retryDownload();

    /// When every slot is busy, the first one.
    static int getIdleDownloader();
    static void download(const std::string& url, const std::string& path, const net::Limits& limits, Handler onSuccess,
                         Handler onError);

    static void downloadAds();
    static void onAdsJsonDownloaded(int slot);
    static void onAdsJsonFailed(int slot);
    static void parseAds();

    static void downloadImage(int id, const std::string& url);
    static void onAdImageDownloaded(int slot);
    static void onAdImageFailed(int slot);
    static std::string getAdImagePath(int id);

    /// Of the newest entry with that id; 0 when there is none.
    static std::size_t getAdIdxByID(int id);
    static bool isAdClickable(int id);
    static std::string getAdClickURL(int id);
    static void registerImpression(int id);
    static std::string unitUrl(std::string_view action, int id);

    static inline std::vector<AdsStruct> adsVector; ///< Every list that arrives is appended.
    static inline std::array<std::optional<Downloader>, slotCount> _downloader;
    static inline std::array<bool, slotCount> _isDownloading{};
    static inline bool _isFailedDownload = false; ///< Since the last retry.
    static inline std::string _packageName;
    static inline std::string _platform;
    static inline std::string _requestURL;
    static inline std::string _jsonData;
    static inline std::string _titleID;
    static inline std::string _descriptionID;
};

} // namespace sonarin
