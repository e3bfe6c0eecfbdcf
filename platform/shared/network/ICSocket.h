#pragma once

#include "CClass.h"
#include "NetResult.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

/// A TCP client that does one operation at a time, and moves only when it is updated. A request answers
/// NET_OK once it is under way, and NET_BUSY, changing nothing, while another is.
///
/// A failure closes the connection. After a success it stays open for kIdleTimeMs, for the next operation.
class ICSocket : public CClass {
public:
    static constexpr ClassId kClassId = hashString("ICSocket");
    static constexpr int32_t kNoTimeout = 0;
    static constexpr int32_t kIdleTimeMs = 30000;

    virtual bool isBusy() const = 0;
    /// NET_BUSY until the operation has ended.
    virtual Result getResult() const = 0;
    /// The system's code for the failure; 0 when it saw none, as with a time-out.
    virtual uint32_t getSystemError() const = 0;
    virtual std::span<const uint8_t> getBuffer() const = 0;
    virtual size_t getBytesTransferred() const = 0;

    /// Ends at once when a connection to the same address and port is open. Resolving the name may wait.
    virtual Result connect(std::string_view hostName, uint16_t port, int32_t timeoutMs) = 0;
    /// Also abandons the operation in progress.
    virtual Result disconnect() = 0;

    /// Ends when all is sent. For both, the caller keeps the bytes alive until the operation has ended.
    virtual Result send(std::span<const uint8_t> bytes, int32_t timeoutMs) = 0;
    /// Ends with the first bytes to arrive, however few.
    virtual Result receive(std::span<uint8_t> buffer, int32_t timeoutMs) = 0;

    virtual void update(int32_t elapsedMs) = 0;

protected:
    ICSocket() : CClass(kClassId) {}
};
