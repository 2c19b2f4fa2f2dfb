#pragma once

#include "engine/base/Handle.h"
#include "engine/net/Net.h"

#include <curl/curl.h>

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
    static std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* request);

    Transfer transfer_;
    Handle<CURL, curl_easy_cleanup> handle_{curl_easy_init()};
};

} // namespace sonarin::net
