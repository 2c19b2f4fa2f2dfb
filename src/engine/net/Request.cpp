#include "engine/net/Request.h"

#include "engine/base/Log.h"
#include "engine/net/Url.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace sonarin::net {
namespace {

constexpr long maxRedirects = 5;

/// This computer, and the hosts that the environment names.
std::string hostsWithoutProxy()
{
    const char* named = std::getenv("no_proxy");
    named = named ? named : std::getenv("NO_PROXY");
    const std::string_view others = named ? named : "";
    return others == "*" ? "*" : fmt::format("localhost,127.0.0.0/8,::1,{}", others);
}

} // namespace

template <typename Value>
void Request::set(CURLoption option, Value value)
{
    curl_easy_setopt(handle(), option, value);
}

Request::Request(Transfer transfer, const Options& options) : transfer_(std::move(transfer))
{
    // Left without an address, the request fails like any other.
    if (isWebUrl(transfer_.url))
        set(CURLOPT_URL, transfer_.url.c_str());
    if (transfer_.credentials) {
        set(CURLOPT_USERNAME, transfer_.credentials->user.c_str());
        set(CURLOPT_PASSWORD, transfer_.credentials->password.c_str());
    }
    set(CURLOPT_NOBODY, long{transfer_.headersOnly});
    set(CURLOPT_FAILONERROR, 1L);
    set(CURLOPT_WRITEFUNCTION, &Request::receive);
    set(CURLOPT_WRITEDATA, this);
    limitReach(options);
    limitWaiting(options);
}

void Request::limitReach(const Options& options)
{
    set(CURLOPT_PROTOCOLS_STR, transfer_.credentials ? "https" : "http,https");
    set(CURLOPT_FOLLOWLOCATION, long{!transfer_.headersOnly});
    set(CURLOPT_MAXREDIRS, maxRedirects);
    set(CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
    // The system's roots come from libcurl's certificate folder, one at a time as they are needed. Its bundle of the
    // same roots would be parsed whole for every connection.
    set(CURLOPT_CAINFO, options.caFile.empty() ? nullptr : options.caFile.c_str());
}

void Request::limitWaiting(const Options& options)
{
    const long seconds = options.stallTimeout.count();
    set(CURLOPT_CONNECTTIMEOUT, seconds);
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, seconds);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L); // Giving up does not wait for a name lookup that hangs.
}

void Request::end(CURLcode result)
{
    const Outcome ended = outcome(result);
    if (!ended.error.empty() && !isCancelled() && !transfer_.headersOnly)
        log::info("Cannot fetch {}: {}", loggable(transfer_.url), ended.error);
    transfer_.onEnd(ended);
}

Outcome Request::outcome(CURLcode result) const
{
    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    const bool answered = status != 0 || result == CURLE_PEER_FAILED_VERIFICATION;
    if (result != CURLE_OK && result != CURLE_HTTP_RETURNED_ERROR)
        return {curl_easy_strerror(result), answered};
    return {status / 100 == 2 ? "" : fmt::format("HTTP status {}", status), answered};
}

std::size_t Request::receive(char* bytes, std::size_t size, std::size_t count, void* request)
{
    const auto& self = *static_cast<Request*>(request);
    curl_off_t expected = 0;
    curl_easy_getinfo(self.handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    const bool taken = self.transfer_.onData({bytes, size * count}, std::max<std::int64_t>(expected, 0));
    return taken ? size * count : CURL_WRITEFUNC_ERROR;
}

} // namespace sonarin::net
