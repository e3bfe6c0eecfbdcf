/*
 * Waits out a start delay, then loads a little in each update: first the keyset's bank and, once
 * that is no longer loading, the sprite images. configure must come before init, which counts the
 * waiting images so that progress can be measured against them. A failure stops the loading and
 * reports full progress, so that the base class ends the screen on its next update.
 */
#include "CResLoadScreen.h"

#include "CGameApp.h"
#include "ST_Home.h"

CResLoadScreen::CResLoadScreen(CGameApp& app)
    : CProgressScreen(app), m_sprites(app.getSpriteHome()), m_bank(app.getResMgr()) {}

void CResLoadScreen::configure(ResourceId keyset, int startDelayMs) {
    m_bank.begin(keyset);
    m_startDelayMs = startDelayMs;
}

bool CResLoadScreen::stop() {
    m_startDelay.stop();
    return CProgressScreen::stop();
}

Result CResLoadScreen::init() {
    const Result result = CProgressScreen::init();
    setBarShown(false);
    m_startDelay.start(m_startDelayMs, /*repeating=*/false);
    m_started = false;
    m_failed = false;
    m_imagesAtStart = m_sprites.getWaitingCount();
    return result;
}

Result CResLoadScreen::update(int elapsedMs) {
    const Result result = CProgressScreen::update(elapsedMs);
    if (!m_started) {
        m_started = m_startDelay.update(elapsedMs) > 0;
        setBarShown(m_started);
    } else if (!m_failed) {
        m_failed = !loadSlice();
        setPercent(m_failed ? kComplete : measureProgress());
    }
    return result;
}

bool CResLoadScreen::loadSlice() {
    if (m_bank.getState() == CResBank::State::Loading) {
        m_bank.step();
        return m_bank.getState() != CResBank::State::Failed;
    }
    bool failed = false;
    m_sprites.loadPendingImages(CResBank::kSliceMs, failed);
    return !failed;
}

int CResLoadScreen::measureProgress() const {
    const int total = m_bank.getTotal() + m_imagesAtStart;
    // With 6 of 10 resources loaded, and 8 of 10 images still waiting, 6 + 10 - 8 gives 8 out of
    // 20, or 40 percent.
    const int loaded = m_bank.getLoadedCount() + m_imagesAtStart - m_sprites.getWaitingCount();
    return total == 0 ? kComplete : loaded * kComplete / total;
}
