/*
 * Plays a fixed script over a bare TCP socket, from a thread of its own. `serve` accepts a client
 * and stays in `talk` until that connection is over, while further clients wait in the listen
 * queue. Waits for a socket go through `waitFor`, which looks for a stop request between short
 * polls, so that the destructor can end the thread. The two counters are atomic because the test
 * reads them while the thread writes.
 */
#include "support/RawPeer.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>

#include <stdexcept>

namespace sonarin::test {
namespace {

/// How soon the thread notices the end of the test.
constexpr int pollMilliseconds = 20;

bool waitFor(const Socket& socket, short events, const std::stop_token& stopping)
{
    pollfd watched{.fd = socket.descriptor(), .events = events, .revents = 0};
    while (!stopping.stop_requested()) {
        // Errors and hang-ups wake `poll` too, without being asked for, and the caller's next call
        // on the socket then reveals them. An interrupted poll just goes round again.
        if (poll(&watched, 1, pollMilliseconds) > 0)
            return true;
    }
    return false;
}

} // namespace

RawPeer::RawPeer(Script script) : script_(std::move(script)), listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // Port 0 lets the system choose a free one, which `getsockname` then writes into `address`.
    if (bind(listener_.descriptor(), generic, length) != 0 || listen(listener_.descriptor(), 8) != 0 ||
        getsockname(listener_.descriptor(), generic, &length) != 0)
        throw std::runtime_error("Cannot listen on loopback");
    port_ = ntohs(address.sin_port);
    // Started last, when the listener and the port are ready for it.
    thread_ = std::jthread([this](const std::stop_token& stopping) { serve(stopping); });
}

RawPeer::~RawPeer()
{
    // `thread_` is the last member and so the first destroyed: it is joined while the listener and
    // counters still exist.
    thread_.request_stop();
}

std::string RawPeer::url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void RawPeer::serve(const std::stop_token& stopping)
{
    while (waitFor(listener_, POLLIN, stopping)) {
        const Socket connection(accept4(listener_.descriptor(), nullptr, nullptr, SOCK_CLOEXEC));
        if (!connection)
            continue;
        // A small buffer, so that what has been sent is what the client's side has received, give or take that.
        const int buffer = 16 << 10;
        setsockopt(connection.descriptor(), SOL_SOCKET, SO_SNDBUF, &buffer, sizeof buffer);
        talk(connection, stopping);
    }
}

void RawPeer::talk(const Socket& connection, const std::stop_token& stopping)
{
    // The request ends with an empty line; no request here has a body.
    std::string request;
    char bytes[4096];
    // The whole request is searched, as its empty line may be split between two reads.
    while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t got =
            waitFor(connection, POLLIN, stopping) ? recv(connection.descriptor(), bytes, sizeof bytes, 0) : 0;
        if (got <= 0) {
            hangUps_ += got == 0 ? 1 : 0;
            return;
        }
        request.append(bytes, static_cast<std::size_t>(got));
    }

    if (!sendAll(connection, script_.opening, stopping))
        return;
    while (!stopping.stop_requested()) {
        if (!script_.filler.empty() && !sendAll(connection, script_.filler, stopping))
            return;
        // A stop request is not seen during this sleep, so the gap also bounds how promptly the
        // destructor returns.
        std::this_thread::sleep_for(script_.gap);
        // A client that only goes away is noticed too.
        pollfd watched{.fd = connection.descriptor(), .events = POLLIN | POLLRDHUP, .revents = 0};
        // A timeout of 0 takes a glance without waiting. Further bytes from the client may wake it
        // as well, but do not count as leaving.
        if (poll(&watched, 1, 0) > 0 && (watched.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0) {
            ++hangUps_;
            return;
        }
    }
}

bool RawPeer::sendAll(const Socket& connection, const std::string& bytes, const std::stop_token& stopping)
{
    // A send may take a part: the 65,545 bytes of `chunkFiller` go out in several rounds through
    // the small buffer. Counting each part at once keeps `sent` current while a slow client holds
    // up the rest.
    for (std::size_t done = 0; done < bytes.size();) {
        if (!waitFor(connection, POLLOUT, stopping))
            return false;
        // MSG_DONTWAIT keeps a full buffer from blocking the thread where it could not see a stop
        // request, and MSG_NOSIGNAL turns a departed client into an error instead of a fatal
        // SIGPIPE.
        const ssize_t written =
            send(connection.descriptor(), bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            continue;
        if (written < 0) {
            ++hangUps_;
            return false;
        }
        done += static_cast<std::size_t>(written);
        sent_ += written;
    }
    return true;
}

} // namespace sonarin::test
