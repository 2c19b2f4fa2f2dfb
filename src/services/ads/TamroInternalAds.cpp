/*
 * Fetches a list of units, then a picture for each unit that names one, and answers the scenes
 * from the two. `init()` has to run first, as it sets the names from which the addresses are
 * built. Downloads share a fixed set of slots, and a handler frees its slot when it is called. A
 * failed download only raises `_isFailedDownload`, which a repeating timer turns into a new
 * request for the list.
 */
#include "services/ads/TamroInternalAds.h"

#include "engine/net/Browser.h"
#include "engine/net/Net.h"
#include "engine/net/Url.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Files.h"
#include "services/DownloadLimits.h"
#include "services/GlobalVar.h"
#include "services/Settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace sonarin {
namespace {

std::string folder()
{
    return files::writablePath() + "internal";
}

std::string listFile()
{
    return folder() + "/TAMAds.json";
}

} // namespace

void TamroInternalAds::init()
{
    startAfresh();
    const std::string& server = settings().houseAds.url;
    _packageName = GlobalVar::jniGetPackageName();
    _platform = "android";
    _requestURL = fmt::format("{}/v1/ads_request/{}/{}", server, net::escape(_packageName), _platform);
    // `isAdLoaded()` goes by the files alone, so a picture left from the last run would count as
    // loaded. This stands before the early return, so it happens without a server too.
    files::removeDirectory(folder());
    if (server.empty())
        return;
    downloadFailScheduler(retryDownload, 25000);
    downloadAds();
}

void TamroInternalAds::startAfresh()
{
    adsVector.clear();
    for (std::optional<Downloader>& downloader : _downloader)
        downloader.reset();
    // A slot still marked busy from an earlier run would be passed over, as its handler is gone
    // with its downloader.
    _isDownloading = {};
    _isFailedDownload = false;
    _jsonData.clear();
    _titleID.clear();
    _descriptionID.clear();
}

// The downloads

void TamroInternalAds::downloadFailScheduler(const std::function<void()>& function, int milliseconds)
{
    // The divisor is a double so that parts of a second survive: 2500 gives 2.5, not 2.
    sceneManager().every(milliseconds / 1000.0, function);
}

void TamroInternalAds::retryDownload()
{
    // One flag stands for all failures since the last tick, so three lost pictures cause one new
    // request. It is cleared before the download starts, so that a failure of the new request can
    // raise it again.
    if (std::exchange(_isFailedDownload, false))
        downloadAds();
}

int TamroInternalAds::getIdleDownloader()
{
    const auto idle = std::ranges::find(_isDownloading, false);
    return idle == _isDownloading.end() ? 0 : static_cast<int>(idle - _isDownloading.begin());
}

void TamroInternalAds::download(const std::string& url, const std::string& path, const net::Limits& limits,
                                Handler onSuccess, Handler onError)
{
    const int slot = getIdleDownloader();
    // Replaces whatever downloader the slot held. `std::bind_front` fixes the slot number as the
    // handler's argument, which is how the handler knows which slot to free.
    _downloader[slot].emplace(Downloader::Task{
        .url = url,
        .destination = path,
        .limits = limits,
        .onSuccess = std::bind_front(onSuccess, slot),
        .onError = std::bind_front(onError, slot),
    });
    _isDownloading[slot] = true;
}

void TamroInternalAds::downloadAds()
{
    download(_requestURL, listFile(), downloadLimits().adAnswer, onAdsJsonDownloaded, onAdsJsonFailed);
}

void TamroInternalAds::onAdsJsonDownloaded(int slot)
{
    // Freed before parsing, so that the list's own slot can serve one of its pictures.
    _isDownloading[slot] = false;
    _jsonData = files::read(listFile()).value_or("");
    parseAds();
}

void TamroInternalAds::onAdsJsonFailed(int slot)
{
    _isDownloading[slot] = false;
    _isFailedDownload = true;
}

void TamroInternalAds::parseAds()
{
    const auto list = parseHouseAdList(_jsonData);
    if (!list)
        return;
    // A list that leaves out the title or description keeps the one from before.
    _titleID = list->title.value_or(_titleID);
    _descriptionID = list->description.value_or(_descriptionID);
    for (const AdsStruct& unit : list->units) {
        if (unit.urlImage)
            downloadImage(unit.id, *unit.urlImage);
        adsVector.push_back(unit);
    }
}

void TamroInternalAds::downloadImage(int id, const std::string& url)
{
    download(url, getAdImagePath(id), downloadLimits().picture, onAdImageDownloaded, onAdImageFailed);
}

void TamroInternalAds::onAdImageDownloaded(int slot)
{
    _isDownloading[slot] = false;
}

// The retry fetches the list again, and with it every picture.
void TamroInternalAds::onAdImageFailed(int slot)
{
    onAdsJsonFailed(slot);
}

std::string TamroInternalAds::getAdImagePath(int id)
{
    return fmt::format("{}/unit{}_ads.png", folder(), id);
}

// Showing and opening a unit

bool TamroInternalAds::isAdLoaded(int id)
{
    // An empty file counts as not loaded. Since a true answer sends a request, a caller that asks
    // in every frame would report a view in every frame.
    const bool loaded = files::size(getAdImagePath(id)) > 0;
    if (loaded)
        registerImpression(id);
    return loaded;
}

std::unique_ptr<Sprite> TamroInternalAds::getAdSprite(int id)
{
    return Sprite::create(getAdImagePath(id));
}

void TamroInternalAds::openAd(int id)
{
    if (isAdClickable(id))
        browser::open(getAdClickURL(id));
}

std::size_t TamroInternalAds::getAdIdxByID(int id)
{
    // Searched from the back because a list fetched again is appended behind the old one. With the
    // ids 7, 8, 7 a search for 7 stops at the last entry, and 3 - 2 bases the result on its
    // distance from the front: `rend() - newest` is 3, less 1 is index 2.
    const auto newest = std::ranges::find(adsVector.rbegin(), adsVector.rend(), id, &AdsStruct::id);
    return newest == adsVector.rend() ? 0 : adsVector.rend() - newest - 1;
}

bool TamroInternalAds::isAdClickable(int id)
{
    // The index is 0 for an empty list too, so emptiness must be ruled out before the lookup.
    return !adsVector.empty() && adsVector[getAdIdxByID(id)].clickable;
}

std::string TamroInternalAds::getAdClickURL(int id)
{
    return unitUrl("ads_click", id);
}

void TamroInternalAds::registerImpression(int id)
{
    net::get(unitUrl("ads_view", id), downloadLimits().beacon);
}

std::string TamroInternalAds::unitUrl(std::string_view action, int id)
{
    // The action "ads_view" and the id 7 give the server's address followed by "/v1/ads_view/7/",
    // the escaped package name and "/android".
    return fmt::format("{}/v1/{}/{}/{}/{}", settings().houseAds.url, action, id, net::escape(_packageName), _platform);
}

} // namespace sonarin
