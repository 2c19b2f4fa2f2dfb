package com.sonarin;

/** Starts the app and gives it time. Everything happens on the calling thread. */
final class Host {
    /** The settings file may be null. Throws IllegalStateException when the app cannot start. */
    static native void start(String assets, String data, String settings, int width, int height, boolean headless);

    /** Lets that much time pass and draws a frame. False once the app has ended. */
    static native boolean step(double seconds);

    static native void stop();
}
