#pragma once

#include "CProgressScreen.h"
#include "CResBank.h"
#include "CTimer.h"

class ST_Home;

/// Loads the resources of a keyset and then the images that the sprite library has queued, a slice of time
/// per frame. It ends with NODE_RESULT_OK even after a failure: ask `hasFailed`.
class CResLoadScreen final : public CProgressScreen {
public:
    explicit CResLoadScreen(CGameApp& app);

    /// The keyset may be kNoResource. The bar stays hidden until the delay is over.
    void configure(ResourceId keyset, int startDelayMs);
    bool hasFailed() const { return m_failed; }

    bool stop() override;
    Result init() override;
    Result update(int elapsedMs) override;

private:
    /// False after a failure.
    bool loadSlice();
    int measureProgress() const;

    ST_Home& m_sprites;
    CResBank m_bank;
    CTimer m_startDelay;
    int m_startDelayMs = 0;
    int m_imagesAtStart = 0;
    bool m_started = false;
    bool m_failed = false;
};
