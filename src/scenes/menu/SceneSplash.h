#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace sonarin {

class Label;

/// The first scene: the maker's logo and name slide out of a divider, and stripes sweep by to the jingle.
class SceneSplash : public Layer {
public:
    static std::unique_ptr<Scene> scene();

    SceneSplash();

private:
    /// Gives the time at which an eighth stripe would start.
    double addStripes();
    void addLogoAndName();
    void addDivider();
    void addSlogan();
    void addStatusLabel();
    Node* addClippedStrip(double left, double right);

    void playTamroLab();
    void showStatus();
    void finish();

    Label* statusLabel = nullptr;
};

} // namespace sonarin
