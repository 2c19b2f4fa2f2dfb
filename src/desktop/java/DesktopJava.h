#pragma once

#include "bridge/Java.h"

namespace sonarin::desktop {

/// Does on a desktop what the Java side does on Android. Ad networks and analytics are only logged.
class DesktopJava final : public java::Side {
public:
    /// Becomes the app's Java side, and tells it that the assets are ready. The engine must have started.
    static void install();

    /// Sends the app the notice of a pause or a resume.
    static void onLifecycle(bool foreground);

    std::optional<java::Value> invoke(const java::Call& call) override;
};

} // namespace sonarin::desktop
