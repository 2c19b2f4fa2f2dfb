/*
 * Lays out a dimmed layer with a rimmed card, two texts and one or two buttons. The `forced` flag
 * decides both which buttons the constructor adds and whether the back key works, so the two
 * places must agree.
 */
#include "desktop/java/UpdateDialog.h"

#include "engine/Engine.h"
#include "engine/scene/Card.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItem.h"
#include "services/GlobalVar.h"

namespace sonarin::desktop {
namespace {

constexpr Color pressedTint{200, 200, 200};

void addText(Node* parent, const std::string& text, double size, Color color, Vec2 offset = {})
{
    // The box follows the parent: 592 wide on the card of 632, and 200 on a button of 240.
    const Label::Style style{Engine::systemFont, size, color, {parent->contentSize().width - 40, 90}};
    GlobalVar::addChildFromParent(std::make_unique<Label>(text, style), parent, offset);
}

void addButton(Node* card, const std::string& caption, Color color, double x, MenuItem::Callback callback)
{
    const auto face = [](Color fill) { return std::make_unique<Card>(Size{240, 90}, fill, 45); };
    auto button = std::make_unique<MenuItem>(face(color), face(color * pressedTint), std::move(callback));
    // The caption is added before the button is moved into the card, after which `button` is
    // empty.
    addText(button.get(), caption, 34, Color::white);
    GlobalVar::addChildFromParent(std::move(button), card, {x, -105});
}

} // namespace

UpdateDialog::UpdateDialog(bool forced, const std::function<void()>& onUpdate)
    : ColorLayer({0, 0, 0, 160}), forced_(forced)
{
    Node* rim = GlobalVar::addChildFromParent(std::make_unique<Card>(Size{640, 370}, Card::ink), this);
    Node* card = GlobalVar::addChildFromParent(std::make_unique<Card>(Size{632, 362}, Card::paper, 20), rim);
    addText(card, "Ada Versi Baru!", 42, Card::accent, {0, 120});
    addText(card,
            forced ? "Sonarin harus diperbarui dulu\nsebelum bisa dipakai lagi."
                   : "Sonarin yang lebih baru sudah tersedia.\nPerbarui sekarang?",
            26, Card::ink, {0, 25});

    // The callbacks hold a copy of `onUpdate`, because the reference need not outlive the
    // constructor.
    if (forced) {
        addButton(card, "Perbarui", Card::accent, 0, [onUpdate](Node*) { onUpdate(); });
        return;
    }
    // At 240 wide, buttons centred on -140 and 140 leave a gap of 40.
    addButton(card, "Nanti", Card::ink, -140, [this](Node*) { removeFromParent(); });
    addButton(card, "Perbarui", Card::accent, 140, [this, onUpdate](Node*) {
        // The update goes first, since removal may destroy this layer together with the callback
        // that is running.
        onUpdate();
        removeFromParent();
    });
}

void UpdateDialog::onKeyPressed(Key key)
{
    if (key == Key::back && !forced_)
        removeFromParent();
}

} // namespace sonarin::desktop
