#pragma once

#include "engine/base/Duration.h"
#include "engine/net/Transfer.h"

#include <optional>
#include <string>

/// The HTTP client. It speaks http and https only, verifies certificates, and does its work on a thread of its own.
/// Being offline is normal, so a failed transfer is logged, but not as an error.
namespace sonarin::net {

struct Options {
    std::string caFile; ///< Certificates to trust beside the system's.
    /// A transfer that moves less than a byte a second for this long fails, as one from a silent peer does.
    std::chrono::seconds stallTimeout{15};
};

/// Before `start` and after `stop` every transfer fails, as do those that are under way at `stop`.
void start(const Options& options);
void stop();

/// What the calls below and `Downloader` are built on.
void submit(Transfer transfer);

/// Sends a GET request, reads its answer up to the end of the headers and hangs up, a redirection's as well before it
/// follows it, or gives up at the deadline.
void get(const std::string& url, Duration deadline);

/// Blocks for at most `timeout`, when the transfer is given up. Gives the body of a complete 2xx answer of up to a
/// megabyte.
std::optional<std::string> fetchText(const std::string& url, Duration timeout);

/// Blocks for at most `timeout`, when the transfer is given up. True when the server answers at all, be it with a
/// refusal or a bad certificate.
bool canReach(const std::string& url, Duration timeout);

} // namespace sonarin::net
