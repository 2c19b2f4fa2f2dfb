// The native methods of com.sonarin.Probe, by which the Java test calls bridge functions and reads the journal.

#include "bridge/Bridge.h"
#include "bridge/JniText.h"
#include "engine/base/Journal.h"

#include <jni.h>

using namespace sonarin;

extern "C" {

JNIEXPORT jstring Java_com_sonarin_Probe_fetch(JNIEnv* env, jclass, jstring url)
{
    const std::string address = java::toUtf8(*env, url);
    return java::toJavaString(*env, bridge::getStringFromURL(address.c_str()));
}

JNIEXPORT jboolean Java_com_sonarin_Probe_isTablet(JNIEnv*, jclass)
{
    return bridge::isTablet();
}

JNIEXPORT void Java_com_sonarin_Probe_passAwkwardValues(JNIEnv*, jclass)
{
    // These four bytes are one character beyond U+FFFF, which takes a surrogate pair in Java's
    // UTF-16.
    bridge::displayToast("Lagu \xF0\x9F\x8E\xB5", 1000);
    // The byte 0xFF occurs nowhere in valid UTF-8, so this text cannot be decoded as it stands.
    bridge::displayToast("Lagu \xFF!", bridge::getVersionSDK());
    // The doubling comes before the cast, so a half would survive it: 1.5 would arrive as 3.
    bridge::displayToast(nullptr, static_cast<int>(bridge::getAvailableMemory() * 2));
    bridge::showDialogUpdate(bridge::isAppInstalled("com.example.game1"));
}

JNIEXPORT void Java_com_sonarin_Probe_openLeaderboard(JNIEnv*, jclass)
{
    bridge::GPGOpenLeaderboard("songs");
}

JNIEXPORT jstring Java_com_sonarin_Probe_takeErrorsAndMessages(JNIEnv* env, jclass)
{
    std::string lines;
    // Entries of the other kinds that take() hands over are dropped here, not put back.
    for (const journal::Entry& entry : journal::take())
        if (entry.kind == journal::Kind::error || entry.kind == journal::Kind::message)
            lines += entry.text + '\n';
    return java::toJavaString(*env, lines);
}

} // extern "C"
