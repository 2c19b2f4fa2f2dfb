#pragma once

/// The class paths of the Java side's wrappers.
namespace sonarin::java {

inline constexpr auto creativeWrapper = "com/tamrolab/wrapper/CreativeWrapper";
inline constexpr auto creativePlayGames = "com/tamrolab/wrapper/CreativePlayGames";
inline constexpr auto appActivity = "com/tamrolab/wrapper/AppActivity";

inline constexpr auto adMobBanner = "com/tamrolab/library/AdMobBannerWrapper";
inline constexpr auto adMobInterstitial = "com/tamrolab/library/AdMobInterstitialAdsWrapper";
inline constexpr auto vmaxBanner = "com/tamrolab/library/VmaxBannerWrapperNoAPI";
inline constexpr auto vmaxInterstitial = "com/tamrolab/library/VmaxInterstitialWrapper";
inline constexpr auto kidozBanner = "com/tamrolab/library/KidozBannerWrapper";
inline constexpr auto kidozInterstitial = "com/tamrolab/library/KidozInterstitialAdsWrapper";
inline constexpr auto inmobiBanner = "com/tamrolab/library/InmobiBannerAdsWrapper";
inline constexpr auto inmobiInterstitial = "com/tamrolab/library/InmobiInterstitialAdsWrapper";
inline constexpr auto chartboost = "com/tamrolab/library/ChartboostWrapper";

inline constexpr auto firebase = "com/tamrolab/library/FirebaseWrapper";
inline constexpr auto googleAnalytics = "com/tamrolab/library/GoogleAnalyticsWrapper";

} // namespace sonarin::java
