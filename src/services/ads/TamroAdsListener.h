#pragma once

namespace sonarin {

/// Receives the ad networks' notices.
class TamroAdsListener {
public:
    TamroAdsListener() = delete;

    /// The app carries on as it is while an interstitial comes and goes.
    static void onInterstitialShown() {}
    static void onInterstitialDismissed() {}

    /// A banner that arrives, or fails, after the scene has hidden it is hidden again.
    static void onBannerLoaded();
    static void onBannerFailedToLoad();

private:
    static void hideUnwantedBanner();
};

} // namespace sonarin
