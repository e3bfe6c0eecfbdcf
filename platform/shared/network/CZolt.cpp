/*
 * Takes one request at a time from framing to a checked response. sendRequest fills m_exchange
 * with the route and the frame and starts the chosen transport; update then drives that transport,
 * and once it goes idle onTransportDone either starts it again or records the outcome. All that
 * belongs to a request lives in m_exchange, so assigning an empty one forgets it. The result reads
 * NET_BUSY until then, so a caller has to keep calling update.
 */
#include "CZolt.h"

#include "CArrayInputStream.h"
#include "Debug.h"
#include "Format.h"

namespace {

bool isWorthRetrying(Result result) {
    // Codes below 0xF0, such as NET_ERROR_HTTP_STATUS (4), are final. 0xF2 is retried, 0xF3 is the
    // time-out and is not.
    return result >= NET_ERROR_BASE && result != NET_ERROR_TIMEOUT;
}

} // namespace

Result CZolt::decodeStringBlob(const CNetBlob& blob, std::span<char16_t> text) {
    if (blob.empty() || text.empty())
        return NET_ERROR_ARGUMENT;
    CArrayInputStream stream(blob, ByteOrder::BigEndian);
    const size_t size = stream.readU16();
    // The count must match the rest exactly: a count of 5 before 4 or 6 bytes is refused.
    if (stream.hasError() || size != stream.available())
        return NET_ERROR_DATA;
    stream.readUtf8(size, text);
    return NET_OK;
}

Result CZolt::sendRequest(const NetRoute& route, const NetMessage& message) {
    // This must precede the exchange below, or a refused call would wipe the request in progress.
    if (isBusy())
        return NET_BUSY;
    // The message may quote the previous response, which therefore lives until the frame is written.
    const Exchange previous = std::exchange(m_exchange, {});
    if (route.url.empty() || message.payload.empty())
        return NET_ERROR_ARGUMENT;

    storeRoute(route);
    m_exchange.expectedId = message.expectedId;
    m_exchange.result = ZoltFrame::writeRequest(
        m_descriptor, {message.requestId, route.keepConnection, message.extra, message.payload},
        m_exchange.frame);
    if (m_exchange.result == NET_OK)
        m_exchange.result = startTransport();
    m_exchange.busy = m_exchange.result == NET_OK;
    return m_exchange.result;
}

void CZolt::storeRoute(const NetRoute& route) {
    if (route.urlIsFormat) {
        debugAssert(route.formatArgument != 0);
        formatString(m_exchange.url, route.url, route.formatArgument);
    } else {
        // copy adds no terminator. The fresh exchange holds 100 zero bytes and at most 99 are
        // overwritten, so the URL stays terminated.
        route.url.copy(m_exchange.url.data(), NetRoute::kMaxUrlLength);
    }
    m_exchange.keepConnection = route.keepConnection;
    // This counts the try about to start, so 3 allows two retries.
    m_exchange.attemptsLeft = route.attempts;
    m_transport = route.transport == NET_TRANSPORT_HTTP ? static_cast<CTransport*>(&m_http) : &m_tcp;
}

Result CZolt::startTransport() {
    return m_transport->startRequest(m_descriptor, m_exchange.url.data(), m_exchange.frame,
                                     m_exchange.keepConnection);
}

void CZolt::update(int32_t elapsedMs) {
    if (!isBusy())
        return;
    m_transport->update(elapsedMs);
    if (!m_transport->isBusy())
        onTransportDone();
}

void CZolt::onTransportDone() {
    Result result = m_transport->getResult();
    if (result == NET_OK) {
        result = takeResponse();
    } else if (isWorthRetrying(result) && m_exchange.attemptsLeft > 1) {
        --m_exchange.attemptsLeft;
        debugPrint("ZOLT: net error occurred (0x%02x), retrying request...", result);
        result = startTransport();
        // A retry that has started leaves busy set for the next update. One that cannot start ends
        // the request, even with attempts left.
        if (result == NET_OK)
            return;
    }
    m_exchange.result = result;
    m_exchange.errorDetail = m_transport->getErrorDetail();
    m_exchange.busy = false;
    debugPrint("ZOLT: complete (0x%02x)", result);
}

Result CZolt::takeResponse() {
    m_exchange.response = m_transport->detachResponse();
    const auto response = ZoltFrame::readResponse(m_exchange.response);
    if (!response)
        return NET_ERROR_DATA;

    // Stored before the checks, so that getResponseId also tells which identifier made the request
    // fail.
    m_exchange.responseId = response->id;
    if (response->id >= kFirstErrorId) {
        debugPrint("ZOLT: App error: 0x%02x", response->id);
        return NET_ERROR_APPLICATION;
    }
    if (m_exchange.expectedId != kAnyResponse && response->id != m_exchange.expectedId) {
        debugPrint("ZOLT: Expecting 0x%02x, got 0x%02x", m_exchange.expectedId, response->id);
        return NET_ERROR_DATA;
    }
    debugPrint("ZOLT: Request successful, got 0x%02x", response->id);
    return NET_OK;
}

void CZolt::cancel() {
    m_tcp.abort();
    m_http.abort();
    m_exchange = {};
}

void CZolt::reset() {
    // A busy transport still reads the frame.
    if (isBusy())
        m_transport->abort();
    m_exchange = {};
}
