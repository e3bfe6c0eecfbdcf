#pragma once

#include "CHttpTransport.h"
#include "CNetAppDescriptor.h"
#include "CNetBlob.h"
#include "CSwpTransport.h"
#include "ZoltFrame.h"

#include <array>
#include <span>
#include <string_view>
#include <utility>

enum NetTransportKind : int32_t { NET_TRANSPORT_TCP = 0, NET_TRANSPORT_HTTP = 1 };

/// As an expected identifier, it accepts every response that is no error.
inline constexpr MessageId kAnyResponse = 0;

/// Where requests go, and how.
struct NetRoute {
    /// A longer URL is cut to this.
    static constexpr size_t kMaxUrlLength = 99;

    std::string_view url;
    /// The URL is a printf format for formatArgument, which must then not be 0.
    bool urlIsFormat = false;
    uint8_t formatArgument = 0;
    NetTransportKind transport = NET_TRANSPORT_HTTP;
    bool keepConnection = false;
    /// Tries in all, and always at least one. Only a failure of the network other than a time-out is retried.
    int32_t attempts = 1;
};

struct NetMessage {
    MessageId requestId = 0;
    MessageId expectedId = kAnyResponse;
    std::span<const uint8_t> payload{}; ///< It must not be empty.
    std::span<const uint8_t> extra{};   ///< An even number of bytes: the header's length counts pairs.
};

/// The request layer: frames one message at a time, sends it by either transport, tries again when the
/// network fails, and checks that the response is the kind expected.
class CZolt {
public:
    /// Responses from this identifier up are the server's errors.
    static constexpr MessageId kFirstErrorId = 0xF0;

    virtual ~CZolt() = default;

    static constexpr std::string_view getVersionString() { return "Zolt Library Version: 1.2.1.0"; }
    static constexpr uint32_t getVersion() { return 0x01010100; }

    /// Decodes a blob that is exactly a 16-bit byte count and that much text, cutting it to fit.
    static Result decodeStringBlob(const CNetBlob& blob, std::span<char16_t> text);

    void setDescriptor(const CNetAppDescriptor& descriptor) { m_descriptor = descriptor; }

    /// Copies what it needs. On any answer but NET_OK nothing is sent.
    Result sendRequest(const NetRoute& route, const NetMessage& message);
    void update(int32_t elapsedMs);
    /// Forgets the request and its response, and closes every connection.
    void cancel();
    /// Forgets the request and its response. A connection that is merely being kept stays open.
    void reset();

    bool isBusy() const { return m_exchange.busy; }
    Result getResult() const { return isBusy() ? NET_BUSY : m_exchange.result; }
    uint32_t getErrorDetail() const { return m_exchange.errorDetail; }
    NetPhase getProgress(int32_t* percent = nullptr) const { return m_transport->getProgress(percent); }

    MessageId getResponseId() const { return m_exchange.responseId; }
    /// The whole frame, until the next request.
    std::span<const uint8_t> getResponse() const { return m_exchange.response; }
    size_t getResponseSize() const { return m_exchange.response.size(); }
    ByteArray detachResponse() { return std::move(m_exchange.response); }
    void freeResponse() { m_exchange.response.clear(); }

private:
    struct Exchange {
        bool busy = false;
        std::array<char, NetRoute::kMaxUrlLength + 1> url{};
        ByteArray frame;
        bool keepConnection = false;
        int32_t attemptsLeft = 0;
        MessageId expectedId = kAnyResponse;

        Result result = NET_OK;
        uint32_t errorDetail = 0;
        MessageId responseId = 0;
        ByteArray response;
    };

    void storeRoute(const NetRoute& route);
    Result startTransport();
    void onTransportDone();
    Result takeResponse();

    CNetAppDescriptor m_descriptor;
    Exchange m_exchange;
    CSwpTransport m_tcp;
    CHttpTransport m_http;
    CTransport* m_transport = &m_http; ///< That of the latest request.
};
