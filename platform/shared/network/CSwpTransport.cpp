#include "CSwpTransport.h"

#include "Debug.h"

bool CSwpTransport::prepare() {
    m_headReceived = 0;
    return true;
}

void CSwpTransport::onConnected() {
    m_step = Step::Sending;
    send(getBody());
}

void CSwpTransport::onTransferred(size_t count) {
    switch (m_step) {
    case Step::Sending:
        return receiveHead(0);
    case Step::ReceivingHead:
        return receiveHead(count);
    case Step::ReceivingRest:
        return receiveRest(count);
    }
}

void CSwpTransport::receiveHead(size_t arrived) {
    m_step = Step::ReceivingHead;
    m_headReceived += arrived;
    if (m_headReceived < m_head.size())
        receive(std::span(m_head).subspan(m_headReceived));
    else
        onHead();
}

void CSwpTransport::onHead() {
    debugPrint("SWPT: Received header");
    const size_t size = ZoltFrame::getAnnouncedSize(m_head);
    if (size < m_head.size())
        return fail(NET_ERROR_DATA);
    if (!beginResponse(size, m_head))
        return fail(NET_ERROR_NO_MEMORY);
    m_step = Step::ReceivingRest;
    receiveRest(0);
}

CTransport::Progress CSwpTransport::getStepProgress() const {
    return m_step == Step::Sending ? getBodyProgress() : getResponseProgress();
}
