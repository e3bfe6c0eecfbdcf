/*
 * Shows a centred image on a plain fill for a limited time. Key presses and elapsed time meet in
 * update, which decides when the screen ends, while draw paints only after something has asked for
 * it.
 */
#include "CImageScreen.h"

#include "CDrawUtil.h"
#include "CGameApp.h"
#include "CUtility.h"
#include "CWidgetBuilder.h"
#include "ScreenEvents.h"

#include <utility>

CImageScreen::CImageScreen(CGameApp& app) : m_context(app.getWidgetBuilder().getContext()) {}

void CImageScreen::setParams(uint32_t fillColour, ResourceId image, int minimumMs, int maximumMs) {
    m_fillColour = fillColour;
    m_imageId = image;
    m_minimumMs = minimumMs;
    m_maximumMs = maximumMs;
}

void CImageScreen::setImage(ResourceId image) {
    m_imageId = image;
    // Before init no image is held, so only the id is kept and init loads it.
    if (m_image)
        loadImage();
    m_needsPaint = true;
}

void CImageScreen::loadImage() {
    // The old image is let go before the new one is fetched. With kNoResource none is held, and
    // draw paints just the fill.
    m_image.reset();
    if (m_imageId != kNoResource)
        m_image = m_context.resources().getImage(m_imageId);
}

Result CImageScreen::init() {
    m_elapsedMs = 0;
    m_skipRequested = false;
    m_needsPaint = true;
    loadImage();
    // The region outlives exit, so a second start uses it again instead of adding another.
    if (!m_touchRegion)
        m_touchRegion = m_context.addTouchRegion(TOUCH_KEY, KEY_SELECT);
    return RESULT_OK;
}

void CImageScreen::exit() {
    m_image.reset();
}

bool CImageScreen::handleEvent(EventId id, uint16_t p1, intptr_t /*p2*/) {
    if (id == EVENT_KEY_PRESSED)
        return onKeyPressed(p1);
    if (!isRepaintEvent(id) && !isScreenShapeEvent(id))
        return false;
    m_needsPaint = true;
    return true;
}

bool CImageScreen::onKeyPressed(KeyCode key) {
    // Confirming is only noted, for update to act on, whereas cancelling sets its result without
    // regard to the minimum time.
    if (CUtility::isConfirmKey(key))
        m_skipRequested = true;
    else if (CUtility::isCancelKey(key))
        setResult(NODE_RESULT_BACK);
    else
        return false;
    return true;
}

Result CImageScreen::update(int elapsedMs) {
    m_elapsedMs += elapsedMs;
    // With 1000 and 3000 as limits, a confirm at 400 ends the screen at 1000, one at 1500 at the
    // next update, and none at all at 3000.
    if (m_elapsedMs >= m_maximumMs || (m_skipRequested && m_elapsedMs >= m_minimumMs))
        setResult(NODE_RESULT_OK);
    return RESULT_OK;
}

bool CImageScreen::draw() {
    if (!std::exchange(m_needsPaint, false))
        return false;
    const CRect screen = CUtility::getScreenRect();
    CDrawUtil::fillRect(screen, m_fillColour);
    // An image larger than the screen gets a negative offset and overhangs on both sides: 300 on
    // 240 starts at -30.
    if (m_image)
        m_image->drawWhole(screen, (screen.width - m_image->getWidth()) / 2,
                           (screen.height - m_image->getHeight()) / 2);
    placeTouchRegion(m_touchRegion, screen);
    return true;
}
