#pragma once

#include "engine/net/Transfer.h"

#include <chrono>

namespace sonarin {

/// What the app accepts of each kind of download before it counts as failed; docs/catalogue.md and docs/ads.md give
/// the reasons for the figures.
struct DownloadLimits {
    static constexpr std::int64_t mebibyte = 1 << 20;

    /// The loading scene waits for it, so this, the internet check before it and the fade after it stay below 40 s.
    net::Limits catalogue{.deadline = std::chrono::seconds(30), .maxBytes = 4 * mebibyte};
    /// The house-ad list, the native ad and the country.
    net::Limits adAnswer{.deadline = std::chrono::seconds(30), .maxBytes = mebibyte};
    /// Song icons and ad pictures. Every song's icon is asked for at once, so they share the line.
    net::Limits picture{.deadline = std::chrono::minutes(2), .maxBytes = 4 * mebibyte};
    /// No deadline, for a slow line may take its time; but it must not stop.
    net::Limits package{.maxBytes = 256 * mebibyte, .slowestBytes = 1024, .slowWindow = std::chrono::seconds(30)};
    /// A view report, of whose answer only the headers are read.
    Duration beacon = std::chrono::seconds(30);
};

/// The limits in force. A test may shorten them.
inline DownloadLimits& downloadLimits()
{
    static DownloadLimits limits;
    return limits;
}

} // namespace sonarin
