#pragma once

#include "engine/scene/ColorLayer.h"

namespace sonarin::desktop {

/// Offers a newer version of the app. No touch or key reaches what is behind it.
class UpdateDialog : public ColorLayer {
public:
    /// A button or the back key puts it off, unless it is forced; that stays even when its update button is touched.
    UpdateDialog(bool forced, const std::function<void()>& onUpdate);

protected:
    bool onTouchBegan(Vec2 /*point*/) override { return true; }
    bool isModal() const override { return true; }
    void onKeyPressed(Key key) override;

private:
    bool forced_;
};

} // namespace sonarin::desktop
