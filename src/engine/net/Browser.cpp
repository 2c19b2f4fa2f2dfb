#include "engine/net/Browser.h"

#include "engine/base/Journal.h"
#include "engine/base/Log.h"
#include "engine/net/Url.h"

#include <SDL_error.h>
#include <SDL_misc.h>

namespace sonarin::browser {
namespace {

bool isEnabled = true;

} // namespace

bool open(const std::string& url)
{
    if (!net::isWebUrl(url)) {
        log::info("Only http and https addresses are opened");
        return false;
    }
    journal::record(journal::Kind::url, url);
    if (isEnabled && SDL_OpenURL(url.c_str()) != 0)
        log::error("Cannot open {}: {}", net::loggable(url), SDL_GetError());
    return true;
}

void setEnabled(bool enabled)
{
    isEnabled = enabled;
}

} // namespace sonarin::browser
