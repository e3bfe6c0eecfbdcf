#include "CTransport.h"

#include "CSocket_Win32.h"
#include "Debug.h"

#include <algorithm>

CTransport::CTransport(const char* logPrefix) : m_logPrefix(logPrefix), m_socket(CSocket_Win32::create()) {}

CTransport::~CTransport() {
    abort();
}

Result CTransport::startRequest(const CNetAppDescriptor& descriptor, std::string_view url,
                                std::span<const uint8_t> body, bool keepConnection) {
    if (isBusy())
        return NET_BUSY;
    if (url.empty() || body.empty())
        return NET_ERROR_ARGUMENT;
    if (!m_socket)
        return NET_ERROR_NO_MEMORY;

    reset();
    if (const Result refusal = CZoltUtil::parseUrl(url, m_request.url))
        return refusal;
    m_request.body = body;
    m_request.totalTimeoutMs = descriptor.totalTimeoutMs;
    m_request.connectTimeoutMs = descriptor.connectTimeoutMs;
    m_request.keepConnection = keepConnection;
    if (!prepare())
        return NET_ERROR_ARGUMENT;

    debugPrint("%s: Successfully initiated request", m_logPrefix);
    m_stage = Stage::Started;
    return NET_OK;
}

void CTransport::abort() {
    if (m_socket)
        m_socket->disconnect();
    reset();
}

void CTransport::reset() {
    m_request = {};
    m_response.clear();
    m_received = 0;
    m_stage = Stage::Idle;
    m_result = NET_OK;
    m_errorDetail = 0;
}

void CTransport::update(int32_t elapsedMs) {
    if (!m_socket)
        return;
    m_socket->update(elapsedMs);
    advance();
    if (isBusy())
        watchTime(elapsedMs);
}

void CTransport::advance() {
    switch (m_stage) {
    case Stage::Idle:
        return;
    case Stage::Started:
        return connect();
    case Stage::Connecting:
    case Stage::Conversing:
        return takeSocketResult();
    case Stage::Finished:
        return complete();
    }
}

void CTransport::connect() {
    m_stage = Stage::Connecting;
    fail(m_socket->connect(getUrl().host, getUrl().port, m_request.connectTimeoutMs));
}

void CTransport::takeSocketResult() {
    if (m_socket->isBusy())
        return;
    if (const Result failure = m_socket->getResult())
        return fail(failure);
    if (std::exchange(m_stage, Stage::Conversing) == Stage::Connecting)
        onConnected();
    else
        onTransferred(m_socket->getBytesTransferred());
}

void CTransport::complete() {
    if (!m_request.keepConnection || m_result != NET_OK)
        m_socket->disconnect();
    debugPrint("%s: complete (0x%04x, 0x%04x)", m_logPrefix, m_result, m_errorDetail);
    m_stage = Stage::Idle;
}

void CTransport::watchTime(int32_t elapsedMs) {
    m_request.elapsedMs += elapsedMs;
    if (m_request.totalTimeoutMs > 0 && m_request.elapsedMs >= m_request.totalTimeoutMs) {
        debugPrint("%s: Timeout triggered", m_logPrefix);
        fail(NET_ERROR_TIMEOUT);
    }
}

void CTransport::fail(Result code) {
    if (code == NET_OK || m_stage == Stage::Finished)
        return;
    m_result = code;
    m_errorDetail = m_socket->getSystemError();
    debugPrint("%s: error (0x%04x, 0x%04x) occured in state (0x%04x)", m_logPrefix, m_result, m_errorDetail,
               m_stage == Stage::Connecting ? kConnectingStep : getStep());
    m_socket->disconnect();
    m_response.clear();
    m_stage = Stage::Finished;
}

void CTransport::send(std::span<const uint8_t> bytes) {
    fail(m_socket->send(bytes, ICSocket::kNoTimeout));
}

void CTransport::receive(std::span<uint8_t> buffer) {
    fail(m_socket->receive(buffer, ICSocket::kNoTimeout));
}

bool CTransport::beginResponse(size_t size, std::span<const uint8_t> start) {
    if (size > 0 && !m_response.allocate(size))
        return false;
    m_received = std::min(size, start.size());
    std::copy_n(start.begin(), m_received, m_response.begin());
    return true;
}

void CTransport::receiveRest(size_t arrived) {
    m_received += arrived;
    if (m_received < m_response.size())
        return receive(std::span(m_response).subspan(m_received));
    debugPrint("%s: Receive response - complete", m_logPrefix);
    succeed();
}

NetPhase CTransport::getProgress(int32_t* percent) const {
    const Progress progress = getStageProgress();
    if (percent)
        *percent = progress.percent;
    return progress.phase;
}

CTransport::Progress CTransport::getStageProgress() const {
    switch (m_stage) {
    case Stage::Idle:
        return {NET_PHASE_IDLE};
    case Stage::Started:
        return {NET_PHASE_STARTED};
    case Stage::Connecting:
        return {NET_PHASE_CONNECTING};
    case Stage::Conversing:
        return getStepProgress();
    case Stage::Finished:
        return {NET_PHASE_COMPLETE, kAllPercent};
    }
    debugFail();
}

CTransport::Progress CTransport::getBodyProgress() const {
    const size_t percent = m_socket->getBytesTransferred() * kAllPercent / getBody().size();
    return {NET_PHASE_SENDING, static_cast<int32_t>(percent)};
}

CTransport::Progress CTransport::getResponseProgress() const {
    const size_t percent = m_response.empty() ? 0 : m_received * kAllPercent / m_response.size();
    return {NET_PHASE_RECEIVING, static_cast<int32_t>(percent)};
}
