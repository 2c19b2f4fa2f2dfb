#include "engine/net/Request.h"

#include "engine/base/Log.h"
#include "engine/net/Url.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <utility>

namespace sonarin::net {
namespace {

constexpr int maxRedirects = 5;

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

Request::Request(Transfer transfer, const Options& options, std::chrono::steady_clock::time_point submitted)
    : transfer_(std::move(transfer))
{
    if (transfer_.limits.deadline > Duration::zero())
        deadline_ = submitted + transfer_.limits.deadline;
    set(CURLOPT_NOBODY, long{transfer_.reading == Reading::headersOnly});
    set(CURLOPT_FAILONERROR, 1L);
    set(CURLOPT_WRITEFUNCTION, &Request::receive);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_HEADERFUNCTION, &Request::receiveHeader);
    set(CURLOPT_HEADERDATA, this);
    limitReach(options);
    limitWaiting(options);
    // Left without an address, the request fails like any other.
    if (isWebUrl(transfer_.url))
        ask(transfer_.url);
}

void Request::ask(const std::string& url)
{
    set(CURLOPT_URL, url.c_str());
    // As libcurl does when it follows a redirection itself.
    const bool authenticated = transfer_.credentials && isSameServer(url, transfer_.url);
    set(CURLOPT_USERNAME, authenticated ? transfer_.credentials->user.c_str() : nullptr);
    set(CURLOPT_PASSWORD, authenticated ? transfer_.credentials->password.c_str() : nullptr);
    // One deadline for all the answers.
    if (deadline_) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline_ - std::chrono::steady_clock::now());
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<std::int64_t>(left.count(), 1)));
    }
}

void Request::limitReach(const Options& options)
{
    set(CURLOPT_PROTOCOLS_STR, transfer_.credentials ? "https" : "http,https");
    set(CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
    // The system's roots come from libcurl's certificate folder, one at a time as they are needed. Its bundle of the
    // same roots would be parsed whole for every connection.
    set(CURLOPT_CAINFO, options.caFile.empty() ? nullptr : options.caFile.c_str());
}

void Request::limitWaiting(const Options& options)
{
    const Limits& limits = transfer_.limits;
    const long stall = options.stallTimeout.count();
    set(CURLOPT_CONNECTTIMEOUT, stall);
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, stall);
    if (limits.slowestBytes > 0 && limits.slowWindow > Duration::zero()) {
        set(CURLOPT_XFERINFOFUNCTION, &Request::watchPace);
        set(CURLOPT_XFERINFODATA, this);
        set(CURLOPT_NOPROGRESS, 0L);
    }
    if (limits.maxBytes > 0)
        set(CURLOPT_MAXFILESIZE_LARGE, curl_off_t{limits.maxBytes});
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L); // Giving up does not wait for a name lookup that hangs.
}

bool Request::follow(CURLcode result)
{
    if (transfer_.reading == Reading::headersOnly || !(result == CURLE_OK || (hungUp_ && result == CURLE_WRITE_ERROR)))
        return false;
    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    // libcurl gives no redirection's address after a hang-up, so it is read as libcurl reads it: the first Location.
    curl_header* location = nullptr;
    char* current = nullptr;
    if (status / 100 != 3 || curl_easy_header(handle(), "Location", 0, CURLH_HEADER, -1, &location) != CURLHE_OK ||
        curl_easy_getinfo(handle(), CURLINFO_EFFECTIVE_URL, &current) != CURLE_OK || !current)
        return false;
    const std::string next = resolve(current, location->value);
    if (next.empty())
        return false;
    tooManyRedirections_ = redirections_ == maxRedirects;
    if (tooManyRedirections_)
        return false;
    ++redirections_;
    redirectionBytes_ = 0;
    ask(next);
    return true;
}

void Request::end(CURLcode result)
{
    const Outcome ended = outcome(result);
    if (!ended.error.empty() && !isCancelled() && transfer_.reading != Reading::headersOnly)
        log::info("Cannot fetch {}: {}", loggable(transfer_.url), ended.error);
    transfer_.onEnd(ended);
}

void Request::abandon()
{
    transfer_.onEnd(outcome(CURLE_ABORTED_BY_CALLBACK));
}

Outcome Request::outcome(CURLcode result) const
{
    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    const bool answered = status != 0 || result == CURLE_PEER_FAILED_VERIFICATION;
    if (tooManyHeaders_)
        return {fmt::format("the headers are longer than {} bytes", maxHeaderBytes), answered};
    if (hungUp_ && result == CURLE_WRITE_ERROR)
        result = CURLE_OK;
    if (tooLongRedirection_)
        return {fmt::format("a redirection is longer than {} bytes", maxRedirectionBytes), answered};
    if (tooLong_ || result == CURLE_FILESIZE_EXCEEDED)
        return {fmt::format("the answer is longer than {} bytes", transfer_.limits.maxBytes), answered};
    if (tooSlow_)
        return {fmt::format("fewer than {} bytes came in {} s", transfer_.limits.slowestBytes,
                            toSeconds(transfer_.limits.slowWindow)),
                answered};
    if (tooManyRedirections_)
        return {fmt::format("more than {} redirections", maxRedirects), answered};
    if (result != CURLE_OK && result != CURLE_HTTP_RETURNED_ERROR)
        return {curl_easy_strerror(result), answered};
    return {status / 100 == 2 ? "" : fmt::format("HTTP status {}", status), answered};
}

int Request::watchPace(void* request, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    auto& self = *static_cast<Request*>(request);
    const Limits& limits = self.transfer_.limits;
    const auto now = std::chrono::steady_clock::now();
    if (!self.windowStart_ || self.received_ - self.windowBytes_ >= limits.slowestBytes) {
        self.windowStart_ = now;
        self.windowBytes_ = self.received_;
    }
    self.tooSlow_ = now - *self.windowStart_ >= limits.slowWindow;
    return self.tooSlow_ ? 1 : 0;
}

std::size_t Request::receive(char* bytes, std::size_t size, std::size_t count, void* request)
{
    auto& self = *static_cast<Request*>(request);
    const std::int64_t length = static_cast<std::int64_t>(size * count);
    // Where no length was announced, the bytes are counted as they come.
    self.received_ += length;
    if (self.transfer_.reading == Reading::statusOnly) {
        self.hungUp_ = true;
        return CURL_WRITEFUNC_ERROR;
    }
    const std::int64_t maxBytes = self.transfer_.limits.maxBytes;
    self.tooLong_ = maxBytes > 0 && self.received_ > maxBytes;
    long status = 0;
    curl_easy_getinfo(self.handle(), CURLINFO_RESPONSE_CODE, &status);
    // A redirection's body is read, but is not the transfer's.
    const bool redirection = status / 100 == 3;
    self.redirectionBytes_ += redirection ? length : 0;
    self.tooLongRedirection_ = self.redirectionBytes_ > maxRedirectionBytes;
    if (self.tooLong_ || self.tooLongRedirection_)
        return CURL_WRITEFUNC_ERROR;
    if (redirection)
        return size * count;
    curl_off_t expected = 0;
    curl_easy_getinfo(self.handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    const bool taken = self.transfer_.onData({bytes, size * count}, std::max<std::int64_t>(expected, 0));
    return taken ? size * count : CURL_WRITEFUNC_ERROR;
}

std::size_t Request::receiveHeader(char* /*line*/, std::size_t size, std::size_t count, void* request)
{
    auto& self = *static_cast<Request*>(request);
    self.headerBytes_ += static_cast<std::int64_t>(size * count);
    self.tooManyHeaders_ = self.headerBytes_ > maxHeaderBytes;
    return self.tooManyHeaders_ ? 0 : size * count;
}

} // namespace sonarin::net
