/*
 * Builds the replay and exit panels out of a backdrop, a picture that springs up and a menu of
 * popping buttons. darken puts the tagged backdrop on the caller's layer, and the panel and menu
 * hang below it, so removing the backdrop removes them too. The replay panel adds a title chosen
 * by indexLagu and a countdown whose ticks, like the automatic replay, run as actions of the
 * backdrop. closePanelExit finds its backdrop again by the tag.
 */
#include "services/TamroGUI.h"

#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/storage/Files.h"
#include "services/GlobalVar.h"
#include "services/Packaged.h"
#include "services/TamroAudio.h"
#include "services/TamroRes.h"

#include <array>

namespace sonarin {
namespace {

constexpr int countdownFrom = 5;
// The last tick comes at 5.15 seconds, so the 0 stays up for about 1.25 seconds before the replay
// starts.
constexpr double secondsToAutoReplay = 6.4;
constexpr const char* countdownSound = "sfx/blips";

/// How a song's title picture sits on the replay panel.
struct Title {
    const char* song;
    double scale = 1;
    double height = 120; ///< Above the panel's centre.
};

// The order is the song numbering: number 4 is the fourth entry, SceneLaguB1BerkumpulDiHariRaya.
// Entries that give only a name take scale 1 and height 120.
constexpr std::array<Title, 21> titles{{
    {"SceneLaguA1KuButuhKauDanDia", 0.9},
    {"SceneLaguA2KuPunya5Jari"},
    {"SceneLaguA3LidahDanRasa"},
    {"SceneLaguB1BerkumpulDiHariRaya"},
    {"SceneLaguB2KepadamuMamaPapa", 0.8},
    {"SceneLaguB3RuanganDiRumahku"},
    {"SceneLaguC1AirMengalir"},
    {"SceneLaguC2BungaMelati"},
    {"SceneLaguC3HewanKarnivora"},
    {"SceneLaguD1Handphone"},
    {"SceneLaguD2KendaraanBermacamMacam"},
    {"SceneLaguD3MarilahBerlayar"},
    {"SceneLaguE1AturanYukDipatuhi"},
    {"SceneLaguE2JagoanSejati"},
    {"SceneLaguE3Menabung"},
    {"SceneLaguF1BiriBiriTertinggal", 1, 140},
    {"SceneLaguF2HurufAwalKata", 0.75},
    {"SceneLaguF3SuaraHewan"},
    {"SceneLaguG1EgyptIsFun"},
    {"SceneLaguG2MyFather"},
    {"SceneLaguG3BigBigBig"},
}};

Node* darken(Node& layer, int z, int tag)
{
    Node* backdrop = layer.addChild(std::make_unique<ColorLayer>(Color{0, 0, 0, 0}), z);
    backdrop->setTag(tag);
    backdrop->run(fadeTo(0.25, 200));
    return backdrop;
}

/// The panel appears at `start`, squashed, and springs 300 units up into shape.
Node* raisePanel(Node& backdrop, const std::string& picture, Vec2 start, Vec2 squash, double seconds)
{
    Node* panel = backdrop.addChild(TamroRes::sprite(picture, GlobalVar::at(start)));
    panel->setScale(squash);
    panel->setOpacity(0);
    panel->run(together(fadeIn(seconds), backOut(scaleTo(seconds, 1)), backOut(moveBy(seconds, {0, 300}))));
    return panel;
}

void addTitle(Node* panel, int songNumber)
{
    // Number 0, the initial value of indexLagu, leaves the panel without a title; it would
    // otherwise read before the array.
    if (songNumber < 1 || songNumber > std::ssize(titles))
        return;
    const Title& title = titles[songNumber - 1];
    // The song's name is the first path segment, so the picture comes from the song's own folder
    // when that song is the current scene.
    auto picture = TamroRes::sprite(std::string(title.song) + "/Judul.png");
    picture->setScale(title.scale);
    GlobalVar::addChildFromParent(std::move(picture), panel, {0, title.height});
}

void countdownTick(Label* label, int digit)
{
    TamroAudio::playEffect(countdownSound);
    GlobalVar::setLabelWithValue(label, digit, 1);
}

/// The backdrop keeps the count, so that it falls silent when the song's closing stops the layer's children.
void addCountdown(Node* backdrop, Node* panel)
{
    const Label::Style style{.font = packaged::numberFont, .size = 80, .color = Color::black, .box = {100, 100}};
    Node* timer = GlobalVar::addChildFromParent(TamroRes::sprite("DialogReplay/PanelTimer.png"), panel, {358, -190});
    Label* digits = GlobalVar::addChildFromParent(std::make_unique<Label>(std::to_string(countdownFrom), style), panel,
                                                  {365, -205});
    for (int second = 1; second <= countdownFrom; ++second) {
        // The label's pointer is copied into the call. The label hangs below the backdrop that
        // runs the call, so it lives long enough.
        const auto tick = [=] { countdownTick(digits, countdownFrom - second); };
        timer->run(after(second + 0.1, scaleTo(0.15, 1.2), scaleTo(0.15, 1)));
        digits->run(after(second, scaleTo(0.15, 1.2), scaleTo(0.15, 1)));
        // The digit changes when the label is at its largest: for second 1 it grows from 1.0 to
        // 1.15, then shows 4 while it shrinks. Second 5 shows 0.
        backdrop->run(after(second + 0.15, call(tick)));
    }
}

} // namespace

Node* TamroGUI::popButton(Node& menu, const std::string& stem, MenuItem::Callback callback, Vec2 position, double wait)
{
    Node* button = menu.addChild(TamroRes::button(stem + "1.png", stem + "2.png", std::move(callback), position));
    // Scale 0 keeps the button out of sight during the wait.
    button->setScale(0);
    button->run(after(wait, backOut(scaleTo(0.25, 1))));
    return button;
}

std::vector<std::shared_ptr<void>> TamroGUI::readAheadPanelReplay()
{
    TamroAudio::preloadEffect(countdownSound);
    std::vector<std::shared_ptr<void>> held{Font::load(packaged::numberFont)};
    // Without a slash the path resolves to the packaged folder "gfx/DialogReplay". The result
    // holds its decoded pictures and the font, while the sound is preloaded apart from it.
    for (const std::string& picture : files::list(TamroRes::resolve("DialogReplay")))
        held.push_back(textures::decodeAhead(picture));
    return held;
}

void TamroGUI::showPanelReplay(Node* layer, int z, MenuItem::Callback onHome, const MenuItem::Callback& onReplay)
{
    fromPlay = true;
    Node* backdrop = darken(*layer, z, TAG_PANEL_REPLAY);
    Node* panel = raisePanel(*backdrop, "DialogReplay/PanelReplay.png", {512, 84}, {0.5, 1}, 0.5);
    addTitle(panel, indexLagu);
    addCountdown(backdrop, panel);

    Menu* menu = backdrop->addChild(std::make_unique<Menu>(), z + 1);
    popButton(*menu, "DialogReplay/ButtonHome", std::move(onHome), GlobalVar::at({428, 203}), 0.35);
    Node* replay = popButton(*menu, "DialogReplay/ButtonReplay", onReplay, GlobalVar::at({596, 203}), 0.4);

    // onReplay serves both the button and this call, so it is copied; the copy also outlives the
    // caller's reference. The button is passed as the sender.
    const auto autoReplay = [onReplay, replay] { onReplay(replay); };
    backdrop->run(after(secondsToAutoReplay, call(autoReplay)));
}

void TamroGUI::showPanelExit(Node* layer, int z, MenuItem::Callback onClose, MenuItem::Callback onQuit,
                             MenuItem::Callback onReview)
{
    TamroAudio::playEffect("sfx/touch2");
    Node* backdrop = darken(*layer, z, TAG_PANEL_EXIT);
    raisePanel(*backdrop, "DialogExit/PanelExit.png", {512, 33}, {0.9, 0.8}, 0.35);

    const Vec2 windowCorner{151, 688}; // Keluar keeps to the window's edge, not the layout's.
    Menu* menu = backdrop->addChild(std::make_unique<Menu>(), z + 1);
    popButton(*menu, "DialogExit/ButtonClose", std::move(onClose), GlobalVar::at({895, 535}), 0.35);
    popButton(*menu, "DialogExit/ButtonKeluar", std::move(onQuit), windowCorner, 0.25);
    popButton(*menu, "DialogExit/ButtonReview", std::move(onReview), GlobalVar::at({512, 156}), 0.3);
}

void TamroGUI::closePanelExit(Node* layer, std::function<void()> onDone)
{
    Node* backdrop = layer->childByTag(TAG_PANEL_EXIT);
    if (!backdrop)
        return;
    for (const auto& child : backdrop->children())
        child->run(fadeOut(0.25));
    // onDone runs after the fade but before the removal, so the backdrop is still in the layer at
    // that moment.
    backdrop->run(sequence(fadeOut(0.25), call(std::move(onDone)), removeSelf()));
}

} // namespace sonarin
