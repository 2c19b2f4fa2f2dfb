/*
 * Turns each C function into one call of a static Java method, by way of java::call, which derives
 * the JNI signature from the argument and result types. Changing a parameter's type here therefore
 * changes which Java method is looked up. Numbers and flags come back by value, and texts through
 * one shared buffer. When a method is missing or throws, the caller gets false, 0 or an empty
 * text, with only a logged error to tell.
 */
#include "bridge/Bridge.h"

#include "bridge/Java.h"
#include "bridge/JavaClasses.h"

namespace sonarin::bridge {
namespace {

// Lets a null pointer through as an empty text, as a std::string must not be built from one.
std::string orEmpty(const char* text)
{
    return text ? text : "";
}

/// C cannot take ownership of a std::string, so the latest text result is kept here.
const char* keep(std::string text)
{
    // One buffer for every function here that returns a text, without a lock. After getUUID and
    // then getCountry, the first pointer no longer holds the UUID and may dangle, so a caller
    // copies a text before asking for the next.
    static std::string latest;
    latest = std::move(text);
    return latest.c_str();
}

} // namespace

using java::call;

const char* getStringFromURL(const char* url)
{
    // The URL may itself be a text that this bridge returned: orEmpty copies it before keep
    // overwrites the buffer.
    return keep(call<std::string>(java::creativeWrapper, "getStringFromURL", orEmpty(url)));
}

const char* getPackageName()
{
    return keep(call<std::string>(java::creativeWrapper, "getPackageName"));
}

bool isInternetAvailable()
{
    // The Java method goes by another name. A false may also mean that the call failed.
    return call<bool>(java::creativeWrapper, "hasInternetAccess");
}

const char* getUUID()
{
    return keep(call<std::string>(java::creativeWrapper, "getUUID"));
}

bool isAppInstalled(const char* package)
{
    return call<bool>(java::creativeWrapper, "isAppInstalled", orEmpty(package));
}

float getAvailableMemory()
{
    return call<float>(java::creativeWrapper, "getAvailableMemory");
}

int getVersionSDK()
{
    return call<int>(java::creativeWrapper, "getVersionSDK");
}

int getDeviceCapabilityCode()
{
    return call<int>(java::creativeWrapper, "getDeviceCapabilityCode");
}

const char* getCountry()
{
    return keep(call<std::string>(java::creativeWrapper, "getCountry"));
}

bool isTablet()
{
    return call<bool>(java::creativeWrapper, "isTablet");
}

void displayToast(const char* text, int duration)
{
    call(java::creativeWrapper, "showToast", orEmpty(text), duration);
}

void showLoadingDialog()
{
    call(java::creativeWrapper, "showLoadingDialog");
}

void hideLoadingDialog()
{
    call(java::creativeWrapper, "hideLoadingDialog");
}

void showDialogUpdate(bool forced)
{
    call(java::creativeWrapper, "showDialogUpdate", forced);
}

void showRate()
{
    call(java::creativeWrapper, "showRate");
}

void openOtherApps(const char* package)
{
    // The Java name is in the singular.
    call(java::creativeWrapper, "openOtherApp", orEmpty(package));
}

void showMore()
{
    call(java::creativeWrapper, "showMore");
}

void showMail()
{
    call(java::creativeWrapper, "showMail");
}

void exitApp()
{
    call(java::creativeWrapper, "exitApp");
}

void copyScreenshot(const char* source, const char* target)
{
    call(java::creativeWrapper, "copyScreenshot", orEmpty(source), orEmpty(target));
}

int GPGGetScore(const char* leaderboard)
{
    // A 0 may be the score that Java gave or the sign of a failed call.
    return call<int>(java::creativePlayGames, "getScore", orEmpty(leaderboard));
}

void GPGSubmitScore(const char* leaderboard, int score)
{
    call(java::creativePlayGames, "submitScore", orEmpty(leaderboard), score);
}

bool GPGIsScoreLoaded()
{
    return call<bool>(java::creativePlayGames, "isScoreLoaded");
}

const char* GPGGetPlayerName()
{
    return keep(call<std::string>(java::creativePlayGames, "getPlayerName"));
}

bool isGPGSignedIn()
{
    return call<bool>(java::creativePlayGames, "isSignedIn");
}

void GPGOpenLeaderboard(const char* leaderboard)
{
    call(java::creativePlayGames, "openLeaderboard", orEmpty(leaderboard));
}

void shareFB(const char* text)
{
    call(java::appActivity, "shareFB", orEmpty(text));
}

void loginFB()
{
    call(java::appActivity, "loginFB");
}

void updateNotification(int id, const char* text, int delaySeconds)
{
    // The order of the arguments is part of the signature, here "(ILjava/lang/String;I)V".
    call(java::appActivity, "updateNotification", id, orEmpty(text), delaySeconds);
}

void clearAllNotification()
{
    call(java::appActivity, "clearAllNotification");
}

// The banner functions without a suffix go to InMobi's wrapper.
void showBanner()
{
    call(java::inmobiBanner, "showBanner");
}

void hideBanner()
{
    call(java::inmobiBanner, "hideBanner");
}

bool isBannerLoaded()
{
    return call<bool>(java::inmobiBanner, "isBannerLoaded");
}

void changeBannerToBottom()
{
    call(java::inmobiBanner, "changeBannerToBottom");
}

void changeBannerToTop()
{
    call(java::inmobiBanner, "changeBannerToTop");
}

void showBannerAdmob()
{
    // The same Java method name as in showBanner; only the class path sends it to AdMob.
    call(java::adMobBanner, "showBanner");
}

void hideBannerAdmob()
{
    call(java::adMobBanner, "hideBanner");
}

void showInterstitial()
{
    call(java::inmobiInterstitial, "showInterstitial");
}

void showInterstitialID()
{
    call(java::inmobiInterstitial, "showInterstitialID");
}

void showInterstitialEN()
{
    call(java::inmobiInterstitial, "showInterstitialEN");
}

bool isTriggeredAdsReady()
{
    return call<bool>(java::inmobiInterstitial, "isTriggeredAdsReady");
}

void showTriggeredAds()
{
    call(java::inmobiInterstitial, "showTriggeredAds");
}

void showCloseAds()
{
    call(java::inmobiInterstitial, "showCloseAds");
}

void showCloseAdsMust()
{
    call(java::inmobiInterstitial, "showCloseAdsMust");
}

// This and the two video functions go to Chartboost, unlike the interstitials above.
void showCrossPromotion()
{
    call(java::chartboost, "showCrossPromotion");
}

void showInterstitialVideo()
{
    call(java::chartboost, "showInterstitialVideo");
}

bool isInterstitialVideoAvailable()
{
    return call<bool>(java::chartboost, "isInterstitialVideoAvailable");
}

void showInterstitialAdmob(bool flag)
{
    call(java::adMobInterstitial, "showInterstitialAds", flag);
}

// The functions ending in GA report to Google Analytics, and the three without it below to
// Firebase.
void logScreenGA(const char* name)
{
    call(java::googleAnalytics, "logScreen", orEmpty(name));
}

void logEventGA(const char* category, const char* action, const char* label)
{
    call(java::googleAnalytics, "logEvent", orEmpty(category), orEmpty(action), orEmpty(label));
}

void logScreen(const char* name)
{
    call(java::firebase, "logScreen", orEmpty(name));
}

void logEvent(const char* name)
{
    // The names cross here: this one reaches Java's logCustom, while Java's logEvent on the same
    // class is reached by logAction and takes a name and a value.
    call(java::firebase, "logCustom", orEmpty(name));
}

void logAction(const char* name, const char* value)
{
    call(java::firebase, "logEvent", orEmpty(name), orEmpty(value));
}

} // namespace sonarin::bridge
