#include "engine/console/Console.h"

#include "engine/base/Log.h"
#include "engine/console/Commands.h"

#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <system_error>

namespace sonarin {
namespace {

constexpr int socketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;
constexpr std::size_t longestLine = 64 << 10;
constexpr auto listenerRest = std::chrono::milliseconds(250);

/// Gives the port that it got.
std::uint16_t listenOnLoopback(const Socket& socket, std::uint16_t port)
{
    const int on = 1;
    setsockopt(socket.descriptor(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);

    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t length = sizeof address;
    if (bind(socket.descriptor(), generic, length) != 0 || listen(socket.descriptor(), SOMAXCONN) != 0 ||
        getsockname(socket.descriptor(), generic, &length) != 0) {
        const int cause = errno;
        throw std::system_error(cause, std::generic_category(),
                                fmt::format("cannot open the console on port {}", port));
    }
    return ntohs(address.sin_port);
}

bool isWorthRetrying()
{
    return errno == EAGAIN || errno == EINTR;
}

bool isShortOfResources()
{
    return errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM;
}

bool isHttpToken(std::string_view text)
{
    constexpr std::string_view symbols = "!#$%&'*+-.^_`|~";
    return !text.empty() && std::ranges::all_of(text, [symbols](unsigned char c) {
        return std::isalnum(c) || symbols.find(static_cast<char>(c)) != std::string_view::npos;
    });
}

bool isHttpVersion(std::string_view text)
{
    constexpr std::string_view name = "HTTP/";
    if (text.size() <= name.size() || strncasecmp(text.data(), name.data(), name.size()) != 0)
        return false;
    const std::string_view number = text.substr(name.size());
    return std::isdigit(static_cast<unsigned char>(number.front())) &&
           std::ranges::all_of(number, [](unsigned char c) { return std::isdigit(c) || c == '.'; });
}

/// A method, a target and a version, as a browser sends when any web page asks it to.
bool isHttpRequestLine(std::string_view line)
{
    const auto firstSpace = line.find(' ');
    const auto lastSpace = line.rfind(' ');
    return firstSpace != std::string_view::npos && lastSpace > firstSpace + 1 &&
           isHttpToken(line.substr(0, firstSpace)) && isHttpVersion(line.substr(lastSpace + 1));
}

} // namespace

Console::Console(Engine& engine, std::uint16_t port)
    : engine_(engine), listener_(socket(AF_INET, SOCK_STREAM | socketFlags, 0)),
      port_(listenOnLoopback(listener_, port))
{
    log::info("The console listens on 127.0.0.1:{}", port_);
}

void Console::serveUntil(std::chrono::steady_clock::time_point time)
{
    using namespace std::chrono;
    do
        serve(std::max(ceil<milliseconds>(time - steady_clock::now()), 0ms));
    while (steady_clock::now() < time);
}

void Console::serve(std::chrono::milliseconds patience)
{
    const bool listening = std::chrono::steady_clock::now() >= listenerRestsUntil_;
    std::vector<pollfd> watched;
    if (listening)
        watched.push_back({listener_.descriptor(), POLLIN, 0});
    // A client is not listened to while it leaves its answers unread.
    for (const Client& client : clients_)
        watched.push_back(
            {client.socket.descriptor(), static_cast<short>(client.unsent.empty() ? POLLIN : POLLOUT), 0});
    if (poll(watched.data(), watched.size(), static_cast<int>(patience.count())) <= 0)
        return;

    for (Client& client : clients_) {
        if (client.unsent.empty())
            receive(client);
        send(client);
    }
    std::erase_if(clients_, [](const Client& client) { return !client.talking && client.unsent.empty(); });
    if (listening)
        admit();
}

void Console::admit()
{
    Socket accepted{accept4(listener_.descriptor(), nullptr, nullptr, socketFlags)};
    if (!accepted) {
        if (isShortOfResources())
            listenerRestsUntil_ = std::chrono::steady_clock::now() + listenerRest;
        return;
    }
    if (clients_.size() < mostClients) {
        clients_.push_back({.socket = std::move(accepted)});
        return;
    }
    const std::string refusal = fmt::format("{{\"error\":\"the console has {} clients already\"}}\n", mostClients);
    ::send(accepted.descriptor(), refusal.data(), refusal.size(), MSG_NOSIGNAL);
}

void Console::receive(Client& client)
{
    std::array<char, 4096> buffer{};
    const ssize_t count = recv(client.socket.descriptor(), buffer.data(), buffer.size(), 0);
    if (count < 0) {
        client.talking = isWorthRetrying();
        return;
    }
    client.talking = count > 0;
    client.received.append(buffer.data(), count);
    if (!client.talking && !client.received.empty())
        client.received += '\n'; // The last line needs no line break.

    for (auto end = client.received.find('\n'); end != std::string::npos; end = client.received.find('\n')) {
        std::string line = client.received.substr(0, end);
        client.received.erase(0, end + 1);
        if (line.ends_with('\r'))
            line.pop_back();
        // Any web page can make a browser send a request here, with commands in its body.
        if (isHttpRequestLine(line)) {
            client.talking = false;
            return;
        }
        client.unsent += runCommand(engine_, line) + '\n';
    }
    if (client.received.size() > longestLine) {
        client.unsent += "{\"error\":\"the line is too long\"}\n";
        client.talking = false;
    }
}

void Console::send(Client& client)
{
    if (client.unsent.empty())
        return;
    const ssize_t count = ::send(client.socket.descriptor(), client.unsent.data(), client.unsent.size(), MSG_NOSIGNAL);
    if (count >= 0) {
        client.unsent.erase(0, count);
    } else if (!isWorthRetrying()) {
        client.unsent.clear();
        client.talking = false;
    }
}

} // namespace sonarin
