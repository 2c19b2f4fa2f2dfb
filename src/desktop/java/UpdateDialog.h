#pragma once

#include "engine/scene/ColorLayer.h"

namespace sonarin::desktop {

/// Offers a newer version of the app. Nothing behind it can be touched.
class UpdateDialog : public ColorLayer {
public:
    /// A forced dialog has no button to put it off, and stays when its update button is touched.
    UpdateDialog(bool forced, const std::function<void()>& onUpdate);

protected:
    bool onTouchBegan(Vec2 /*point*/) override { return true; }
};

} // namespace sonarin::desktop
