#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

/// The handset's network: name resolution, and TCP clients over IPv4.
namespace host {

/// The system's own code for a failure.
using SystemError = uint32_t;
inline constexpr SystemError kNoSystemError = 0;

/// In the order in which it is written and sent.
using Address = std::array<uint8_t, 4>;

struct HostEntry {
    std::string name; ///< The official one, which may differ from the name asked for.
    Address address{};
};

/// These two wait for the resolver's answer. A host with several addresses gives its first.
SystemError findHostByName(const std::string& name, HostEntry& entry);
SystemError findHostByAddress(const std::string& dottedAddress, HostEntry& entry);

/// How far one call on a socket came.
struct SocketStep {
    enum class Status { Done, WouldBlock, Closed, Failed };

    Status status = Status::Done;
    size_t count = 0;                   ///< The bytes moved.
    SystemError error = kNoSystemError; ///< Why it failed.
};

/// One end of a connection. Destroying it shuts both directions down and closes it.
class Socket {
public:
    virtual ~Socket() = default;

    /// After this no call waits.
    virtual SystemError makeNonBlocking() = 0;

    virtual SocketStep connect(const Address& address, uint16_t port) = 0;
    /// Follows a connect that would have blocked. Closed means that the attempt came to nothing, and
    /// takePendingError says why; Failed, that the system could not be asked.
    virtual SocketStep pollConnection() = 0;
    virtual std::optional<SystemError> takePendingError() = 0;

    /// A peer that has gone is a failure, never a signal.
    virtual SocketStep send(std::span<const uint8_t> bytes) = 0;
    virtual SocketStep receive(std::span<uint8_t> buffer) = 0;
};

SystemError createSocket(std::unique_ptr<Socket>& socket);

} // namespace host
