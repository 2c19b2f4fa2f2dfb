/*
 * Builds the ad pictures and routes touches on them. The constructor takes the first source that
 * has an ad and names the node after it; the icon and texts are then read through that source's
 * functions. Later, find and touch work from the node's name, so they need no pointer to the panel
 * class.
 */
#include "services/ads/AdPanel.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "services/GlobalVar.h"
#include "services/Packaged.h"
#include "services/ads/NativeAds.h"
#include "services/ads/TamroInternalAds.h"
#include "services/ads/TamroOfflineAds.h"

#include <algorithm>

namespace sonarin {
namespace {

constexpr int houseUnit = 1;

} // namespace

// One ad service, as a row of functions. They are plain pointers, so the lambdas in the table can
// capture nothing.
struct AdPanel::Source {
    std::string_view nodeName;
    bool (*hasAd)();
    std::unique_ptr<Sprite> (*icon)();
    std::string (*name)();
    std::string (*text)();
    void (*open)(Node* sender);
};

/// In order of preference.
const std::array<AdPanel::Source, 3> AdPanel::sources{{
    {
        .nodeName = "NATIVE_ADS",
        .hasAd = [] { return !NativeAds::isOfflineMode(); },
        .icon = NativeAds::getAdvertiserIcon,
        .name = NativeAds::getAdvertiserName,
        .text = NativeAds::getTitle,
        .open = NativeAds::TextAdsClickCallback,
    },
    {
        .nodeName = "INTERNAL_ADS",
        .hasAd = [] { return TamroInternalAds::isAdLoaded(houseUnit); },
        .icon = [] { return TamroInternalAds::getAdSprite(houseUnit); },
        .name = TamroInternalAds::getAdTitleID,
        .text = TamroInternalAds::getAdDescriptionID,
        .open = [](Node*) { TamroInternalAds::openAd(houseUnit); },
    },
    {
        .nodeName = "OFFLINE_ADS",
        .hasAd = [] { return true; },
        .icon = TamroOfflineAds::getIcon,
        .name = TamroOfflineAds::getTitleID,
        .text = TamroOfflineAds::getDescriptionID,
        .open = [](Node*) { TamroOfflineAds::openAd(); },
    },
}};

const AdPanel::Source& AdPanel::chooseSource()
{
    // The result can be dereferenced unchecked because the last source always answers true; a new
    // source belongs before it.
    return *std::ranges::find_if(sources, [](const Source& source) { return source.hasAd(); });
}

// The choice is made once: the panel keeps its source even if a preferred one becomes ready later.
AdPanel::AdPanel(const std::string& picture) : Sprite(textures::load(picture)), source_(chooseSource())
{
    setName(std::string(source_.nodeName));
}

std::unique_ptr<AdPanel> AdPanel::corner()
{
    auto panel = std::make_unique<AdPanel>("native_data/NativePanelIcon.png");
    panel->addIcon(55, {}, -1);
    panel->addBadge({20, 20});
    return panel;
}

std::unique_ptr<AdPanel> AdPanel::strip(double badgeX)
{
    auto panel = std::make_unique<AdPanel>("native_data/NativePanelPanjang.png");
    const auto addLabel = [&panel](std::string text, Label::Style style, Vec2 offset) {
        GlobalVar::addChildFromParent(std::make_unique<Label>(std::move(text), std::move(style)), panel.get(), offset);
    };
    // The icon comes before the texts: if the native icon cannot be read, NativeAds falls back to
    // its offline data, and the texts fetched afterwards match it.
    panel->addIcon(80, {-195, -12}, 0);
    addLabel(panel->source_.name(), {.font = packaged::headingFont, .size = 26, .color = {255, 0, 0}}, {65, 13});
    addLabel(panel->source_.text(), {.font = "fonts/Dimbo.ttf", .size = 23, .color = {75, 37, 37}, .box = {400, 100}},
             {65, -30});
    panel->addBadge({badgeX, 20})->setScale(2);
    return panel;
}

void AdPanel::addIcon(double width, Vec2 offset, int z)
{
    auto icon = source_.icon();
    if (!icon)
        return;
    // The picture's own width sets the scale: 160 wide for a wanted 80 gives 0.5. This replaces a
    // scale that the source has set.
    icon->setScale(width / icon->contentSize().width);
    icon->setZ(z);
    GlobalVar::addChildFromParent(std::move(icon), this, offset);
}

Node* AdPanel::addBadge(Vec2 offset)
{
    return GlobalVar::addChildFromParent(std::make_unique<Sprite>(textures::load(badgePicture)), this, offset);
}

Node* AdPanel::find(const Node* layer)
{
    for (const Source& source : sources)
        if (Node* panel = layer->childByName(source.nodeName))
            return panel;
    return nullptr;
}

void AdPanel::touch(const Node* panel, Vec2 point)
{
    // The bounding box is in the parent's coordinates, so the parent converts the window point
    // first. A panel passed here must therefore be attached to a node.
    if (!panel || !panel->boundingBox().contains(panel->parent()->toLocal(point)))
        return;
    if (const auto source = std::ranges::find(sources, panel->name(), &Source::nodeName); source != sources.end())
        source->open(panel->parent());
}

} // namespace sonarin
