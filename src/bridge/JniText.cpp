/*
 * Carries text across as byte arrays, which Java's String decodes and encodes by the charset's
 * name. Local references are left to the caller's frame to release.
 */
#include "bridge/JniText.h"

namespace sonarin::java {

jstring toJavaString(JNIEnv& env, std::string_view utf8)
{
    const auto length = static_cast<jsize>(utf8.size());
    // An exception may be pending from an earlier argument, and no object may be created then.
    jbyteArray bytes = env.ExceptionCheck() ? nullptr : env.NewByteArray(length);
    jstring charset = bytes ? env.NewStringUTF("UTF-8") : nullptr;
    if (!charset)
        return nullptr;
    env.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(utf8.data()));

    jclass stringClass = env.GetObjectClass(charset);
    // The constructor String(byte[], String).
    jmethodID decode = env.GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
    jobject text = env.NewObject(stringClass, decode, bytes, charset);
    return env.ExceptionCheck() ? nullptr : static_cast<jstring>(text);
}

std::string toUtf8(JNIEnv& env, jstring text)
{
    // Plain ASCII, which modified UTF-8 writes the same way.
    jstring charset = text ? env.NewStringUTF("UTF-8") : nullptr;
    if (!charset)
        return {};
    jmethodID encode = env.GetMethodID(env.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(env.CallObjectMethod(text, encode, charset));
    // There is no array to measure after an exception.
    if (env.ExceptionCheck())
        return {};

    const jsize length = env.GetArrayLength(bytes);
    std::string utf8(length, '\0');
    env.GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(utf8.data()));
    return utf8;
}

} // namespace sonarin::java
