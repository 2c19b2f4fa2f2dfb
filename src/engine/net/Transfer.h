#pragma once

#include "engine/base/Duration.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace sonarin::net {

/// For HTTP basic authentication. They travel only over HTTPS, and only to the host they were given for.
struct Credentials {
    std::string user;
    std::string password;
};

/// What the headers of all the answers of one transfer, those of its redirections included, may take at most.
constexpr std::int64_t maxHeaderBytes = 64 << 10;

/// What the body of each redirection may take at most. It counts against `Limits::maxBytes` too.
constexpr std::int64_t maxRedirectionBytes = 64 << 10;

/// What a transfer may take before it fails. A zero is no limit.
struct Limits {
    Duration deadline{}; ///< For the whole transfer, connecting and redirections included.
    /// Of the bodies of all its answers, those of redirections included, as they travel. An announced length above it
    /// is refused at once.
    std::int64_t maxBytes = 0;
    /// Fewer bytes of those bodies than this in a `slowWindow` fail the transfer. A silent peer fails it anyway.
    std::int64_t slowestBytes = 0;
    Duration slowWindow{};
};

/// How a transfer has ended.
struct Outcome {
    std::string error;     ///< Empty after a complete 2xx answer.
    bool answered = false; ///< The server was there, whatever it said.
};

/// How much of its answers a transfer reads.
enum class Reading {
    body,        ///< Asks with GET, and reads the whole answer.
    headersOnly, ///< Asks with HEAD, which has no body, and follows no redirection.
    /// Asks with GET, but hangs up at the first byte of each answer's body, which is never read: the status alone is
    /// the outcome.
    statusOnly,
};

/// One request. Its two functions are called on the network's thread, and must not start transfers.
struct Transfer {
    std::string url;
    std::optional<Credentials> credentials;
    Reading reading = Reading::body;
    Limits limits;

    /// Takes the next piece of the body, and the size of the whole (0 when unknown). False gives up.
    std::function<bool(std::string_view bytes, std::int64_t expected)> onData = [](auto, auto) { return true; };

    /// Called exactly once.
    std::function<void(const Outcome&)> onEnd = [](const auto&) {};

    /// Any thread may ask to give the transfer up.
    std::stop_token cancellation;
};

} // namespace sonarin::net
