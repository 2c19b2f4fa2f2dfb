// GlobalVar's forwards to the Java side and the engine.

#include "bridge/Bridge.h"
#include "bridge/Java.h"
#include "bridge/JavaClasses.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/net/Browser.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Files.h"
#include "services/GlobalVar.h"
#include "services/Settings.h"

namespace sonarin {

std::string GlobalVar::jniGetStringFromURL(const std::string& url)
{
    // The bridge takes a C string, so an address would end at its first zero byte.
    return bridge::getStringFromURL(url.c_str());
}

bool GlobalVar::jniHasInternet()
{
    return bridge::isInternetAvailable();
}

std::string GlobalVar::jniGetPackageName()
{
    return bridge::getPackageName();
}

std::string GlobalVar::jniGetName()
{
    return {};
}

std::string GlobalVar::jniGetVersion()
{
    // Comes from the engine, unlike the package name, which the bridge supplies.
    return Engine::appVersion();
}

std::string GlobalVar::jniGetUUID()
{
    return bridge::getUUID();
}

std::string GlobalVar::jniGetCountry()
{
    return bridge::getCountry();
}

bool GlobalVar::jniIsTablet()
{
    return bridge::isTablet();
}

int GlobalVar::jniGetDeviceCapabilityCode()
{
    return bridge::getDeviceCapabilityCode();
}

int GlobalVar::jniGetSDKVersionInt()
{
    return bridge::getVersionSDK();
}

int GlobalVar::jniGetAndroidSDKVersion()
{
    // The same bridge value as jniGetSDKVersionInt, so the two agree.
    return bridge::getVersionSDK();
}

void GlobalVar::jniDisplayToast(const std::string& text, int duration)
{
    bridge::displayToast(text.c_str(), duration);
}

void GlobalVar::jniShowLoadingDialog()
{
    bridge::showLoadingDialog();
}

void GlobalVar::jniHideLoadingDialog()
{
    bridge::hideLoadingDialog();
}

void GlobalVar::jniShowRate()
{
    bridge::showRate();
}

void GlobalVar::jniOpenOtherApps(const std::string& package)
{
    bridge::openOtherApps(package.c_str());
}

void GlobalVar::jniShowMail()
{
    bridge::showMail();
}

void GlobalVar::jniShowMore()
{
    bridge::showMore();
}

void GlobalVar::jniShareApp()
{
    // The two are joined with nothing between, so the store address must end just where the
    // package identifier belongs.
    jniShareUrl(settings().store.url + jniGetPackageName());
}

void GlobalVar::jniShareUrl(const std::string& url)
{
    // The Java method is given by name, so renaming it there means changing this text too.
    java::call(java::creativeWrapper, "shareText", url);
}

void GlobalVar::jniCopyScreenshot(const std::string& name)
{
    // Passes the full path and then the bare name. They are joined as plain text, so any separator
    // must come from writablePath. The joined path is a temporary that lasts only until the call
    // ends, so the bridge must not keep the pointer.
    bridge::copyScreenshot((files::writablePath() + name).c_str(), name.c_str());
}

void GlobalVar::jniShowUrl(const std::string& url)
{
    // The four social pages also open through here.
    browser::open(url);
}

void GlobalVar::jniShowFB()
{
    // Settings are read at each call, so an address assigned later takes effect.
    jniShowUrl(settings().social.facebook);
}

void GlobalVar::jniShowInstagram()
{
    jniShowUrl(settings().social.instagram);
}

void GlobalVar::jniShowTwitter()
{
    jniShowUrl(settings().social.twitter);
}

void GlobalVar::jniShowGooglePlus()
{
    jniShowUrl(settings().social.googlePlus);
}

void GlobalVar::jniExitApp()
{
    // Audio is closed before the scene manager is told to end.
    audio::close();
    sceneManager().end();
}

} // namespace sonarin
