/*
 * Runs one exchange at a time: a request is measured, written into m_request and sent, update
 * polls the request layer, and complete turns the response into a result object. m_busy covers
 * just this service's own exchange, which keeps update and cancel off one that another service
 * runs on the same layer. m_request survives the exchange, so that resend can repeat it.
 */
#include "CNetAPI.h"

#include "CZoltUtil.h"

void CNetAPI::setUrl(std::string_view url, bool isFormat) {
    m_url = url.substr(0, NetRoute::kMaxUrlLength);
    // Renew the view after each assignment, because the string may have moved its characters. A
    // longer URL has been cut without an error.
    m_route.url = m_url;
    m_route.urlIsFormat = isFormat;
}

Result CNetAPI::storeRequest(MessageId id, MessageId expectedId, const WritePayload& write) {
    if (!canSend())
        return NET_BUSY;
    // The fields may quote the previous result, which therefore lives until they are written.
    const std::unique_ptr<CNetData> previous = detachResultObject();
    reset(true);
    m_request.id = id;
    m_request.expectedId = expectedId;
    m_result = buildPayload(write);
    return m_result;
}

Result CNetAPI::buildPayload(const WritePayload& write) {
    CNetPayloadWriter measure;
    write(measure);
    // The first pass had no buffer, so a payload that is too large is turned down before any
    // memory is taken for it.
    if (measure.hasOverflowed() || measure.getSize() > ZoltFrame::kMaxPayloadSize)
        return NET_ERROR_DATA;
    if (!m_request.payload.allocate(measure.getSize()))
        return NET_ERROR_NO_MEMORY;
    CNetPayloadWriter writer(m_request.payload);
    write(writer);
    return NET_OK;
}

Result CNetAPI::storeAndSend(MessageId id, MessageId expectedId, const WritePayload& write) {
    const Result stored = storeRequest(id, expectedId, write);
    return stored == NET_OK ? send() : stored;
}

Result CNetAPI::send() {
    if (!canSend())
        return NET_BUSY;
    m_result = m_zolt->sendRequest(m_route,
                                   {m_request.id, m_request.expectedId, m_request.payload, m_request.extra});
    // A failed send leaves the service free, so the caller can try again at once.
    m_busy = m_result == NET_OK;
    return m_result;
}

void CNetAPI::update(int32_t elapsedMs) {
    if (!m_busy)
        return;
    m_zolt->update(elapsedMs);
    if (!m_zolt->isBusy())
        complete();
}

void CNetAPI::complete() {
    const ByteArray frame = m_zolt->detachResponse();
    // send does not clear the last result, so after a resend it may still be here. Freeing it
    // first keeps a failed exchange from showing the data of an earlier one.
    freeResultObject();
    m_responseId = m_zolt->getResponseId();
    m_result = m_zolt->getResult();
    if (m_result == NET_OK)
        m_result = parseResponse(frame);
    m_busy = false;
}

Result CNetAPI::parseResponse(std::span<const uint8_t> frame) {
    const auto response = ZoltFrame::readResponse(frame);
    if (!response)
        return NET_ERROR_DATA;
    m_resultObject = createResultObject();
    if (!m_resultObject)
        return NET_ERROR_NO_MEMORY;
    // Both identifiers must be set before parseResult, since the services choose the fields to
    // read by responseId.
    m_resultObject->requestId = m_request.id;
    m_resultObject->responseId = response->id;
    CArrayInputStream stream(response->payload, ByteOrder::BigEndian);
    return parseResult(stream);
}

void CNetAPI::cancel() {
    if (std::exchange(m_busy, false))
        m_zolt->cancel();
}

void CNetAPI::reset(bool freeBuffers) {
    // Nobody would update the request layer any more, and it would stay busy for good.
    cancel();
    if (freeBuffers)
        m_request = {};
    freeResultObject();
    m_responseId = 0;
    m_result = NET_OK;
}

void CNetAPI::freeRequest() {
    // The identifiers stay; only the bytes go.
    m_request.payload.clear();
    m_request.extra.clear();
}

std::unique_ptr<CNetData> CNetAPI::createResultObject() const {
    return tryMakeUnique<CNetData>();
}

Result CNetAPI::parseResult(CArrayInputStream& /*stream*/) {
    return NET_OK;
}

Result CNetAPI::parseBlob(CNetData& object, CArrayInputStream& stream) {
    return CZoltUtil::readBlob(stream, stream.available(), object.raw);
}
