/*
 * Repeats the hide call when a banner's load ends, well or badly, while `_allowBanner` is false.
 */
#include "services/ads/TamroAdsListener.h"

#include "services/ads/TamroAds.h"

namespace sonarin {

void TamroAdsListener::onBannerLoaded()
{
    hideUnwantedBanner();
}

void TamroAdsListener::onBannerFailedToLoad()
{
    hideUnwantedBanner();
}

void TamroAdsListener::hideUnwantedBanner()
{
    if (!TamroAds::_allowBanner)
        TamroAds::hideBanner();
}

} // namespace sonarin
