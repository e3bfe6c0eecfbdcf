#pragma once

#include "CNetAppDescriptor.h"
#include "CZoltUtil.h"
#include "ICSocket.h"
#include "Memory.h"

#include <memory>
#include <span>
#include <string_view>
#include <utility>

enum NetPhase : int32_t {
    NET_PHASE_IDLE,
    NET_PHASE_STARTED,
    NET_PHASE_CONNECTING,
    NET_PHASE_SENDING,
    NET_PHASE_RECEIVING,
    NET_PHASE_COMPLETE,
};

/// Carries one request at a time to a server and brings its response back. This class connects, keeps the
/// time and cleans up; a subclass holds the conversation in between, one socket operation at a time.
class CTransport {
public:
    virtual ~CTransport();
    CTransport(const CTransport&) = delete;
    CTransport& operator=(const CTransport&) = delete;

    /// The caller keeps the body alive until the transport is no longer busy. A kept connection serves the
    /// next request to the same server, and is closed once updates have added up to ICSocket::kIdleTimeMs.
    Result startRequest(const CNetAppDescriptor& descriptor, std::string_view url,
                        std::span<const uint8_t> body, bool keepConnection);
    void update(int32_t elapsedMs);
    /// Closes the connection and forgets the request, at any time.
    void abort();

    bool isBusy() const { return m_stage != Stage::Idle; }
    Result getResult() const { return isBusy() ? NET_BUSY : m_result; }
    /// The socket's system error at the failure.
    uint32_t getErrorDetail() const { return m_errorDetail; }
    /// The percentage is that of the phase.
    NetPhase getProgress(int32_t* percent = nullptr) const;

    /// Empty after a failure. It lasts until the next request.
    std::span<const uint8_t> getResponse() const { return m_response; }
    size_t getResponseSize() const { return m_response.size(); }
    /// While the transport is busy the socket may be writing there, so these two then take nothing.
    ByteArray detachResponse() { return isBusy() ? ByteArray() : std::move(m_response); }
    void freeResponse() { detachResponse(); }

protected:
    struct Progress {
        NetPhase phase;
        int32_t percent = 0;
    };

    /// What the log calls connecting. A subclass numbers its steps from the next value on.
    static constexpr int32_t kConnectingStep = 2;
    static constexpr int32_t kAllPercent = 100;

    explicit CTransport(const char* logPrefix);

    /// Forgets the previous conversation and gets ready for this request's; false if it cannot be held.
    virtual bool prepare() = 0;
    virtual void onConnected() = 0;
    /// The send or receive that the subclass asked for has succeeded.
    virtual void onTransferred(size_t count) = 0;
    virtual int32_t getStep() const = 0;
    virtual Progress getStepProgress() const = 0;

    const NetUrl& getUrl() const { return m_request.url; }
    std::span<const uint8_t> getBody() const { return m_request.body; }
    Progress getBodyProgress() const;
    Progress getResponseProgress() const;

    /// A refusal by the socket fails the request.
    void send(std::span<const uint8_t> bytes);
    void receive(std::span<uint8_t> buffer);

    /// Makes room for a response of a known size, and puts in as much of `start` as belongs to it.
    bool beginResponse(size_t size, std::span<const uint8_t> start);
    /// Counts the bytes that have just arrived in the response, then asks for more or succeeds.
    void receiveRest(size_t arrived);
    void setResponse(ByteArray response) { m_response = std::move(response); }

    void succeed() { m_stage = Stage::Finished; }
    /// Does nothing for NET_OK, or when the outcome is already settled.
    void fail(Result code);

private:
    enum class Stage { Idle, Started, Connecting, Conversing, Finished };

    struct Request {
        NetUrl url;
        std::span<const uint8_t> body;
        int32_t totalTimeoutMs = 0;
        int32_t connectTimeoutMs = 0;
        bool keepConnection = false;
        int64_t elapsedMs = 0;
    };

    void reset();
    void advance();
    void connect();
    void takeSocketResult();
    void complete();
    void watchTime(int32_t elapsedMs);
    Progress getStageProgress() const;

    const char* m_logPrefix;
    std::unique_ptr<ICSocket> m_socket; ///< Null when memory was exhausted; no request starts then.
    Request m_request;
    ByteArray m_response;
    size_t m_received = 0;
    Stage m_stage = Stage::Idle;
    Result m_result = NET_OK;
    uint32_t m_errorDetail = 0;
};
