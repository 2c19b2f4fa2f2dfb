#pragma once

#include "engine/console/Socket.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>

namespace sonarin::test {

/// A plain-HTTP peer on loopback that sends what no web server would: after each request it sends `opening` once, and
/// then `filler` again and again, a `gap` apart, until the client hangs up. One connection at a time.
class RawPeer {
public:
    struct Script {
        std::string opening;
        std::string filler; ///< None: it then only holds the connection.
        std::chrono::milliseconds gap{};
    };

    explicit RawPeer(Script script);
    ~RawPeer();

    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    std::string url(const std::string& path = "/") const;

    /// The bytes written to every connection so far: what reached the client's side, read or not, and what little waits
    /// in this side's buffer.
    std::int64_t sent() const { return sent_; }
    /// How many clients have hung up.
    int hangUps() const { return hangUps_; }

private:
    void serve(const std::stop_token& stopping);
    /// Until the client or the test ends it.
    void talk(const Socket& connection, const std::stop_token& stopping);
    bool sendAll(const Socket& connection, const std::string& bytes, const std::stop_token& stopping);

    Script script_;
    Socket listener_;
    std::uint16_t port_ = 0;
    std::atomic<std::int64_t> sent_ = 0;
    std::atomic<int> hangUps_ = 0;
    std::jthread thread_;
};

/// An opening that announces a body of no length, which therefore lasts until the connection ends.
inline std::string endlessBodyOpening()
{
    return "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n";
}

/// An opening that sends the client back to this peer, with a body in chunks, which lasts as long as they come.
inline std::string endlessRedirectionOpening()
{
    return "HTTP/1.1 302 Found\r\nLocation: /\r\nTransfer-Encoding: chunked\r\n\r\n";
}

/// A filler for a body in chunks: one chunk of 64 KiB.
inline std::string chunkFiller()
{
    return "10000\r\n" + std::string(64 << 10, 'x') + "\r\n";
}

} // namespace sonarin::test
