#include "CSocket_Win32.h"

#include "Debug.h"
#include "Memory.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

using Status = host::SocketStep::Status;

host::SystemError resolve(const std::string& hostName, host::HostEntry& entry) {
    if (host::findHostByName(hostName, entry) == host::kNoSystemError)
        return host::kNoSystemError;
    return host::findHostByAddress(hostName, entry);
}

template <typename Byte>
std::span<Byte> nextPart(std::span<Byte> buffer, size_t done) {
    return buffer.subspan(done, std::min(buffer.size() - done, CSocket_Win32::kMaxStepSize));
}

} // namespace

std::unique_ptr<ICSocket> CSocket_Win32::create() {
    return tryMakeUnique<CSocket_Win32>();
}

CSocket_Win32::~CSocket_Win32() {
    CSocket_Win32::disconnect();
}

std::span<const uint8_t> CSocket_Win32::getBuffer() const {
    return m_operation.source.empty() ? m_operation.destination : m_operation.source;
}

Result CSocket_Win32::connect(std::string_view hostName, uint16_t port, int32_t timeoutMs) {
    if (isBusy())
        return NET_BUSY;
    const std::string name(hostName);
    debugPrint("SOCKET: connect requested, host %s, port %hu, timeout %i", name.c_str(), port, timeoutMs);
    m_operation = {};

    host::HostEntry peer;
    if (const host::SystemError error = resolve(name, peer))
        return recordFailure(NET_ERROR_HOST_NOT_FOUND, error);
    if (m_socket && peer.address == m_peer.address && port == m_port)
        return NET_OK;

    closeSocket();
    m_peer = std::move(peer);
    m_port = port;
    return open(timeoutMs);
}

Result CSocket_Win32::open(int32_t timeoutMs) {
    if (const host::SystemError error = host::createSocket(m_socket))
        return recordFailure(NET_ERROR_SOCKET_CREATE, error);
    if (const host::SystemError error = m_socket->makeNonBlocking())
        return recordFailure(NET_ERROR_CONNECT, error);

    const host::SocketStep step = m_socket->connect(m_peer.address, m_port);
    if (step.status == Status::WouldBlock)
        return begin(State::Connecting, timeoutMs);
    return step.status == Status::Done ? NET_OK : recordFailure(NET_ERROR_CONNECT, step.error);
}

Result CSocket_Win32::disconnect() {
    debugPrint("SOCKET: disconnect requested");
    closeSocket();
    m_operation = {};
    return NET_OK;
}

Result CSocket_Win32::send(std::span<const uint8_t> bytes, int32_t timeoutMs) {
    if (isBusy())
        return NET_BUSY;
    debugPrint("SOCKET: send requested, buffer %lx, numBytes %zu, timeout %i",
               reinterpret_cast<unsigned long>(bytes.data()), bytes.size(), timeoutMs);
    if (const Result refusal = prepareTransfer(bytes))
        return refusal;
    debugPrint("SOCKET: sending %zu bytes", bytes.size());
    m_operation.source = bytes;
    return begin(State::Sending, timeoutMs);
}

Result CSocket_Win32::receive(std::span<uint8_t> buffer, int32_t timeoutMs) {
    if (isBusy())
        return NET_BUSY;
    debugPrint("SOCKET: receive requested, buffer %lx, bufSize %zu, timeout %i",
               reinterpret_cast<unsigned long>(buffer.data()), buffer.size(), timeoutMs);
    if (const Result refusal = prepareTransfer(buffer))
        return refusal;
    debugPrint("SOCKET: receiving up to %zu bytes", buffer.size());
    m_operation.destination = buffer;
    return begin(State::Receiving, timeoutMs);
}

Result CSocket_Win32::prepareTransfer(std::span<const uint8_t> buffer) {
    m_operation = {};
    if (!m_socket)
        m_operation.result = NET_ERROR_NOT_CONNECTED;
    else if (buffer.empty())
        m_operation.result = NET_ERROR_ARGUMENT;
    return m_operation.result;
}

Result CSocket_Win32::begin(State state, int32_t timeoutMs) {
    m_operation.state = state;
    m_operation.countdownMs = timeoutMs;
    return NET_OK;
}

Result CSocket_Win32::recordFailure(Result result, host::SystemError error) {
    m_operation.result = result;
    m_operation.systemError = error;
    closeSocket();
    return result;
}

void CSocket_Win32::closeSocket() {
    if (!m_socket)
        return;
    debugPrint("SOCKET: releasing socket");
    m_socket.reset();
}

void CSocket_Win32::update(int32_t elapsedMs) {
    const bool expired = countDown(elapsedMs);
    if (expired && isBusy()) {
        debugPrint("SOCKET: Timeout triggered");
        return finish(NET_ERROR_TIMEOUT);
    }
    switch (m_operation.state) {
    case State::Connecting:
        return stepConnect();
    case State::Sending:
        return stepSend();
    case State::Receiving:
        return stepReceive();
    case State::Idle:
        if (expired) {
            debugPrint("SOCKET: Idle timer triggered");
            closeSocket();
        }
    }
}

bool CSocket_Win32::countDown(int32_t elapsedMs) {
    int32_t& remainingMs = m_operation.countdownMs;
    if (remainingMs <= 0)
        return false;
    remainingMs = std::max(remainingMs - elapsedMs, 0);
    return remainingMs == 0;
}

void CSocket_Win32::stepConnect() {
    const host::SocketStep step = m_socket->pollConnection();
    switch (step.status) {
    case Status::WouldBlock:
        return;
    case Status::Done:
        debugPrint("SOCKET: Connected to host %s", m_peer.name.c_str());
        return finish(NET_OK);
    case Status::Failed:
        debugPrint("SOCKET: Connect - failed - error %x", step.error);
        return finish(NET_ERROR_CONNECT, step.error);
    case Status::Closed:
        const auto error = m_socket->takePendingError();
        if (error)
            debugPrint("SOCKET: Connect - failed - connect error %x", *error);
        else
            debugPrint("SOCKET: Connect - failed - unknown error");
        return finish(NET_ERROR_CONNECT, error.value_or(host::kNoSystemError));
    }
}

void CSocket_Win32::stepSend() {
    const host::SocketStep step = m_socket->send(nextPart(m_operation.source, m_operation.transferred));
    switch (step.status) {
    case Status::WouldBlock:
        return debugPrint("SOCKET: Send - blocked");
    case Status::Closed:
        debugPrint("SOCKET: Send failed - disconnected");
        return finish(NET_ERROR_NOT_CONNECTED);
    case Status::Failed:
        debugPrint("SOCKET: Send - failed - error %x", step.error);
        return finish(NET_ERROR_SEND, step.error);
    case Status::Done:
        m_operation.transferred += step.count;
        debugPrint("SOCKET: Send - sent %zu/%zu bytes", m_operation.transferred, m_operation.source.size());
        if (m_operation.transferred == m_operation.source.size())
            finish(NET_OK);
    }
}

void CSocket_Win32::stepReceive() {
    const host::SocketStep step = m_socket->receive(nextPart(m_operation.destination, 0));
    switch (step.status) {
    case Status::WouldBlock:
        return debugPrint("SOCKET: Receive - blocked");
    case Status::Closed:
        debugPrint("SOCKET: Receive - disconnected");
        return finish(NET_ERROR_NOT_CONNECTED);
    case Status::Failed:
        debugPrint("SOCKET: Receive - error 0x%x", step.error);
        return finish(NET_ERROR_RECEIVE, step.error);
    case Status::Done:
        m_operation.transferred = step.count;
        debugPrint("SOCKET: Receive - received %zu/%zu bytes", step.count, m_operation.destination.size());
        return finish(NET_OK);
    }
}

void CSocket_Win32::finish(Result result, host::SystemError error) {
    if (result != NET_OK)
        recordFailure(result, error);
    m_operation.countdownMs = result == NET_OK ? kIdleTimeMs : 0;
    m_operation.state = State::Idle;
    debugPrint("SOCKET: complete (0x%04x, 0x%04x)", result, error);
}
