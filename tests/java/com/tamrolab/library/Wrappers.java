package com.tamrolab.library;

import com.sonarin.Calls;

final class FirebaseWrapper {
    static void logScreen(String name) { Calls.add("screen " + name); }
    static void logEvent(String name, String value) {}
}

final class AdMobBannerWrapper {
    static void hideBanner() { Calls.add("hideBanner"); }

    static native void onBannerLoaded();
    static native void onBannerNotLoaded();
}

final class InmobiBannerAdsWrapper {
    static native void onBannerLoaded();
    static native void onBannerNotLoaded();
}

final class KidozBannerWrapper {
    static native void onBannerLoaded();
    static native void onBannerNotLoaded();
}

final class AdMobInterstitialAdsWrapper {
    static native void onInterstitialShown();
    static native void onInterstitialDismissed();
}

final class VmaxInterstitialWrapper {
    static native void onInterstitialShown();
    static native void onInterstitialDismissed();
}

final class ChartboostWrapper {
    static native void onInterstitialShown();
    static native void onInterstitialDismissed();
}

final class InmobiInterstitialAdsWrapper {
    static native void onInterstitialShown();
    static native void onInterstitialDismissed();
}

final class KidozInterstitialAdsWrapper {
    static native void onInterstitialShown();
    static native void onInterstitialDismissed();
}

final class AmazonInterstitialAdsWrapper {
    static native void onAmazonInterstitialShown();
    static native void onAmazonInterstitialDismissed();
}
