/*
 * Keeps the texts of one ad, which `setOfflineData()` replaces together; `getIcon()` and
 * `openAd()` read them at each call, so it has to run before them.
 */
#include "services/ads/TamroOfflineAds.h"

#include "engine/scene/Sprite.h"
#include "services/GlobalVar.h"

namespace sonarin {

void TamroOfflineAds::setOfflineData(std::string title, std::string description, std::string package,
                                     std::string iconPath)
{
    _titleID = std::move(title);
    _descriptionID = std::move(description);
    _packageName = std::move(package);
    _iconPath = std::move(iconPath);
}

std::unique_ptr<Sprite> TamroOfflineAds::getIcon()
{
    return Sprite::create(getIconPath());
}

void TamroOfflineAds::openAd()
{
    GlobalVar::jniOpenOtherApps(getPackageName());
}

} // namespace sonarin
