package com.sonarin;

/** Makes the library call into Java. */
final class Probe {
    static native String fetch(String url);
    static native boolean isTablet();
    static native void passAwkwardValues();
    static native void openLeaderboard();
    static native String takeErrorsAndMessages();
}
