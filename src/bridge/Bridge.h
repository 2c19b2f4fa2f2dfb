#pragma once

/// The bridge functions: one plain C symbol for each static method of the Java side.
/// A null text counts as empty. A text that is returned is valid until the next one is.
namespace sonarin::bridge {
extern "C" {

// The device and the app
const char* getStringFromURL(const char* url); ///< Blocks until the body has arrived; empty when the fetch fails.
const char* getPackageName();
bool isInternetAvailable();
const char* getUUID();
bool isAppInstalled(const char* package);
float getAvailableMemory(); ///< In megabytes.
int getVersionSDK();
int getDeviceCapabilityCode();
const char* getCountry();
bool isTablet();

// Pages and dialogs
void displayToast(const char* text, int duration);
void showLoadingDialog();
void hideLoadingDialog();
void showDialogUpdate(bool forced);
void showRate();
void openOtherApps(const char* package);
void showMore();
void showMail();
void exitApp();
void copyScreenshot(const char* source, const char* target); ///< The Java side answers with onCopyFileToSDSuccess.

// The games service
int GPGGetScore(const char* leaderboard);
void GPGSubmitScore(const char* leaderboard, int score);
bool GPGIsScoreLoaded();
const char* GPGGetPlayerName();
bool isGPGSignedIn();
void GPGOpenLeaderboard(const char* leaderboard);

// The social network and notifications
void shareFB(const char* text);
void loginFB();
void updateNotification(int id, const char* text, int delaySeconds);
void clearAllNotification();

// Banners
void showBanner();
void hideBanner();
bool isBannerLoaded();
void changeBannerToBottom();
void changeBannerToTop();
void showBannerAdmob();
void hideBannerAdmob();

// Interstitials
void showInterstitial();
void showInterstitialID();
void showInterstitialEN();
bool isTriggeredAdsReady();
void showTriggeredAds();
void showCloseAds();
void showCloseAdsMust();
void showCrossPromotion();
void showInterstitialVideo();
bool isInterstitialVideoAvailable();
void showInterstitialAdmob(bool flag);

// Analytics
void logScreenGA(const char* name);
void logEventGA(const char* category, const char* action, const char* label);
void logScreen(const char* name);
void logEvent(const char* name);
void logAction(const char* name, const char* value);

} // extern "C"
} // namespace sonarin::bridge
