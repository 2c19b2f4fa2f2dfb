// The native methods of the Java side's wrappers. Java calls them on the engine's thread, and each acts at once.

#include "app/CreativeWrapperListener.h"
#include "bridge/JniText.h"
#include "services/ads/TamroAdsListener.h"

#include <jni.h>

/// Exports a native method without arguments, given its name after "Java_com_tamrolab_".
#define NOTICE(method, handler)                                                                                        \
    extern "C" JNIEXPORT void Java_com_tamrolab_##method(JNIEnv*, jclass)                                              \
    {                                                                                                                  \
        handler();                                                                                                     \
    }

namespace sonarin {

// Written out in full because NOTICE makes functions without parameters beyond the environment and
// the class. The VM binds a native method by its exported name, with underscores for the dots, so
// this one serves com.tamrolab.wrapper.CreativeWrapper.onCopyFileToSDSuccess. Renaming the Java
// class or method without renaming this breaks the link, and that shows only when Java makes the
// call.
extern "C" JNIEXPORT void Java_com_tamrolab_wrapper_CreativeWrapper_onCopyFileToSDSuccess(JNIEnv* env, jclass,
                                                                                          jstring path)
{
    // The text is copied out here, as `path` is a local reference that ends when this function
    // returns. The listener gets an empty string for a null path and for one that cannot be
    // converted.
    CreativeWrapperListener::onCopyFileToSDSuccess(java::toUtf8(*env, path));
}

// The first argument follows the Java class and method, the second the C++ handler, and the two
// names may differ: onBannerNotLoaded arrives as onBannerFailedToLoad. This line exports
// Java_com_tamrolab_wrapper_CreativeWrapper_onAppPaused. The wrappers of several ad networks share
// one handler for each event, so the listener is not told which network an event came from.
NOTICE(wrapper_CreativeWrapper_onAppPaused, CreativeWrapperListener::onAppPaused)
NOTICE(wrapper_CreativeWrapper_onAppResumed, CreativeWrapperListener::onAppResumed)

NOTICE(library_AdMobInterstitialAdsWrapper_onInterstitialShown, TamroAdsListener::onInterstitialShown)
NOTICE(library_VmaxInterstitialWrapper_onInterstitialShown, TamroAdsListener::onInterstitialShown)
NOTICE(library_ChartboostWrapper_onInterstitialShown, TamroAdsListener::onInterstitialShown)
NOTICE(library_InmobiInterstitialAdsWrapper_onInterstitialShown, TamroAdsListener::onInterstitialShown)
NOTICE(library_KidozInterstitialAdsWrapper_onInterstitialShown, TamroAdsListener::onInterstitialShown)
NOTICE(library_AmazonInterstitialAdsWrapper_onAmazonInterstitialShown, TamroAdsListener::onInterstitialShown)

NOTICE(library_AdMobInterstitialAdsWrapper_onInterstitialDismissed, TamroAdsListener::onInterstitialDismissed)
NOTICE(library_VmaxInterstitialWrapper_onInterstitialDismissed, TamroAdsListener::onInterstitialDismissed)
NOTICE(library_ChartboostWrapper_onInterstitialDismissed, TamroAdsListener::onInterstitialDismissed)
NOTICE(library_InmobiInterstitialAdsWrapper_onInterstitialDismissed, TamroAdsListener::onInterstitialDismissed)
NOTICE(library_KidozInterstitialAdsWrapper_onInterstitialDismissed, TamroAdsListener::onInterstitialDismissed)
NOTICE(library_AmazonInterstitialAdsWrapper_onAmazonInterstitialDismissed, TamroAdsListener::onInterstitialDismissed)

NOTICE(library_AdMobBannerWrapper_onBannerLoaded, TamroAdsListener::onBannerLoaded)
NOTICE(library_InmobiBannerAdsWrapper_onBannerLoaded, TamroAdsListener::onBannerLoaded)
NOTICE(library_KidozBannerWrapper_onBannerLoaded, TamroAdsListener::onBannerLoaded)

NOTICE(library_AdMobBannerWrapper_onBannerNotLoaded, TamroAdsListener::onBannerFailedToLoad)
NOTICE(library_InmobiBannerAdsWrapper_onBannerNotLoaded, TamroAdsListener::onBannerFailedToLoad)
NOTICE(library_KidozBannerWrapper_onBannerNotLoaded, TamroAdsListener::onBannerFailedToLoad)

} // namespace sonarin
