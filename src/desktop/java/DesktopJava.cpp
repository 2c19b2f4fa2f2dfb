/*
 * Answers the calls that the app makes to its Java side. A call is sorted first by class path and
 * then by method name: the creative wrapper's methods get a real effect or result, those under the
 * library prefix are logged and answered with the call's zero, and the rest give nullopt. The two
 * calls that use the network draw on one time budget, counted from the start of the engine's
 * frame. Lifecycle notices travel the other way, from the engine to the app.
 */
#include "desktop/java/DesktopJava.h"

#include "app/CreativeWrapperListener.h"
#include "bridge/JavaClasses.h"
#include "desktop/java/Toast.h"
#include "desktop/java/UpdateDialog.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/net/Browser.h"
#include "engine/net/Net.h"
#include "engine/net/Url.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Store.h"
#include "services/Settings.h"

#include <algorithm>
#include <chrono>

namespace sonarin::desktop {
namespace {

/// The internet check and the text fetch hold up the frame, so they give up this long after it began, however many
/// of them it makes. Between frames, as only a test calls them, each has it all.
constexpr Duration patience = fromSeconds(0.9);

/// What the frame has left of its patience.
Duration patienceLeft()
{
    const auto start = engine().frameStart();
    // A call 0.3 s into the frame gets 0.6 s. One that comes 1.2 s in gets zero and not a negative
    // time, which is why the callers can test for equality with zero.
    return start ? std::max(Duration::zero(), *start + patience - std::chrono::steady_clock::now()) : patience;
}

bool canReachCatalogue()
{
    const Duration left = patienceLeft();
    if (left == Duration::zero()) {
        log::info("The frame has no time left for the internet check");
        return false;
    }
    return net::canReach(settings().catalogue.url, left);
}

std::string fetchText(const std::string& url)
{
    const Duration left = patienceLeft();
    if (left == Duration::zero()) {
        log::info("The frame has no time left to fetch {}", net::loggable(url));
        return "";
    }
    // A failed fetch gives the same empty text as one that had no time left, so the app cannot
    // tell the two apart.
    return net::fetchText(url, left).value_or("");
}

void openStorePage(const std::string& package)
{
    browser::open(settings().store.url + net::escape(package));
}

void openOwnStorePage()
{
    openStorePage(settings().store.package);
}

std::optional<java::Value> callCreativeWrapper(const java::Call& call)
{
    // Read only on demand, so that methods without a text argument never touch the list.
    const auto text = [&] { return std::get<std::string>(call.arguments.at(0)); };

    if (call.method == "getPackageName")
        return settings().store.package;
    if (call.method == "hasInternetAccess")
        return canReachCatalogue();
    if (call.method == "getStringFromURL")
        return fetchText(text());

    // The methods from here on have no result of their own, so they fall through to the call's
    // zero. An unknown name leaves earlier, with nullopt.
    if (call.method == "showToast")
        showToast(text(), std::get<int>(call.arguments.at(1)));
    else if (call.method == "showDialogUpdate")
        sceneManager().overlay().addChild(
            std::make_unique<UpdateDialog>(std::get<bool>(call.arguments.at(0)), openOwnStorePage));
    else if (call.method == "showRate")
        openOwnStorePage();
    else if (call.method == "openOtherApp")
        openStorePage(text());
    else if (call.method != "hideLoadingDialog") // The desktop never shows one.
        return std::nullopt;
    return call.zero;
}

} // namespace

void DesktopJava::install()
{
    // The flag below goes into the store that the Engine's constructor opens.
    java::setSide(std::make_unique<DesktopJava>());
    store::setBool("assetLoaded", true);
}

void DesktopJava::onLifecycle(bool foreground)
{
    foreground ? CreativeWrapperListener::onAppResumed() : CreativeWrapperListener::onAppPaused();
}

std::optional<java::Value> DesktopJava::invoke(const java::Call& call)
{
    // Tested before the prefix, so that an unknown method of the wrapper gives nullopt and is
    // never answered with zero.
    if (call.classPath == java::creativeWrapper)
        return callCreativeWrapper(call);
    if (!call.classPath.starts_with("com/tamrolab/library/"))
        return std::nullopt;
    log::info("{}", call.describe());
    return call.zero;
}

} // namespace sonarin::desktop
