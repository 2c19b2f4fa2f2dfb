#pragma once

#include "app/SongApp.h"
#include "desktop/java/DesktopJava.h"
#include "support/EngineTest.h"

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
};

} // namespace sonarin::test
