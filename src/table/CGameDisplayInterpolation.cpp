/*
 * Turns elapsed time into a progress from 0 to kProgressEnd, which interpolate and lerpRect apply
 * to values and rectangles.
 */
#include "CGameDisplayInterpolation.h"

#include <initializer_list>

void CGameDisplayInterpolation::start(int durationMs) {
    m_active = true;
    m_progress = 0;
    m_remainingMs = m_durationMs = durationMs;
}

void CGameDisplayInterpolation::stop() {
    m_active = false;
    m_remainingMs = m_durationMs = 0;
}

// Returns true only in the call that ends the run. A duration of 0 ends at the first call without
// reaching the division.
bool CGameDisplayInterpolation::advance(int elapsedMs) {
    if (!m_active)
        return false;
    countDown(m_remainingMs, elapsedMs);
    m_active = m_remainingMs > 0;
    m_progress = m_active ? (m_durationMs - m_remainingMs) * kProgressEnd / m_durationMs : kProgressEnd;
    return !m_active;
}

void CGameDisplayInterpolationFade::start(int durationMs, uint8_t from, uint8_t to) {
    CGameDisplayInterpolation::start(durationMs);
    m_from = from;
    m_to = to;
}

int CGameDisplayInterpolationFade::getValue() const {
    return interpolate(m_from, m_to, getProgress());
}

void lerpRect(CRect& out, const CRect& from, const CRect& to, int progress) {
    if (progress == 0 || progress == kProgressEnd) {
        out = progress == 0 ? from : to;
        return;
    }
    // Sides that are equal are not written here, so the caller has to fill them in beforehand.
    for (const auto side : {&CRect::x, &CRect::y, &CRect::width, &CRect::height}) {
        if (from.*side != to.*side)
            out.*side = static_cast<int16_t>(interpolate(from.*side, to.*side, progress));
    }
}
