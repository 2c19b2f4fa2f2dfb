#pragma once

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

/// How a transfer has ended.
struct Outcome {
    std::string error;     ///< Empty after a complete 2xx answer.
    bool answered = false; ///< The server was there, whatever it said.
};

/// One request. Its two functions are called on the network's thread, and must not start transfers.
struct Transfer {
    std::string url;
    std::optional<Credentials> credentials;
    bool headersOnly = false;

    /// Takes the next piece of the body, and the size of the whole (0 when unknown). False gives up.
    std::function<bool(std::string_view bytes, std::int64_t expected)> onData = [](auto, auto) { return true; };

    /// Called exactly once.
    std::function<void(const Outcome&)> onEnd = [](const auto&) {};

    /// Any thread may ask to give the transfer up.
    std::stop_token cancellation;
};

} // namespace sonarin::net
