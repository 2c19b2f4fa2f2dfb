#pragma once

#include "engine/console/Socket.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace sonarin {

class Engine;

/// The debug console: a line of text in, a line of JSON out. It has no login, so it listens on loopback only.
class Console {
public:
    /// More clients than this are hung up on as soon as they connect.
    static constexpr std::size_t mostClients = 8;

    /// Port 0 takes any free one. Throws `std::runtime_error` when the port cannot be had.
    Console(Engine& engine, std::uint16_t port);

    std::uint16_t port() const { return port_; }

    /// Answers its clients until then, and at least once. A client that is slow or silent holds nothing up.
    void serveUntil(std::chrono::steady_clock::time_point time);

private:
    struct Client {
        Socket socket;
        std::string received;
        std::string unsent;
        bool talking = true;
    };

    void serve(std::chrono::milliseconds patience);
    void admit();
    void receive(Client& client);
    static void send(Client& client);

    Engine& engine_;
    Socket listener_;
    std::uint16_t port_;
    std::vector<Client> clients_;
    /// While the process is short of descriptors, a waiting client would keep the listener readable.
    std::chrono::steady_clock::time_point listenerRestsUntil_;
};

} // namespace sonarin
