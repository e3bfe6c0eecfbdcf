#pragma once

#include "CTransport.h"
#include "ZoltFrame.h"

#include <array>

/// Sends a request frame as it is over TCP. The response is the whole frame that comes back, whose head
/// tells its length. The URL's path is not used.
class CSwpTransport final : public CTransport {
public:
    CSwpTransport() : CTransport("SWPT") {}

private:
    enum class Step { Sending = kConnectingStep + 1, ReceivingHead, ReceivingRest };

    bool prepare() override;
    void onConnected() override;
    void onTransferred(size_t count) override;
    int32_t getStep() const override { return static_cast<int32_t>(m_step); }
    Progress getStepProgress() const override;

    void receiveHead(size_t arrived);
    void onHead();

    Step m_step = Step::Sending;
    std::array<uint8_t, ZoltFrame::kHeadSize> m_head{};
    size_t m_headReceived = 0;
};
