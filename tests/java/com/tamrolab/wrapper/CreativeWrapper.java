package com.tamrolab.wrapper;

import com.sonarin.Calls;

/** It lacks isTablet on purpose. */
public final class CreativeWrapper {
    public static native void onAppPaused();
    public static native void onAppResumed();
    public static native void onCopyFileToSDSuccess(String path);

    static String getPackageName() { return "com.example.sonarin"; }
    static int getVersionSDK() { return 34; }
    static float getAvailableMemory() { return 1.5f; }
    static boolean isAppInstalled(String name) { return true; }
    static void showToast(String text, int duration) { Calls.add("toast \"" + text + "\" " + duration); }
    static void showDialogUpdate(boolean forced) { Calls.add("update " + forced); }

    static String getStringFromURL(String url) {
        if (url.equals("throw"))
            throw new IllegalArgumentException("thrown on purpose");
        return url.startsWith("echo ") ? url : null;
    }
}
