/*
 * Makes one attempt at a TCP connection and hands over the connected socket, or one holding -1 on
 * failure. `host` must be a dotted IPv4 address, since `inet_addr` looks up no names.
 */
#pragma once

#include "engine/console/Socket.h"

#include <arpa/inet.h>

#include <cstdint>

namespace sonarin::test {

/// No socket when nobody listens there.
inline Socket connectTo(std::uint16_t port, const char* host = "127.0.0.1")
{
    Socket client(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {inet_addr(host)}};
    const bool connected =
        connect(client.descriptor(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    return connected ? std::move(client) : Socket(-1);
}

} // namespace sonarin::test
