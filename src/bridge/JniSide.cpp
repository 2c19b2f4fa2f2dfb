// The Java side as a JVM provides it. It takes its place when a JVM loads the library.

#include "bridge/Java.h"
#include "bridge/JniText.h"
#include "engine/base/Log.h"

#include <jni.h>

namespace sonarin::java {
namespace {

constexpr jint jniVersion = JNI_VERSION_1_6;

/// A static method that has been looked up, with its arguments. `std::visit` it with the result's zero to call it.
struct BoundMethod {
    JNIEnv& env;
    jclass owner;
    jmethodID id;
    const jvalue* arguments;

    Value operator()(std::monostate none) const
    {
        env.CallStaticVoidMethodA(owner, id, arguments);
        return none;
    }
    // A jboolean is a byte-sized integer, so the comparison turns it into the bool that Value
    // tells apart from an int.
    Value operator()(bool) const { return env.CallStaticBooleanMethodA(owner, id, arguments) == JNI_TRUE; }
    Value operator()(int) const { return env.CallStaticIntMethodA(owner, id, arguments); }
    Value operator()(float) const { return env.CallStaticFloatMethodA(owner, id, arguments); }
    Value operator()(const std::string& empty) const
    {
        jobject text = env.CallStaticObjectMethodA(owner, id, arguments);
        // With an exception pending, toUtf8 must not go on to make JNI calls.
        return env.ExceptionCheck() ? empty : toUtf8(env, static_cast<jstring>(text));
    }
};

/// Turns an argument into its JNI form.
struct ToJni {
    JNIEnv& env;

    jvalue operator()(std::monostate) const { return {}; }
    jvalue operator()(bool flag) const { return {.z = flag}; }
    jvalue operator()(int number) const { return {.i = number}; }
    jvalue operator()(float number) const { return {.f = number}; }
    // Null when it fails, with the exception left pending for the check before the call.
    jvalue operator()(const std::string& text) const { return {.l = toJavaString(env, text)}; }
};

std::optional<Value> lookUpAndCall(JNIEnv& env, const Call& call)
{
    jclass owner = env.FindClass(call.classPath.c_str());
    // A failed lookup leaves its exception pending, and JniSide::invoke clears it. The empty
    // result makes java::invoke log the missing method.
    jmethodID id = owner ? env.GetStaticMethodID(owner, call.method.c_str(), call.signature().c_str()) : nullptr;
    if (!id)
        return std::nullopt;

    std::vector<jvalue> arguments;
    arguments.reserve(call.arguments.size());
    for (const Value& argument : call.arguments)
        arguments.push_back(std::visit(ToJni{env}, argument));
    if (!env.ExceptionCheck()) {
        Value result = std::visit(BoundMethod{env, owner, id, arguments.data()}, call.zero);
        if (!env.ExceptionCheck())
            return result;
    }
    // The method exists, so the zero is returned rather than nothing, lest java::invoke also
    // report it as missing.
    log::error("The Java method {}.{}{} threw an exception", call.classPath, call.method, call.signature());
    env.ExceptionDescribe();
    return call.zero;
}

class JniSide final : public Side {
public:
    explicit JniSide(JavaVM& vm) : vm_(vm) {}

    std::optional<Value> invoke(const Call& call) override
    {
        JNIEnv* env = nullptr;
        // Fails on a thread that is not attached to the VM, and then counts as a missing method.
        if (vm_.GetEnv(reinterpret_cast<void**>(&env), jniVersion) != JNI_OK)
            return std::nullopt;

        std::optional<Value> result;
        // The frame drops the local references of the call, which would otherwise pile up until
        // control returns to Java. The result is plain C++ data by then.
        if (env->PushLocalFrame(localReferencesPerCall) == JNI_OK) {
            result = lookUpAndCall(*env, call);
            env->PopLocalFrame(nullptr);
        }
        env->ExceptionClear(); // One left pending would crash the next JNI call.
        return result;
    }

private:
    // logEventGA, with three texts, takes 1 for the class and 4 for each text in toJavaString, 13
    // in all.
    static constexpr jint localReferencesPerCall = 32;

    JavaVM& vm_;
};

} // namespace

// The VM calls this while it loads the library, and rejects the library if it does not support the
// version returned.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/)
{
    setSide(std::make_unique<JniSide>(*vm));
    return jniVersion;
}

} // namespace sonarin::java
