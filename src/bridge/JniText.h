#pragma once

#include <jni.h>

#include <string>
#include <string_view>

// JNI's own "UTF" functions speak a modified UTF-8, and an emoji or a broken byte can abort the VM in them.
// These use the VM's real UTF-8 codec.
namespace sonarin::java {

/// A new local reference, with U+FFFD in place of broken bytes. Null when an exception is pending afterwards.
jstring toJavaString(JNIEnv& env, std::string_view utf8);

/// Empty for null, and when an exception is pending afterwards.
std::string toUtf8(JNIEnv& env, jstring text);

} // namespace sonarin::java
