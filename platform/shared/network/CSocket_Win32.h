#pragma once

#include "HostSockets.h"
#include "ICSocket.h"

#include <memory>

/// ICSocket on the handset's sockets.
class CSocket_Win32 final : public ICSocket {
public:
    /// The most that one update sends or receives.
    static constexpr size_t kMaxStepSize = 2048;

    /// Null when memory is exhausted.
    static std::unique_ptr<ICSocket> create();

    ~CSocket_Win32() override;

    bool isBusy() const override { return m_operation.state != State::Idle; }
    Result getResult() const override { return isBusy() ? NET_BUSY : m_operation.result; }
    uint32_t getSystemError() const override { return m_operation.systemError; }
    std::span<const uint8_t> getBuffer() const override;
    size_t getBytesTransferred() const override { return m_operation.transferred; }

    Result connect(std::string_view hostName, uint16_t port, int32_t timeoutMs) override;
    Result disconnect() override;
    Result send(std::span<const uint8_t> bytes, int32_t timeoutMs) override;
    Result receive(std::span<uint8_t> buffer, int32_t timeoutMs) override;
    void update(int32_t elapsedMs) override;

private:
    enum class State { Idle, Connecting, Sending, Receiving };

    /// What every request starts afresh. The socket is open whenever the state is not Idle.
    struct Operation {
        State state = State::Idle;
        std::span<const uint8_t> source;
        std::span<uint8_t> destination;
        size_t transferred = 0;
        Result result = NET_OK;
        host::SystemError systemError = host::kNoSystemError;
        int32_t countdownMs = 0; ///< The time-out while busy, the idle timer afterwards.
    };

    Result open(int32_t timeoutMs);
    Result prepareTransfer(std::span<const uint8_t> buffer);
    Result begin(State state, int32_t timeoutMs);
    Result recordFailure(Result result, host::SystemError error = host::kNoSystemError);
    void closeSocket();

    /// Whether the countdown has just run out.
    bool countDown(int32_t elapsedMs);
    void stepConnect();
    void stepSend();
    void stepReceive();
    void finish(Result result, host::SystemError error = host::kNoSystemError);

    std::unique_ptr<host::Socket> m_socket;
    host::HostEntry m_peer;
    uint16_t m_port = 0;
    Operation m_operation;
};
