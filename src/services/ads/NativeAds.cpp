/*
 * Fetches one ad at a time and shows it or, failing that, the offline data. A one-second tick
 * starts a request; the JSON answer fills the _parsed fields, and the icon download that follows
 * clears _offlineMode, which makes the ad showable. A failed parse goes back to the offline data
 * through startWaiting until a later tick. The getters call show, which picks between the two,
 * fixes the click address and reports the impression. initWithAdspotID must come first, as it
 * builds the request address.
 */
#include "services/ads/NativeAds.h"

#include "engine/base/Worker.h"
#include "engine/net/Browser.h"
#include "engine/net/Net.h"
#include "engine/net/Url.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Files.h"
#include "services/DownloadLimits.h"
#include "services/GlobalVar.h"
#include "services/Settings.h"
#include "services/TamroAnalytics.h"
#include "services/ads/AdAnswers.h"

#include <fmt/format.h>

#include <utility>

namespace sonarin {
namespace {

constexpr int firstRequestTick = 5;
constexpr std::size_t shortestAnswer = 15;
constexpr std::size_t shortestLocation = 3;

std::string answerFile()
{
    return files::writablePath() + "ad.json";
}

std::string iconFile(int number)
{
    return fmt::format("{}adicon{}.png", files::writablePath(), number);
}

std::string locationFile()
{
    return files::writablePath() + "location.json";
}

} // namespace

void NativeAds::initWithAdspotID(const std::string& adspotID)
{
    // The state is cleared before the address is built, and fetchAhead needs that address. Without
    // a configured network no tick is started, and the offline data remains in use.
    startAfresh();
    setRefreshRate(60);
    reset();
    if (const std::string& network = settings().nativeAds.url; !network.empty()) {
        _nativeURL = fmt::format("{}/ad?adspot_id={}&ad_type=5&audience_id_type=3&os=android&number=1", network,
                                 net::escape(adspotID));
        adsScheduler(timer, 1000);
        fetchAhead();
    }
    downloadLocation();
}

void NativeAds::setOfflineData(std::string title, std::string text, std::string package, std::string iconPath)
{
    _offlineTitle = std::move(title);
    _offlineText = std::move(text);
    _offlinePackage = std::move(package);
    _offlineIconPath = std::move(iconPath);
}

void NativeAds::reset()
{
    setParsed({});
    _downloader.reset();
}

void NativeAds::startAfresh()
{
    _locationDownloader.reset();
    _nativeURL.clear();
    _jsonData.clear();
    _timer = 0;
    _nativeLoaded = false;
    _onProgress = false;
    _offlineMode = true;
    _hasRegistered = false;
    _isShowingOnlineAds = false;
    _refreshCounter = 2;
    _activeURL.clear();
    _location.clear();
}

// The tick

void NativeAds::adsScheduler(const std::function<void()>& function, int milliseconds)
{
    if (_timerEnabled)
        sceneManager().every(milliseconds / 1000.0, function);
}

void NativeAds::timer()
{
    if (!_timerEnabled)
        return;
    ++_timer;
    if (_timer == firstRequestTick && !_nativeLoaded)
        downloadAds();
    // The refresh waits while a download is under way; a finished icon or a failed parse sets
    // _timer back to 0. Setting _offlineMode keeps the old ad from being shown anew while the next
    // is fetched.
    if (_timer == _refreshTime && !_onProgress) {
        _timer = 0;
        _offlineMode = true;
        downloadAds();
    }
}

// The answer

void NativeAds::downloadAds()
{
    // _onProgress stays true through both the answer and the icon, until onAdIconDownloaded or
    // startWaiting clears it, so a second request cannot start in between.
    if (std::exchange(_onProgress, true))
        return;
    _downloader.emplace(Downloader::Task{.url = _nativeURL,
                                         .destination = answerFile(),
                                         .limits = downloadLimits().adAnswer,
                                         .onSuccess = onAdJsonDownloaded,
                                         .onError = onAdJsonFailed});
}

void NativeAds::onAdJsonDownloaded()
{
    _nativeLoaded = true;
    // A shorter answer is dropped, and the text that fetchAhead left is parsed in its place if
    // that is long enough.
    if (std::string text = files::read(answerFile()).value_or(""); text.size() >= shortestAnswer)
        _jsonData = std::move(text);

    if (const auto ad = _jsonData.size() >= shortestAnswer ? parseNativeAd(_jsonData) : std::nullopt)
        downloadParseSuccess(*ad);
    else
        downloadParseFailed();
}

void NativeAds::downloadParseSuccess(const NativeAdItem& ad)
{
    if (!ad.missingKeys.empty()) {
        downloadParseFailed();
        // Having more than two characters, this text keeps onAdIconDownloaded from asking for the
        // country again.
        _location = "IGNORE_LOCATION";
        TamroAnalytics::logAction("PERINGATAN",
                                  fmt::format("Native_Key invalid : {}. ", fmt::join(ad.missingKeys, ". ")));
        return;
    }
    setParsed(ad);
    // The ad stays hidden until its icon has arrived. Clearing _hasRegistered lets the new ad
    // report its view.
    _offlineMode = true;
    _hasRegistered = false;
    downloadIcon();
    fetchAhead();
}

void NativeAds::downloadParseFailed()
{
    setParsed({});
    startWaiting();
    fetchAhead();
}

void NativeAds::setParsed(const NativeAdItem& ad)
{
    _parsedIconUrl = ad.iconUrl;
    _parsedImpUrl = ad.impressionUrl;
    _parsedUrl = ad.clickUrl;
    _parsedTitle = ad.title;
    _parsedAdvertiserName = ad.advertiser;
}

void NativeAds::fetchAhead()
{
    _jsonData = GlobalVar::jniGetStringFromURL(_nativeURL);
}

void NativeAds::startWaiting()
{
    _timer = 0;
    _offlineMode = true;
    _onProgress = false;
    // With this set, registerImpression sends nothing until a new ad is parsed.
    _hasRegistered = true;
}

// The icon, of which the three newest are kept

void NativeAds::downloadIcon()
{
    // With the counter at 2, file 0 goes and the new icon is file 3, leaving 1, 2 and 3; the next
    // round removes 1 and writes 4.
    worker::post([oldest = iconFile(_refreshCounter - 2)] { files::remove(oldest); });
    ++_refreshCounter;
    _downloader.emplace(Downloader::Task{.url = _parsedIconUrl,
                                         .destination = iconFile(_refreshCounter),
                                         .limits = downloadLimits().picture,
                                         .onSuccess = onAdIconDownloaded,
                                         .onError = onAdIconFailed});
}

void NativeAds::onAdIconDownloaded()
{
    _timer = 0;
    _onProgress = false;
    _offlineMode = false;
    if (_location.size() < shortestLocation)
        downloadLocation();
}

// The country

void NativeAds::downloadLocation()
{
    // A failed lookup leaves _location as it was, and while that has fewer than three characters
    // the next icon download asks again.
    if (const std::string& service = settings().geolocation.url; !service.empty())
        _locationDownloader.emplace(Downloader::Task{.url = service + "/json/",
                                                     .destination = locationFile(),
                                                     .limits = downloadLimits().adAnswer,
                                                     .onSuccess = onLocationDownloaded});
}

void NativeAds::onLocationDownloaded()
{
    _location = parseLocation(files::read(locationFile()).value_or(""));
}

// Showing and opening the ad

bool NativeAds::show()
{
    _isShowingOnlineAds = !_offlineMode;
    if (_isShowingOnlineAds) {
        // The click address is kept apart from the parsed ad, which a refresh may replace or clear
        // while this one is still on screen.
        _activeURL = getUrl();
        registerImpression();
    }
    return _isShowingOnlineAds;
}

void NativeAds::registerImpression()
{
    // Several getters call show for the same ad, but its impression address is requested once.
    if (!std::exchange(_hasRegistered, true))
        net::get(_parsedImpUrl, downloadLimits().beacon);
}

std::unique_ptr<Sprite> NativeAds::getAdvertiserIcon()
{
    auto icon = _offlineMode ? nullptr : Sprite::create(iconFile(_refreshCounter));
    // An unreadable icon file switches back to offline mode, so show returns false below and the
    // null icon is never used.
    if (!_offlineMode && !icon)
        downloadParseFailed();
    if (!show())
        return Sprite::create(_offlineIconPath);
    icon->setScale(0.33);
    return icon;
}

std::string NativeAds::getAdvertiserName()
{
    return show() ? _parsedAdvertiserName : _offlineTitle;
}

std::string NativeAds::getTitle()
{
    return show() ? _parsedTitle : _offlineText;
}

void NativeAds::TextAdsClickCallback(Node* /*sender*/)
{
    // This follows what show last decided, not _offlineMode, which may have changed since the ad
    // was drawn.
    if (_isShowingOnlineAds)
        browser::open(_activeURL);
    else
        GlobalVar::jniOpenOtherApps(_offlinePackage);
}

} // namespace sonarin
