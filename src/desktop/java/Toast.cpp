/*
 * Builds a notice as a named card on the overlay and leaves its removal to the actions that run on
 * it, so the caller keeps nothing.
 */
#include "desktop/java/Toast.h"

#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Card.h"
#include "engine/scene/Label.h"
#include "engine/scene/SceneManager.h"
#include "services/GlobalVar.h"

namespace sonarin::desktop {
namespace {

/// As wide as its text, unless that has to be broken into lines.
std::unique_ptr<Label> toastLabel(const std::string& text)
{
    constexpr double maxWidth = 800;
    Label::Style style{Engine::systemFont, 26, Card::paper};
    // This first label only measures the unbroken text. A width is set just for long texts, as the
    // card takes its size from the label.
    if (Label(text, style).textSize().width > maxWidth)
        style.box.width = maxWidth;
    return std::make_unique<Label>(text, style);
}

} // namespace

void showToast(const std::string& text, int duration)
{
    constexpr const char* name = "TOAST";
    Scene& overlay = sceneManager().overlay();
    if (Node* earlier = overlay.childByName(name))
        earlier->removeFromParent();

    auto label = toastLabel(text);
    const Size size{label->textSize().width + 64, label->textSize().height + 32};
    Card* toast = overlay.addChild(std::make_unique<Card>(size, Card::ink, 32));
    GlobalVar::addChildFromParent(std::move(label), toast);
    toast->setName(name);
    // Half the height is added so that a taller notice sits higher: 62 tall gives 71, and 92 tall
    // gives 86.
    toast->setPosition(GlobalVar::at({512, 40 + size.height / 2}));
    toast->setOpacity(0);
    // In all 2.5 seconds when `duration` is 0, and otherwise 4.
    toast->run(sequence(fadeIn(0.2), delay(duration == 0 ? 2 : 3.5), fadeOut(0.3), removeSelf()));
}

} // namespace sonarin::desktop
