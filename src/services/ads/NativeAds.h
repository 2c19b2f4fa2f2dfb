#pragma once

#include "engine/net/Downloader.h"

namespace sonarin {

class Node;
class Sprite;
struct NativeAdItem;

/// The client of the native-ad network. It keeps one ad fresh, and answers with the offline ad while it has none.
///
///     waiting --tick--> requesting the answer --> requesting the icon --> online --tick--> requesting the answer
///
/// Any failure leads back to waiting. Each outcome, good or bad, restarts the count of ticks.
class NativeAds {
public:
    NativeAds() = delete;

    /// Starts the one-second tick, and blocks while it fetches a first answer.
    static void initWithAdspotID(const std::string& adspotID);
    static void setOfflineData(std::string title, std::string text, std::string package, std::string iconPath);

    /// No online ad is ready.
    static bool isOfflineMode() { return _offlineMode; }

    // The first of these to answer with an online ad reports its view.

    /// An icon that is gone or is no picture takes the client offline.
    static std::unique_ptr<Sprite> getAdvertiserIcon();
    static std::string getAdvertiserName();
    static std::string getTitle();

    /// Opens the ad that was last shown, even if another has arrived since.
    static void TextAdsClickCallback(Node* sender);

private:
    static void setRefreshRate(int ticks) { _refreshTime = ticks + 1; }
    static void adsScheduler(const std::function<void()>& function, int milliseconds);
    static void timer();
    static void reset();
    /// A launch after an earlier one in the same process, as the Java side may make, finds nothing of that run's: no
    /// request under way, no ticks counted, no answer.
    static void startAfresh();

    static void downloadAds();
    static void onAdJsonDownloaded();
    static void onAdJsonFailed() { downloadParseFailed(); }
    static void downloadParseSuccess(const NativeAdItem& ad);
    static void downloadParseFailed();
    static void setParsed(const NativeAdItem& ad);
    /// Blocks. The text stands in for the next answer, should that be too short.
    static void fetchAhead();

    static void downloadIcon();
    static void onAdIconDownloaded();
    static void onAdIconFailed() { startWaiting(); }
    static void startWaiting();

    static void downloadLocation();
    static void onLocationDownloaded();

    /// Notes that a panel is showing the client's ad; true when that is the online one.
    static bool show();
    static void registerImpression();
    static std::string getUrl() { return _parsedUrl; }

    static inline std::string _nativeURL;
    static inline std::string _jsonData;
    static inline std::optional<Downloader> _downloader;
    static inline std::optional<Downloader> _locationDownloader; ///< Its own, so that neither cancels the other.

    static inline int _timer = 0; ///< Ticks since the last outcome.
    static inline bool _timerEnabled = true;
    static inline int _refreshTime = 0;
    static inline bool _nativeLoaded = false; ///< An answer has been downloaded in this run, whatever it said.
    static inline bool _onProgress = false;
    static inline bool _offlineMode = true;
    static inline bool _hasRegistered = false; ///< The view of this ad has been reported.
    static inline bool _isShowingOnlineAds = false;
    static inline int _refreshCounter = 2; ///< The number of the newest icon file.

    static inline std::string _parsedIconUrl;
    static inline std::string _parsedImpUrl;
    static inline std::string _parsedUrl;
    static inline std::string _parsedTitle;
    static inline std::string _parsedAdvertiserName;
    static inline std::string _activeURL; ///< The click address of the ad that was last shown.
    static inline std::string _location;

    static inline std::string _offlineTitle;
    static inline std::string _offlineText;
    static inline std::string _offlinePackage;
    static inline std::string _offlineIconPath;
};

} // namespace sonarin
