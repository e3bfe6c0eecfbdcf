#include "InstanceLock.h"

#include <sys/socket.h>
#include <sys/un.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <string>

namespace host::sdl {
namespace {

using posix::Descriptor;

// A holder that has only just bound the name, or is just ending, answers no knock for a moment.
constexpr int kAttempts = 10;
constexpr std::chrono::milliseconds kRetryDelay{10};

class Address {
public:
    /// A path that starts with a zero byte is abstract.
    explicit Address(std::string_view name) {
        const std::string path = '\0' + std::to_string(::geteuid()) + '/' + std::string(name);
        m_address.sun_family = AF_UNIX;
        m_size = offsetof(sockaddr_un, sun_path) + path.copy(m_address.sun_path, sizeof m_address.sun_path);
    }

    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&m_address); }
    socklen_t getSize() const { return static_cast<socklen_t>(m_size); }

private:
    sockaddr_un m_address{};
    size_t m_size;
};

/// Anyone can bind or connect to an abstract name, so both ends ask who is there.
bool isOwnUser(const Descriptor& connection) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(connection.get(), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == ::geteuid();
}

bool knock(const Address& address) {
    const Descriptor connection(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    return ::connect(connection.get(), address.get(), address.getSize()) == 0 && isOwnUser(connection);
}

/// Until the socket is shut down.
void answerKnocks(int socket, const std::function<void()>& onKnock) {
    // A signal must wake the message loop, not this thread.
    sigset_t everySignal;
    sigfillset(&everySignal);
    pthread_sigmask(SIG_BLOCK, &everySignal, nullptr);

    for (;;) {
        const Descriptor connection(::accept4(socket, nullptr, nullptr, SOCK_CLOEXEC));
        if (!connection && errno != EINTR && errno != ECONNABORTED)
            return;
        if (connection && isOwnUser(connection))
            onKnock();
    }
}

} // namespace

bool InstanceLock::claim(std::string_view name) {
    const Address address(name);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        if (::bind(socket.get(), address.get(), address.getSize()) == 0 &&
            ::listen(socket.get(), SOMAXCONN) == 0) {
            m_socket = std::move(socket);
            return true;
        }
        if (knock(address))
            return false;
        std::this_thread::sleep_for(kRetryDelay);
    }
    return true;
}

void InstanceLock::listen(std::function<void()> onKnock) {
    if (m_socket && !m_listener.joinable())
        m_listener = std::thread(answerKnocks, m_socket.get(), std::move(onKnock));
}

void InstanceLock::stopListening() {
    if (m_listener.joinable()) {
        ::shutdown(m_socket.get(), SHUT_RDWR);
        m_listener.join();
    }
    m_socket = Descriptor();
}

} // namespace host::sdl
