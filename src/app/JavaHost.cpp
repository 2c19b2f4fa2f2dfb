// The native methods of com.sonarin.Host, by which a JVM starts the app and gives it time; see docs/java.md.

#include "app/SongApp.h"
#include "bridge/JniText.h"
#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "services/Settings.h"

#include <jni.h>

#include <stdexcept>

namespace sonarin {
namespace {

// Empty before start and after stop, when step just returns false.
std::optional<Engine> hosted;

/// A C++ exception must not unwind through the JVM, so it goes on as a Java one.
void guarded(JNIEnv& env, const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::exception& error) {
        // Null means that a Java exception is already pending, such as one for lack of memory;
        // that one is left to reach the caller.
        jstring message = java::toJavaString(env, error.what());
        if (!message)
            return;
        jclass type = env.FindClass("java/lang/IllegalStateException");
        jobject exception = env.NewObject(type, env.GetMethodID(type, "<init>", "(Ljava/lang/String;)V"), message);
        if (!env.ExceptionCheck())
            env.Throw(static_cast<jthrowable>(exception));
    }
}

} // namespace

extern "C" JNIEXPORT void Java_com_sonarin_Host_start(JNIEnv* env, jclass, jstring assets, jstring data,
                                                      jstring settingsFile, jint width, jint height, jboolean headless)
{
    guarded(*env, [&] {
        // Read before the engine is made, whose caFile comes from them. A null settingsFile keeps
        // the settings as they stand.
        if (settingsFile)
            settings() = readSettings(java::toUtf8(*env, settingsFile));
        // A second start destroys the engine of the first before it builds its own.
        hosted.emplace(Engine::Options{
            .screen = {static_cast<double>(width), static_cast<double>(height)},
            .assets = java::toUtf8(*env, assets),
            .data = java::toUtf8(*env, data),
            .caFile = settings().caFile,
            .headless = headless == JNI_TRUE,
            .manualClock = true,
        });
        hosted->launch(createApplication());
    });
}

extern "C" JNIEXPORT jboolean Java_com_sonarin_Host_step(JNIEnv* env, jclass, jdouble seconds)
{
    if (!hosted || !hosted->hasWindow())
        return false;
    guarded(*env, [&] {
        hosted->advance(seconds);
        // After onAppPaused, steps still advance the time but draw nothing.
        if (sceneManager().drawing())
            hosted->draw();
    });
    // False once the scenes have ended. If the work above threw, Java gets the exception and not
    // this value.
    return !sceneManager().ended();
}

extern "C" JNIEXPORT void Java_com_sonarin_Host_stop(JNIEnv*, jclass)
{
    hosted.reset();
}

} // namespace sonarin
