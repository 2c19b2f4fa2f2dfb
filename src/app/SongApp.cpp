/*
 * Starts the app and carries it through pauses. createApplication makes the SongApp, and
 * onLaunched opens a window if there is none, fixes the design space, starts the ad services and
 * the catalogue and shows the splash scene. Going to the background stops drawing and sound, and
 * coming back restarts both before a pending exit is acted on.
 */
#include "app/SongApp.h"

#include "catalogue/SongsVar.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Store.h"
#include "scenes/menu/SceneSplash.h"
#include "services/GlobalVar.h"
#include "services/Settings.h"
#include "services/ads/NativeAds.h"
#include "services/ads/TamroAds.h"
#include "services/ads/TamroInternalAds.h"
#include "services/ads/TamroOfflineAds.h"

namespace sonarin {
namespace {

constexpr Size designSize{1366, 768};
constexpr int appVersion = 1;

std::unique_ptr<SongApp> application;

// The height is always 768 units. The width follows the screen, up to where the backgrounds end.
void setUpDesignSpace()
{
    SceneManager& scenes = sceneManager();
    scenes.setDesignResolution(designSize, ResolutionPolicy::fixedHeight);
    // A 2400 by 1080 screen would be 768 * 2400 / 1080, about 1707 units wide, so it gets the
    // whole 1366 by 768 instead; a 4:3 screen keeps its 1024.
    if (scenes.winSize().width > designSize.width)
        scenes.setDesignResolution(designSize, ResolutionPolicy::showAll);
    // Read again, as the policy may just have changed it.
    GlobalVar::winSize = scenes.winSize();
    GlobalVar::relativeSize = scenes.winSize().centre() - GlobalVar::layoutCentre;
}

void handOutOfflineAd()
{
    for (const auto setOfflineData : {NativeAds::setOfflineData, TamroOfflineAds::setOfflineData})
        setOfflineData("Tovani Musik", "Aplikasi pendidikan membantu anak belajar mengenal nada, alat musik & bunyi",
                       settings().offlineAd.package, "native_data/icon.png");
}

} // namespace

GlAttributes SongApp::glAttributes() const
{
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool SongApp::onLaunched()
{
    if (!engine().hasWindow())
        engine().openWindow("RIV0017_Sonarin");
    engine().setStatisticsShown(false);
    engine().setFrameInterval(1.0 / 60);
    setUpDesignSpace();

    TamroAds::startAfresh();
    SongsVar::startAfresh();
    NativeAds::initWithAdspotID(settings().nativeAds.spot);
    handOutOfflineAd();
    store::setInt("APP_VERSION", appVersion);
    TamroInternalAds::init();

    if (const auto port = engine().options().consolePort)
        engine().openConsole(*port);
    // The splash scene comes last, once the design space, the ads and the catalogue are set up.
    sceneManager().replaceScene(SceneSplash::scene());
    return true;
}

void SongApp::onBackground()
{
    sceneManager().stopDrawing();
    audio::pauseAll();
}

void SongApp::onForeground()
{
    sceneManager().startDrawing();
    audio::resumeAll();
    if (SongsVar::shouldExit)
        GlobalVar::jniExitApp();
}

Application& createApplication()
{
    log::debug("main: creating the application");
    application = std::make_unique<SongApp>();
    return *application;
}

} // namespace sonarin
