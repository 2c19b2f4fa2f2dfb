#pragma once

namespace sonarin {

/// Banners and interstitials, which the ad networks on the Java side show.
class TamroAds {
public:
    enum Service : int { adMob, vmax, kidoz, adMobThenKidoz };

    TamroAds() = delete;

    /// At launch. A launch after an earlier one in the same process, as the Java side may make, finds nothing of that
    /// run's: its first interstitial is skipped as well, and no banner is wanted by a scene of the last run.
    static void startAfresh();

    static void showBanner();
    static void hideBanner();

    /// The first request of a launch shows nothing. What `flag` selects is the network's business.
    static void showInterstitial(bool flag);

    /// The network in use. Any value that is not a `Service` means no ads.
    static inline int _AdServiceID = adMobThenKidoz;

private:
    friend class TamroAdsListener;

    static inline bool _isFirstAd = true;
    static inline bool _allowBanner = true; ///< The running scene wants a banner.
};

} // namespace sonarin
