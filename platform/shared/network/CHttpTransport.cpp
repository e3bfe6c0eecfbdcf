#include "CHttpTransport.h"

#include "CGenUtil.h"
#include "Debug.h"
#include "Format.h"

#include <algorithm>

namespace {

using CZoltUtil::asBytes;

constexpr std::string_view kRequestHeader = "POST %s HTTP/1.1\r\n"
                                            "Host: %s:%hu\r\n"
                                            "User-Agent: Tav Native\r\n"
                                            "Content-Length: %lu\r\n"
                                            "Content-Type: application/octet-stream\r\n"
                                            "\r\n";
constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kBlanks = " \t";
constexpr uint32_t kStatusOk = 200;

constexpr const char* kInHeader = "response header";
constexpr const char* kInChunks = "chunked response";

std::string_view trim(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

bool equalsInAnyCase(std::string_view text, std::string_view lowerCase) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(text, lowerCase, {}, lower);
}

/// The line's value, if it is the field of that name.
std::optional<std::string_view> valueOf(std::string_view line, std::string_view lowerCaseName) {
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos || !equalsInAnyCase(line.substr(0, colon), lowerCaseName))
        return std::nullopt;
    return trim(line.substr(colon + 1));
}

std::optional<uint32_t> statusOf(std::string_view line) {
    const size_t first = line.find(' ');
    const size_t second = line.find(' ', first + 1);
    if (!line.starts_with("HTTP/") || second == std::string_view::npos)
        return std::nullopt;
    return CZoltUtil::parseNumber(line.substr(first + 1, second - first - 1));
}

/// Extensions may follow the size, after a semicolon. A line that is no number must not pass for 0, which
/// would end the body early and report success.
std::optional<uint32_t> chunkSizeOf(std::string_view line) {
    constexpr size_t kMaxDigits = 2 * sizeof(uint32_t);
    const std::string_view digits = trim(line.substr(0, line.find(';')));
    const size_t zeros = std::min(digits.find_first_not_of('0'), digits.size());
    if (digits.empty() || digits.size() - zeros > kMaxDigits ||
        digits.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos)
        return std::nullopt;
    return CGenUtil::parseHex(digits);
}

} // namespace

bool CHttpTransport::prepare() {
    m_header = {};
    m_chunks.deleteChunks();
    const NetUrl& url = getUrl();
    m_buffered = formatString(m_buffer, kRequestHeader, url.path.c_str(), url.host.c_str(), url.port,
                              getBody().size());
    // A header that was cut short has lost its empty line.
    return getBuffered().ends_with("\r\n\r\n");
}

void CHttpTransport::onTransferred(size_t count) {
    switch (m_step) {
    case Step::SendingHeader:
        return sendBody();
    case Step::SendingBody:
        return receiveResponse();
    case Step::AwaitingResponse:
        m_step = Step::ReceivingHeader;
        [[fallthrough]];
    case Step::ReceivingHeader:
    case Step::ReceivingTrailer:
        m_buffered += count;
        return parseHeader();
    case Step::ReceivingBody:
        return receiveRest(count);
    case Step::ReceivingChunks:
        m_buffered += count;
        return parseChunks();
    }
}

CTransport::Progress CHttpTransport::getStepProgress() const {
    switch (m_step) {
    case Step::SendingHeader:
        return {NET_PHASE_SENDING};
    case Step::SendingBody:
        return getBodyProgress();
    case Step::ReceivingTrailer:
        return {NET_PHASE_RECEIVING, kAllPercent};
    default:
        return getResponseProgress();
    }
}

void CHttpTransport::sendHeader() {
    m_step = Step::SendingHeader;
    send(asBytes(getBuffered()));
}

void CHttpTransport::sendBody() {
    m_step = Step::SendingBody;
    send(getBody());
}

void CHttpTransport::receiveResponse() {
    m_step = Step::AwaitingResponse;
    m_buffered = 0;
    receiveMore(kInHeader);
}

void CHttpTransport::parseHeader() {
    while (const auto line = peekLine()) {
        if (!line->empty() && !parseHeaderLine(*line))
            return failWith(NET_ERROR_DATA, "Receive response header - corrupt data");
        consumeBuffer(line->size() + kLineBreak.size());
        if (line->empty())
            return endHeader();
    }
    receiveMore(kInHeader);
}

bool CHttpTransport::parseHeaderLine(std::string_view line) {
    if (m_header.status == 0)
        return parseStatusLine(line);
    if (m_header.contentLength > 0 || m_header.chunked)
        return true;

    if (const auto value = valueOf(line, "content-length")) {
        const auto length = CZoltUtil::parseNumber(*value);
        if (!length)
            return false;
        m_header.contentLength = *length;
        debugPrint("HTTPT: Parse HTTP header - found content length: %u", *length);
    } else if (equalsInAnyCase(valueOf(line, "transfer-encoding").value_or(""), "chunked")) {
        m_header.chunked = true;
        debugPrint("HTTPT: Parse HTTP header - response is chunked!");
    }
    return true;
}

bool CHttpTransport::parseStatusLine(std::string_view line) {
    m_header.status = statusOf(line).value_or(0);
    if (m_header.status == 0) {
        debugPrint("HTTPT: Parse HTTP header - couldn't find HTTP response code");
        return false;
    }
    debugPrint("HTTPT: Parse header - found HTTP response code: %u", m_header.status);
    return true;
}

void CHttpTransport::endHeader() {
    if (m_step == Step::ReceivingTrailer) {
        debugPrint("HTTPT: Receive extra response headers - complete");
        return succeed();
    }
    if (m_header.chunked)
        return receiveChunks();
    const size_t size = m_header.contentLength;
    if (size > kMaxResponseSize || !beginResponse(size, asBytes(getBuffered())))
        return failWith(NET_ERROR_NO_MEMORY, "Receive response header - couldn't allocate response buffer!");
    receiveBody();
}

void CHttpTransport::receiveBody() {
    if (m_header.status != kStatusOk)
        return failWith(NET_ERROR_HTTP_STATUS, "Receive response - request failed, ignoring response data");
    m_step = Step::ReceivingBody;
    receiveRest(0);
}

void CHttpTransport::receiveChunks() {
    m_step = Step::ReceivingChunks;
    if (m_header.status != kStatusOk)
        return failWith(NET_ERROR_HTTP_STATUS,
                        "Receive chunked response - request failed, ignoring response data");
    parseChunks();
}

void CHttpTransport::parseChunks() {
    while (const auto line = peekLine()) {
        if (line->empty())
            return failWith(NET_ERROR_DATA, "Parse chunked response - premature end of data!");
        const auto size = chunkSizeOf(*line);
        if (!size)
            return failWith(NET_ERROR_DATA, "Receive chunked response - corrupt data or insufficient buffer");

        const size_t dataStart = line->size() + kLineBreak.size();
        if (*size == 0) {
            consumeBuffer(dataStart);
            return endChunks();
        }
        const size_t end = dataStart + *size + kLineBreak.size();
        if (end > m_buffered)
            break;
        if (!keepChunk(getBuffered().substr(dataStart, *size)))
            return fail(NET_ERROR_NO_MEMORY);
        consumeBuffer(end);
    }
    receiveMore(kInChunks);
}

bool CHttpTransport::keepChunk(std::string_view data) {
    if (m_chunks.getTotal() + data.size() > kMaxResponseSize || !m_chunks.appendChunkData(asBytes(data))) {
        debugPrint("HTTPT: Parse chunked response - failed to allocate parsed data chunk of length %zu",
                   data.size());
        return false;
    }
    debugPrint("HTTPT: Parse chunked response - parsed data chunk of length %zu, total %zu", data.size(),
               m_chunks.getTotal());
    return true;
}

void CHttpTransport::endChunks() {
    debugPrint("HTTPT: Parse chunked response - parsed final data chunk");
    ByteArray body;
    if (!m_chunks.assembleChunks(body))
        return failWith(NET_ERROR_NO_MEMORY, "Parse chunked response - failed to created response");
    debugPrint("HTTPT: Parse chunked response - successfully created response, size %zu", body.size());
    setResponse(std::move(body));
    m_step = Step::ReceivingTrailer;
    parseHeader();
}

std::optional<std::string_view> CHttpTransport::peekLine() const {
    const size_t length = getBuffered().find(kLineBreak);
    if (length == std::string_view::npos)
        return std::nullopt;
    return getBuffered().substr(0, length);
}

void CHttpTransport::consumeBuffer(size_t count) {
    count = std::min(count, m_buffered);
    std::shift_left(m_buffer.begin(), m_buffer.begin() + m_buffered, static_cast<ptrdiff_t>(count));
    m_buffered -= count;
}

void CHttpTransport::receiveMore(const char* what) {
    if (m_buffered == m_buffer.size()) {
        debugPrint("HTTPT: Receive %s - corrupt data or insufficient buffer", what);
        return fail(NET_ERROR_DATA);
    }
    receive({reinterpret_cast<uint8_t*>(m_buffer.data()) + m_buffered, m_buffer.size() - m_buffered});
}

void CHttpTransport::failWith(Result code, const char* reason) {
    debugPrint("HTTPT: %s", reason);
    fail(code);
}
