#pragma once

#include "engine/Application.h"

namespace sonarin {

/// The app: what happens at launch, in the background and on the way back.
class SongApp : public Application {
public:
    GlAttributes glAttributes() const override;
    bool onLaunched() override;
    void onBackground() override;
    void onForeground() override;
};

/// The start-up hook, which a host calls before the first frame. The library owns the new application object,
/// which replaces any earlier one.
Application& createApplication();

} // namespace sonarin
