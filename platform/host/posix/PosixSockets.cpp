/*
 * Name lookups and TCP clients are built on the system's socket calls. The lookups block, while a
 * PosixSocket from createSocket turns each answer of the system into a SocketStep through
 * stepOfError and stepOfTransfer. To connect without waiting, call makeNonBlocking, then connect,
 * then pollConnection for as long as it answers WouldBlock; after Closed, takePendingError has the
 * reason.
 */
#include "PosixSockets.h"

#include "Descriptor.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <bit>
#include <cerrno>
#include <cstdlib>

namespace host::posix {
namespace {

using Status = SocketStep::Status;

// Call this straight after the failure, before another system call can change errno.
SystemError lastError() {
    return static_cast<SystemError>(errno);
}

/// The resolver's codes are negative.
SystemError resolverError(int code) {
    // EAI_SYSTEM says only that the real reason is in errno. Other codes lose their sign to fit
    // the unsigned type.
    return code == EAI_SYSTEM ? lastError() : static_cast<SystemError>(std::abs(code));
}

sockaddr_in endpointOf(const Address& address, uint16_t port) {
    sockaddr_in endpoint{};
    endpoint.sin_family = AF_INET;
    // The port must be put into network byte order; the address already has it and is copied as it
    // is.
    endpoint.sin_port = htons(port);
    endpoint.sin_addr = std::bit_cast<in_addr>(address);
    return endpoint;
}

/// What a call that has just answered -1 comes to.
SocketStep stepOfError() {
    // An interrupted transfer has moved nothing and can be repeated, and an interrupted connect
    // goes on in the background, so EINTR also means "ask again later".
    if (errno == EWOULDBLOCK || errno == EINPROGRESS || errno == EINTR)
        return {Status::WouldBlock};
    return {Status::Failed, 0, lastError()};
}

SocketStep stepOfTransfer(ssize_t count) {
    if (count < 0)
        return stepOfError();
    // Receiving 0 bytes means that the peer has finished sending. An empty buffer gives 0 as well
    // and would look like Closed, so pass at least one byte.
    return {count > 0 ? Status::Done : Status::Closed, static_cast<size_t>(count)};
}

class PosixSocket final : public Socket {
public:
    explicit PosixSocket(Descriptor descriptor) : m_descriptor(std::move(descriptor)) {}

    // This body runs before m_descriptor is destroyed, so the connection is shut down while the
    // descriptor is still open. On a socket that never connected the calls fail without effect.
    ~PosixSocket() override {
        ::shutdown(m_descriptor.get(), SHUT_WR);
        ::shutdown(m_descriptor.get(), SHUT_RDWR);
    }

    SystemError makeNonBlocking() override {
        // The present flags are read first, so that O_NONBLOCK is added to them and does not
        // replace them.
        const int flags = ::fcntl(m_descriptor.get(), F_GETFL);
        if (flags < 0 || ::fcntl(m_descriptor.get(), F_SETFL, flags | O_NONBLOCK) < 0)
            return lastError();
        return kNoSystemError;
    }

    SocketStep connect(const Address& address, uint16_t port) override {
        const sockaddr_in endpoint = endpointOf(address, port);
        if (::connect(m_descriptor.get(), reinterpret_cast<const sockaddr*>(&endpoint), sizeof endpoint) < 0)
            return stepOfError();
        return {Status::Done};
    }

    SocketStep pollConnection() override {
        // The timeout of 0 makes poll answer at once. It reports POLLERR and POLLHUP without being
        // asked for them.
        pollfd request{m_descriptor.get(), POLLIN | POLLOUT, 0};
        if (::poll(&request, 1, 0) < 0)
            return stepOfError();
        if (request.revents == 0)
            return {Status::WouldBlock};
        // A socket whose attempt was refused counts as writable too.
        const bool connected = (request.revents & (POLLOUT | POLLERR | POLLHUP)) == POLLOUT;
        return {connected ? Status::Done : Status::Closed};
    }

    std::optional<SystemError> takePendingError() override {
        int error = 0;
        socklen_t size = sizeof error;
        // Reading SO_ERROR also clears it, so the reason can be fetched only once; 0 means that no
        // error was pending.
        if (::getsockopt(m_descriptor.get(), SOL_SOCKET, SO_ERROR, &error, &size) < 0)
            return std::nullopt;
        return static_cast<SystemError>(error);
    }

    SocketStep send(std::span<const uint8_t> bytes) override {
        // Without MSG_NOSIGNAL, a peer that has gone would raise SIGPIPE, which ends the process
        // by default. Fewer bytes than given may be taken, and the caller sends the rest.
        return stepOfTransfer(::send(m_descriptor.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL));
    }

    SocketStep receive(std::span<uint8_t> buffer) override {
        return stepOfTransfer(::recv(m_descriptor.get(), buffer.data(), buffer.size(), 0));
    }

private:
    Descriptor m_descriptor;
};

} // namespace

SystemError findHostByName(const std::string& name, HostEntry& entry) {
    addrinfo hints{};
    hints.ai_flags = AI_CANONNAME;
    hints.ai_family = AF_INET;
    // Without a socket type, the resolver would list the same address once for each type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* first = nullptr;
    if (const int code = ::getaddrinfo(name.c_str(), nullptr, &hints, &first); code != 0)
        return resolverError(code);

    // Name and address are copied out before the list that holds them is freed.
    entry.name = first->ai_canonname ? first->ai_canonname : name;
    entry.address = std::bit_cast<Address>(reinterpret_cast<const sockaddr_in*>(first->ai_addr)->sin_addr);
    ::freeaddrinfo(first);
    return kNoSystemError;
}

SystemError findHostByAddress(const std::string& dottedAddress, HostEntry& entry) {
    Address address{};
    // Text that is not a dotted address is reported as an unknown name, without asking the
    // resolver.
    if (::inet_pton(AF_INET, dottedAddress.c_str(), address.data()) != 1)
        return resolverError(EAI_NONAME);

    const sockaddr_in endpoint = endpointOf(address, 0);
    std::array<char, NI_MAXHOST> name{};
    // Without NI_NAMEREQD, an address that has no name would succeed and give its own digits as
    // the name.
    const int code = ::getnameinfo(reinterpret_cast<const sockaddr*>(&endpoint), sizeof endpoint, name.data(),
                                   name.size(), nullptr, 0, NI_NAMEREQD);
    if (code != 0)
        return resolverError(code);
    entry = {name.data(), address};
    return kNoSystemError;
}

SystemError createSocket(std::unique_ptr<Socket>& socket) {
    Descriptor descriptor(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!descriptor)
        return lastError();
    // On failure `socket` keeps what it held before.
    socket = std::make_unique<PosixSocket>(std::move(descriptor));
    return kNoSystemError;
}

} // namespace host::posix
