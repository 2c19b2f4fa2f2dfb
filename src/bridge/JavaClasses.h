/*
 * Names the Java classes that calls go to, with slashes between the packages, as JNI's FindClass
 * wants them. Nothing checks a path at build time: a wrong one shows only on a call, as a logged
 * error and a zero result.
 */
#pragma once

/// The class paths of the Java side's wrappers.
namespace sonarin::java {

inline constexpr const char* creativeWrapper = "com/tamrolab/wrapper/CreativeWrapper";
inline constexpr const char* creativePlayGames = "com/tamrolab/wrapper/CreativePlayGames";
inline constexpr const char* appActivity = "com/tamrolab/wrapper/AppActivity";

// The ad and analytics wrappers are in the package library, the others in wrapper, and the
// exported names of the native callbacks repeat both.
inline constexpr const char* adMobBanner = "com/tamrolab/library/AdMobBannerWrapper";
inline constexpr const char* adMobInterstitial = "com/tamrolab/library/AdMobInterstitialAdsWrapper";
inline constexpr const char* vmaxBanner = "com/tamrolab/library/VmaxBannerWrapperNoAPI";
inline constexpr const char* vmaxInterstitial = "com/tamrolab/library/VmaxInterstitialWrapper";
inline constexpr const char* kidozBanner = "com/tamrolab/library/KidozBannerWrapper";
inline constexpr const char* kidozInterstitial = "com/tamrolab/library/KidozInterstitialAdsWrapper";
inline constexpr const char* inmobiBanner = "com/tamrolab/library/InmobiBannerAdsWrapper";
inline constexpr const char* inmobiInterstitial = "com/tamrolab/library/InmobiInterstitialAdsWrapper";
inline constexpr const char* chartboost = "com/tamrolab/library/ChartboostWrapper";

inline constexpr const char* firebase = "com/tamrolab/library/FirebaseWrapper";
inline constexpr const char* googleAnalytics = "com/tamrolab/library/GoogleAnalyticsWrapper";

} // namespace sonarin::java
