#pragma once

#include "app/SongApp.h"
#include "desktop/java/DesktopJava.h"
#include "support/EngineTest.h"
#include "support/Waiting.h"

namespace sonarin::test {

/// Runs the real app with the desktop's Java side. No web service has an address unless the test sets one.
class AppTest : public EngineTest {
protected:
    /// The first splash is running afterwards; `enter` or `emptyLayer` puts another scene in its place.
    void launchApp()
    {
        options.onLifecycle = desktop::DesktopJava::onLifecycle;
        startEngine();
        desktop::DesktopJava::install();
        engine().launch(createApplication());
    }

    /// Lets time pass, the app's and that of the network. False when the menu does not come.
    [[nodiscard]] static bool reachesMenu()
    {
        return waitUntil([] {
            advance(0.5);
            return sceneName() == "SceneUtamaMenu";
        });
    }
};

} // namespace sonarin::test
