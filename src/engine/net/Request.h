#pragma once

#include "engine/base/Handle.h"
#include "engine/net/Net.h"

#include <curl/curl.h>

#include <chrono>
#include <optional>

namespace sonarin::net {

/// A transfer as libcurl carries it out.
class Request {
public:
    Request(Transfer transfer, const Options& options);

    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    CURL* handle() const { return handle_.get(); }
    bool isCancelled() const { return transfer_.cancellation.stop_requested(); }

    /// Reports the outcome.
    void end(CURLcode result);

private:
    template <typename Value>
    void set(CURLoption option, Value value);

    void limitReach(const Options& options);
    void limitWaiting(const Options& options);
    Outcome outcome(CURLcode result) const;
    /// Fails the transfer when fewer than `Limits::slowestBytes` have come in a `Limits::slowWindow`.
    static int watchPace(void* request, curl_off_t, curl_off_t received, curl_off_t, curl_off_t);
    static std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* request);
    /// Counts the header lines against `maxHeaderBytes`.
    static std::size_t receiveHeader(char* line, std::size_t size, std::size_t count, void* request);

    Transfer transfer_;
    std::int64_t received_ = 0;                                        ///< Of the body.
    bool tooLong_ = false;                                             ///< The body has passed `Limits::maxBytes`.
    std::optional<std::chrono::steady_clock::time_point> windowStart_; ///< Of the current window of `watchPace`.
    std::int64_t windowBytes_ = 0;                                     ///< What had come by then.
    bool tooSlow_ = false;
    std::int64_t headerBytes_ = 0; ///< Of every answer on the way.
    bool tooManyHeaders_ = false;  ///< They have passed `maxHeaderBytes`.
    bool hungUp_ = false;          ///< At the body, as `Transfer::hangUpAtBody` asks.
    Handle<CURL, curl_easy_cleanup> handle_{curl_easy_init()};
};

} // namespace sonarin::net
