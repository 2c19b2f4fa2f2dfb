#pragma once

#include "engine/base/Handle.h"
#include "engine/net/Net.h"

#include <curl/curl.h>

#include <chrono>
#include <optional>

namespace sonarin::net {

/// A transfer as libcurl carries it out, answer by answer: it follows redirections itself, so that it reads their
/// bodies and counts them.
class Request {
public:
    /// The deadline counts from `submitted`, however busy the network's thread was then.
    Request(Transfer transfer, const Options& options, std::chrono::steady_clock::time_point submitted);

    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    CURL* handle() const { return handle_.get(); }
    bool isCancelled() const { return transfer_.cancellation.stop_requested(); }

    /// Once an answer has ended, out of the multi handle: true when the request is set to ask where that redirection
    /// leads, and is to be added again.
    bool follow(CURLcode result);
    /// Reports the outcome, and logs a failure unless the transfer was given up.
    void end(CURLcode result);
    /// Reports a failure without a word: the network is stopping, which fails no fetch.
    void abandon();

private:
    template <typename Value>
    void set(CURLoption option, Value value);

    void ask(const std::string& url);
    void limitReach(const Options& options);
    void limitWaiting(const Options& options);
    Outcome outcome(CURLcode result) const;
    /// Fails the transfer when fewer than `Limits::slowestBytes` have come in a `Limits::slowWindow`.
    static int watchPace(void* request, curl_off_t, curl_off_t, curl_off_t, curl_off_t);
    static std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* request);
    /// Counts the header lines against `maxHeaderBytes`.
    static std::size_t receiveHeader(char* line, std::size_t size, std::size_t count, void* request);

    Transfer transfer_;
    std::optional<std::chrono::steady_clock::time_point> deadline_; ///< Of `Limits::deadline`.
    int redirections_ = 0;                                          ///< Followed so far.
    bool tooManyRedirections_ = false;
    std::int64_t received_ = 0;         ///< Of the bodies of every answer, as they come.
    std::int64_t redirectionBytes_ = 0; ///< Of the body of the current answer, when it is a redirection.
    bool tooLong_ = false;              ///< The bodies have passed `Limits::maxBytes`.
    bool tooLongRedirection_ = false;   ///< A redirection's body has passed `maxRedirectionBytes`.
    std::optional<std::chrono::steady_clock::time_point> windowStart_; ///< Of the current window of `watchPace`.
    std::int64_t windowBytes_ = 0;                                     ///< What had come by then.
    bool tooSlow_ = false;
    std::int64_t headerBytes_ = 0; ///< Of every answer on the way.
    bool tooManyHeaders_ = false;  ///< They have passed `maxHeaderBytes`.
    bool hungUp_ = false;          ///< At a body, as `Reading::statusOnly` asks.
    Handle<CURL, curl_easy_cleanup> handle_{curl_easy_init()};
};

} // namespace sonarin::net
