/*
 * Resolves names from fixed loopback entries and hands out sockets that lead either to the real
 * network or to the innermost living Peer. createSocket makes that choice once, so a socket stays
 * with its peer even when another is created later. A PeerSocket tracks no progress itself: its
 * calls consult the peer's present fault, and the data goes to and from the peer's own fields.
 */
#include "ScriptedNetwork.h"

#include "PosixSockets.h"

#include <algorithm>
#include <utility>

namespace host {
namespace {

using scripted::Peer;
using Fault = Peer::Fault;
using Status = SocketStep::Status;

constexpr SystemError kUnknownHost = 2;
constexpr SocketStep kFailure{Status::Failed, 0, Peer::kError};

Peer* currentPeer = nullptr;

SystemError findLoopback(bool matches, HostEntry& entry) {
    if (!matches)
        return kUnknownHost;
    entry = {"localhost", {127, 0, 0, 1}};
    return kNoSystemError;
}

class PeerSocket final : public Socket {
public:
    explicit PeerSocket(Peer& peer) : m_peer(peer) {}

    SystemError makeNonBlocking() override { return has(Fault::NonBlocking) ? Peer::kError : kNoSystemError; }

    SocketStep connect(const Address& /*address*/, uint16_t /*port*/) override {
        // Success is never immediate: the caller has to go on to pollConnection to learn how the
        // attempt ended.
        return has(Fault::ConnectFails) ? kFailure : SocketStep{Status::WouldBlock};
    }

    SocketStep pollConnection() override {
        if (has(Fault::Poll))
            return kFailure;
        // Both faults look the same here; takePendingError then tells them apart, with an error
        // code for a refused connection and nothing for a lost one.
        if (has(Fault::ConnectRefused) || has(Fault::ConnectLost))
            return {Status::Closed};
        return {has(Fault::ConnectHangs) ? Status::WouldBlock : Status::Done};
    }

    std::optional<SystemError> takePendingError() override {
        return has(Fault::ConnectLost) ? std::nullopt : std::optional(Peer::kError);
    }

    SocketStep send(std::span<const uint8_t> bytes) override {
        if (has(Fault::SendFails))
            return kFailure;
        if (has(Fault::SendCloses))
            return {Status::Closed};
        if (has(Fault::SendHangs))
            return {Status::WouldBlock};
        m_peer.received.append(bytes.begin(), bytes.end());
        return {Status::Done, bytes.size()};
    }

    SocketStep receive(std::span<uint8_t> buffer) override {
        if (has(Fault::ReceiveFails))
            return kFailure;
        if (m_peer.pieces.empty())
            return {Status::Closed};
        std::string& piece = m_peer.pieces.front();
        // With the piece "hello" and a buffer of three bytes, one read gives "hel" and the next
        // "lo", even if another piece is waiting.
        const size_t count = std::min(piece.size(), buffer.size());
        std::copy_n(piece.begin(), count, buffer.begin());
        if (piece.erase(0, count).empty())
            m_peer.pieces.pop_front();
        // An empty piece is used up and answers WouldBlock, which lets a test put a pause between
        // two pieces.
        return {count > 0 ? Status::Done : Status::WouldBlock, count};
    }

private:
    bool has(Fault fault) const { return m_peer.fault == fault; }

    Peer& m_peer;
};

} // namespace

// The previous peer is remembered and comes back in the destructor, so nested peers must end in
// reverse order.
scripted::Peer::Peer() : m_outer(std::exchange(currentPeer, this)) {}

scripted::Peer::~Peer() {
    currentPeer = m_outer;
}

SystemError findHostByName(const std::string& name, HostEntry& entry) {
    return findLoopback(name == "localhost", entry);
}

SystemError findHostByAddress(const std::string& dottedAddress, HostEntry& entry) {
    return findLoopback(dottedAddress == "127.0.0.1", entry);
}

SystemError createSocket(std::unique_ptr<Socket>& socket) {
    if (!currentPeer)
        return posix::createSocket(socket);
    if (currentPeer->fault == Fault::Create)
        return Peer::kError;
    socket = std::make_unique<PeerSocket>(*currentPeer);
    return kNoSystemError;
}

} // namespace host
