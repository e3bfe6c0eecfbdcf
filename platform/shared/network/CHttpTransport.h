#pragma once

#include "CHttpChunkList.h"
#include "CTransport.h"

#include <array>
#include <optional>

/// Sends a request as the body of an HTTP/1.1 POST. The response is the body of the answer, which comes
/// with a content length or in chunks; an answer with neither has an empty body.
class CHttpTransport final : public CTransport {
public:
    /// The request's header, each line of the answer's header, and each chunk with its size line and its
    /// line break must fit in here.
    static constexpr size_t kBufferSize = 512;
    /// A handset has no more memory than this, so a larger body is NET_ERROR_NO_MEMORY.
    static constexpr size_t kMaxResponseSize = 32 << 20;

    CHttpTransport() : CTransport("HTTPT") {}

private:
    enum class Step {
        SendingHeader = kConnectingStep + 1,
        SendingBody,
        AwaitingResponse,
        ReceivingHeader,
        ReceivingBody,
        ReceivingChunks,
        ReceivingTrailer,
    };

    struct ResponseHeader {
        uint32_t status = 0; ///< 0 until it has been found.
        uint32_t contentLength = 0;
        bool chunked = false;
    };

    bool prepare() override;
    void onConnected() override { sendHeader(); }
    void onTransferred(size_t count) override;
    int32_t getStep() const override { return static_cast<int32_t>(m_step); }
    Progress getStepProgress() const override;

    void sendHeader();
    void sendBody();
    void receiveResponse();

    /// Also reads the trailer that follows the last chunk.
    void parseHeader();
    bool parseHeaderLine(std::string_view line);
    bool parseStatusLine(std::string_view line);
    void endHeader();
    void receiveBody();

    void receiveChunks();
    void parseChunks();
    bool keepChunk(std::string_view data);
    void endChunks();

    std::string_view getBuffered() const { return {m_buffer.data(), m_buffered}; }
    /// The buffer's first line without its line break, if all of it has arrived.
    std::optional<std::string_view> peekLine() const;
    void consumeBuffer(size_t count);
    /// Fails the request when the buffer is full. `what` names the thing being read, for the log.
    void receiveMore(const char* what);
    void failWith(Result code, const char* reason);

    Step m_step = Step::SendingHeader;
    ResponseHeader m_header;
    CHttpChunkList m_chunks;
    std::array<char, kBufferSize> m_buffer{};
    size_t m_buffered = 0;
};
