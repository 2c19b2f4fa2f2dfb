#include "desktop/services/HttpsServer.h"

#include <fmt/core.h>
#include <httplib.h>

#include <future>
#include <mutex>
#include <set>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

namespace sonarin::desktop {
namespace {

constexpr const char* loopback = "127.0.0.1";

/// Unlike a pool, it has no threads to start in advance, and a slow client keeps nobody waiting.
class ThreadPerConnection final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serve) override
    {
        std::erase_if(threads_, [](const auto& thread) {
            return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        try {
            threads_.push_back(std::async(std::launch::async, serve));
        } catch (const std::system_error&) {
            serve(); // On the listener's thread, while no other can be started.
        }
    }

    void shutdown() override { threads_.clear(); }

private:
    std::vector<std::future<void>> threads_;
};

/// The sockets of a server's TLS sessions. cpp-httplib does not tell them, and would wait out a silent client.
class OpenConnections {
public:
    void watch(SSL_CTX* context)
    {
        SSL_CTX_set_app_data(context, this);
        SSL_CTX_set_info_callback(context, [](const SSL* session, int event, int) {
            if (event == SSL_CB_HANDSHAKE_START)
                of(session).add(const_cast<SSL*>(session));
        });
    }

    /// Those that open later are cut too.
    void cut()
    {
        const std::lock_guard lock(mutex_);
        cut_ = true;
        for (const int socket : sockets_)
            ::shutdown(socket, SHUT_RDWR);
    }

private:
    static OpenConnections& of(const SSL* session)
    {
        return *static_cast<OpenConnections*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(session)));
    }

    /// OpenSSL calls this as it frees any session, which is before the server closes the socket.
    static void onFree(void* session, void* connections, CRYPTO_EX_DATA*, int, long, void*)
    {
        if (auto* self = static_cast<OpenConnections*>(connections)) {
            const std::lock_guard lock(self->mutex_);
            self->sockets_.erase(SSL_get_fd(static_cast<SSL*>(session)));
        }
    }

    void add(SSL* session)
    {
        static const int slot = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, onFree);
        SSL_set_ex_data(session, slot, this);
        const std::lock_guard lock(mutex_);
        sockets_.insert(SSL_get_fd(session));
        if (cut_)
            ::shutdown(SSL_get_fd(session), SHUT_RDWR);
    }

    std::mutex mutex_;
    std::set<int> sockets_;
    bool cut_ = false;
};

} // namespace

class HttpsServer::Listener final : public httplib::SSLServer {
public:
    explicit Listener(const Certificate& certificate) : SSLServer(certificate.x509(), certificate.key())
    {
        new_task_queue = [] { return std::make_unique<ThreadPerConnection>().release(); };
        set_socket_options([](socket_t) {}); // The default would let other programs share the port.
        set_tcp_nodelay(true);
        set_keep_alive_max_count(1);
    }

    /// `stop()` is not used: it does nothing until the thread has begun to accept.
    ~Listener() override
    {
        if (!thread_.joinable())
            return;
        const socket_t socket = svr_sock_.exchange(INVALID_SOCKET);
        ::shutdown(socket, SHUT_RDWR);
        connections_.cut();
        thread_.join();
        ::close(socket);
    }

    /// Gives the port.
    int start()
    {
        const int port = is_valid() ? bind_to_any_port(loopback) : -1;
        if (port < 0)
            throw std::runtime_error("Cannot open a port for the local web services");
        ::listen(svr_sock_, SOMAXCONN); // All the icons are asked for at once, and the default queue holds five.
        connections_.watch(ssl_context());
        try {
            thread_ = std::thread([this] { listen_after_bind(); });
        } catch (const std::system_error& error) {
            throw std::runtime_error(fmt::format("cannot start a thread for the local web services: {}", error.what()));
        }
        return port;
    }

private:
    OpenConnections connections_;
    std::thread thread_;
};

HttpsServer::HttpsServer(const Certificate& certificate, const Routes& addRoutes)
    : listener_(std::make_unique<Listener>(certificate))
{
    addRoutes(*listener_);
    url_ = fmt::format("https://{}:{}", loopback, listener_->start());
}

HttpsServer::~HttpsServer() = default;

} // namespace sonarin::desktop
