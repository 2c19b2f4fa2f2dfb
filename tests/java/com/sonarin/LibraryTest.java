package com.sonarin;

import com.tamrolab.wrapper.CreativeWrapper;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.List;

/** Usage: LibraryTest LIBRARY PROBE ASSETS DATA. The steps share one run of the app, so their order matters. */
final class LibraryTest {
    private static final String WRAPPER = "com/tamrolab/wrapper/CreativeWrapper";

    public static void main(String[] arguments) throws ReflectiveOperationException {
        System.load(arguments[0]);
        System.load(arguments[1]);

        aFailedStartIsAJavaException(arguments[2], arguments[3]);
        Host.start(arguments[2], arguments[3], null, 1366, 768, true);
        theSplashesReportThemselvesAndWaitWhilePaused();
        adNoticesReachTheLibrary();
        valuesCrossBothWays();
        faultsGiveZeroAndLeaveNothingPending();
        Host.stop();
        expect(Host.step(1), false);
    }

    private static void aFailedStartIsAJavaException(String assets, String data) {
        try {
            Host.start(assets, data, "/missing.json", 1366, 768, true);
            throw new AssertionError("the app started");
        } catch (IllegalStateException error) {
            expect(error.getMessage(), "settings file /missing.json: it cannot be read");
        }
    }

    private static void theSplashesReportThemselvesAndWaitWhilePaused() {
        expect(Calls.take(), List.of("screen SceneSplash", "hideBanner"));

        CreativeWrapper.onAppPaused();
        Host.step(7);
        expect(Calls.take(), List.of());

        CreativeWrapper.onAppResumed();
        expect(Host.step(7), true);
        expect(Calls.take(), List.of("screen SceneSplashRivar", "hideBanner"));
        expect(Probe.takeErrorsAndMessages(), "");
    }

    private static void adNoticesReachTheLibrary() throws ReflectiveOperationException {
        for (String network : List.of("AdMobBanner", "InmobiBannerAds", "KidozBanner"))
            sendEachNotice(network, List.of("hideBanner"));
        for (String network : List.of("AdMobInterstitialAds", "VmaxInterstitial", "Chartboost",
                                      "InmobiInterstitialAds", "KidozInterstitialAds", "AmazonInterstitialAds"))
            sendEachNotice(network, List.of());
    }

    private static void sendEachNotice(String network, List<String> answer) throws ReflectiveOperationException {
        for (Method method : Class.forName("com.tamrolab.library." + network + "Wrapper").getDeclaredMethods()) {
            if (Modifier.isNative(method.getModifiers())) {
                method.setAccessible(true);
                method.invoke(null);
                expect(Calls.take(), answer);
            }
        }
    }

    private static void valuesCrossBothWays() {
        Probe.passAwkwardValues();
        expect(Calls.take(),
               List.of("toast \"Lagu 🎵\" 1000", "toast \"Lagu \uFFFD!\" 34", "toast \"\" 3", "update true"));
        expect(Probe.fetch("echo é🎵"), "echo é🎵");
        expect(Probe.fetch("null"), "");

        CreativeWrapper.onCopyFileToSDSuccess("/sdcard/🎵.png");
        CreativeWrapper.onCopyFileToSDSuccess(null);
        expect(Probe.takeErrorsAndMessages(), "Screenshot Captured: /sdcard/🎵.png\nScreenshot Captured: \n");
    }

    private static void faultsGiveZeroAndLeaveNothingPending() {
        System.err.println("LibraryTest: on purpose, the next calls reach Java methods that are missing or throw; the"
                           + " errors and the exception's trace that follow are the library's answers, as expected.");
        expect(Probe.isTablet(), false);
        expect(Probe.takeErrorsAndMessages(), "Cannot find the Java method " + WRAPPER + ".isTablet()Z\n");

        Probe.openLeaderboard();
        expect(Probe.takeErrorsAndMessages().contains("CreativePlayGames.openLeaderboard"), true);

        expect(Probe.fetch("throw"), "");
        expect(Probe.takeErrorsAndMessages().endsWith("threw an exception\n"), true);
        expect(Probe.fetch("echo again"), "echo again");
    }

    private static void expect(Object actual, Object expected) {
        if (!expected.equals(actual))
            throw new AssertionError("expected <" + expected + "> but got <" + actual + ">");
    }
}
