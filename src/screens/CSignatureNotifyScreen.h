#pragma once

#include "CNoticeScreen.h"
#include "CareerRecord.h"

/// Announces one signature chip, which it takes off the table's queue or else off the career's. Saving the
/// career is left to the scene.
class CSignatureNotifyScreen final : public CNoticeScreen {
public:
    using CNoticeScreen::CNoticeScreen;

    Result init() override;

private:
    SignatureChip takeChip();
};
