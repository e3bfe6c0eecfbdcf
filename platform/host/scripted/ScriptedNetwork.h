#pragma once

#include "HostSockets.h"

#include <deque>
#include <string>

// The scripted handset's sockets are real, but its resolver asks nobody: it knows the name "localhost" and
// the address "127.0.0.1", so nothing beyond loopback can be reached.
namespace host::scripted {

/// A server in memory. For as long as it lives every new socket leads to it, whatever the port, and the
/// system sees none. It must outlive those sockets.
class Peer {
public:
    /// The system error of every fault.
    static constexpr SystemError kError = 0x2A;

    /// The one thing that goes wrong.
    enum class Fault {
        None,
        Create,
        NonBlocking,
        ConnectFails,   ///< At once.
        ConnectRefused, ///< Later.
        ConnectLost,    ///< Later, and the reason cannot be read.
        ConnectHangs,
        Poll,
        SendFails,
        SendCloses,
        SendHangs,
        ReceiveFails,
    };

    Peer();
    ~Peer();
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    Fault fault = Fault::None;
    /// What the peer says. No read takes from more than one piece; after the last the peer closes.
    std::deque<std::string> pieces;
    std::string received;

private:
    Peer* m_outer;
};

} // namespace host::scripted
