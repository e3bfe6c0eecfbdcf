#pragma once

#include "CArrayInputStream.h"
#include "CNetData.h"
#include "CNetPayloadWriter.h"
#include "CZolt.h"

#include <functional>
#include <memory>
#include <string>

/// The base of the online services. Give a service a request layer and a URL, make one of its requests,
/// update it until it is no longer busy, and read the result object. Services may share a request layer,
/// and then take turns.
///
/// Every request answers NET_BUSY unless canSend, and NET_ERROR_DATA when a length or a count is too large
/// for its field. On any answer but NET_OK nothing is sent.
class CNetAPI {
public:
    static constexpr int32_t kDefaultAttempts = 3;

    CNetAPI() { m_route.attempts = kDefaultAttempts; }
    virtual ~CNetAPI() = default;
    CNetAPI(const CNetAPI&) = delete;
    CNetAPI& operator=(const CNetAPI&) = delete;

    // NetRoute explains the settings.
    void setZolt(CZolt& zolt) { m_zolt = &zolt; }
    void setUrl(std::string_view url, bool isFormat = false);
    void setUrlFormatArgument(uint8_t argument) { m_route.formatArgument = argument; }
    void setTransport(NetTransportKind kind) { m_route.transport = kind; }
    void setAttempts(int32_t attempts) { m_route.attempts = attempts; }
    void setKeepConnection(bool keep) { m_route.keepConnection = keep; }

    bool canSend() const { return !m_busy && m_zolt && !m_zolt->isBusy(); }
    /// Both send the stored request, which is the latest one made.
    Result send();
    Result resend() { return send(); }
    void update(int32_t elapsedMs);
    void cancel();

    /// Ends the exchange and forgets its outcome; with `freeBuffers` the stored request too.
    void reset(bool freeBuffers);
    void freeRequest();

    bool isBusy() const { return m_busy; }
    Result getResult() const { return m_busy ? NET_BUSY : m_result; }
    /// After NET_ERROR_APPLICATION, the server's error.
    MessageId getResponseId() const { return m_responseId; }

    /// Null unless a response arrived. One that could not be parsed leaves what was read of it.
    CNetData* getResultObject() const { return m_resultObject.get(); }
    std::unique_ptr<CNetData> detachResultObject() { return std::move(m_resultObject); }
    void freeResultObject() { m_resultObject.reset(); }

    /// Makes the result object out of a response frame, as update does with the one that arrives.
    Result parseResponse(std::span<const uint8_t> frame);

protected:
    struct StoredRequest {
        MessageId id = 0;
        MessageId expectedId = kAnyResponse;
        ByteArray payload;
        ByteArray extra;
    };

    /// Called twice, and must write the same both times.
    using WritePayload = std::function<void(CNetPayloadWriter&)>;

    /// Null when memory is exhausted.
    virtual std::unique_ptr<CNetData> createResultObject() const;
    /// Fills the result object in from the payload.
    virtual Result parseResult(CArrayInputStream& stream);
    static Result parseBlob(CNetData& object, CArrayInputStream& stream);

    /// Replaces the stored request.
    Result storeRequest(MessageId id, MessageId expectedId, const WritePayload& write);
    Result storeAndSend(MessageId id, MessageId expectedId, const WritePayload& write);

    StoredRequest m_request;

private:
    Result buildPayload(const WritePayload& write);
    void complete();

    CZolt* m_zolt = nullptr;
    std::string m_url;
    NetRoute m_route; ///< Its URL is a view of m_url.

    bool m_busy = false;
    Result m_result = NET_OK;
    MessageId m_responseId = 0;
    std::unique_ptr<CNetData> m_resultObject;
};
