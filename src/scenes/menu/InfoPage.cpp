/*
 * Builds the menu's information page, with a title, the app's version and four link buttons, and
 * opens a link when its button is tapped. Each button's callback only picks its address from the
 * settings; openLink() does the rest for all of them, and the `frozen` flag keeps it to one link
 * at a time.
 */
#include "engine/Engine.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "scenes/menu/SceneUtamaMenu.h"
#include "services/GlobalVar.h"
#include "services/Packaged.h"
#include "services/Settings.h"
#include "services/TamroAudio.h"
#include "services/TamroGUI.h"
#include "services/TamroRes.h"

namespace sonarin {
namespace {

// The name completes the picture's path, so "Dev" asks for "SceneInfo/ButtonDev".
void addLink(Node& group, const std::string& name, MenuItem::Callback callback, Vec2 position, double wait)
{
    Node* button =
        TamroGUI::popButton(group, "SceneInfo/Button" + name, std::move(callback), GlobalVar::at(position), wait);
    auto badge = std::make_unique<Sprite>(textures::load(packaged::linkBadge));
    GlobalVar::addChildFromParent(std::move(badge), button, {110, 45})->setScale(0.7);
}

} // namespace

void SceneUtamaMenu::buildInfoPage()
{
    Node* title = addChild(TamroRes::sprite("SceneInfo/TitleInfo.png", GlobalVar::at({512, 472})));
    settle(*title, 0.25, elasticOut(0.3, scaleTo(0.5, 1)));

    const Label::Style style{.font = packaged::numberFont, .size = 35, .box = {500, 80}};
    Node* version = addChild(std::make_unique<Label>("versi " + Engine::appVersion(), style));
    version->setPosition(GlobalVar::at({512, 322}));
    settle(*version, 0.3, bounceOut(scaleTo(0.5, 1)));

    Node* links = addChild(std::make_unique<Menu>());
    // The waits rise from Dev at 0.15 through Facebook and Youtube to Privacy at 0.3, so they run
    // around the four places and not down the list.
    addLink(*links, "Privacy", bind(&SceneUtamaMenu::ButtonPrivacyCallback), {325, 222}, 0.3);
    addLink(*links, "Youtube", bind(&SceneUtamaMenu::ButtonYoutubeCallback), {700, 222}, 0.25);
    addLink(*links, "Dev", bind(&SceneUtamaMenu::ButtonDevCallback), {325, 82}, 0.15);
    addLink(*links, "Facebook", bind(&SceneUtamaMenu::ButtonFacebookCallback), {700, 82}, 0.2);

    pageNodes = {links, title, version};
}

void SceneUtamaMenu::openLink(Node* button, const std::string& url)
{
    if (frozen || exitPanelShown)
        return;
    // Set before the animation starts, so that a second tap during it is dropped.
    frozen = true;
    // The link opens after 0.15 + 0.25 = 0.4 seconds, when the button is back at full size. By
    // then this method has returned, which is why the address is captured by value.
    button->run(sequence(scaleTo(0.15, 0.8), backOut(scaleTo(0.25, 1)), call([url] { GlobalVar::jniShowUrl(url); }),
                         call([this] { unfreeze(); })));
    TamroAudio::playEffect("sfx/touch");
}

void SceneUtamaMenu::ButtonPrivacyCallback(Node* sender)
{
    openLink(sender, settings().links.privacy);
}

void SceneUtamaMenu::ButtonYoutubeCallback(Node* sender)
{
    openLink(sender, settings().links.youtube);
}

void SceneUtamaMenu::ButtonDevCallback(Node* sender)
{
    openLink(sender, settings().links.maker);
}

void SceneUtamaMenu::ButtonFacebookCallback(Node* sender)
{
    openLink(sender, settings().links.facebook);
}

} // namespace sonarin
