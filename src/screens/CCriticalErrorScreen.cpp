/*
 * Shows one text over the whole screen and, if given a time-out, ends by itself with
 * NODE_RESULT_OK. setParams must come before init, which reads the time-out to decide whether the
 * timer runs.
 */
#include "CCriticalErrorScreen.h"

#include "CGameApp.h"
#include "CUtility.h"
#include "CWidgetBuilder.h"
#include "ScreenEvents.h"

namespace {

constexpr WidgetColours kColours{0xFF000000, 0xFFFFFFFF, 0xFF00FF00, 0xFF404040};

} // namespace

CCriticalErrorScreen::CCriticalErrorScreen(CGameApp& app)
    : m_textWidget(app.getWidgetBuilder().getContext()) {}

void CCriticalErrorScreen::setParams(CGraphicFont* font, const char16_t* text, int timeOutMs) {
    m_textWidget.setFont(font);
    m_textWidget.setText(text);
    m_timeOutMs = timeOutMs;
}

Result CCriticalErrorScreen::init() {
    clearResult();
    // Stopping first keeps an earlier run's timer from ending a screen that now has no time-out.
    m_timer.stop();
    if (m_timeOutMs > 0)
        m_timer.start(m_timeOutMs, /*repeating=*/false);
    m_textWidget.setRect(CUtility::getScreenRect());
    m_textWidget.setColours(kColours);
    setRoot(m_textWidget);
    return RESULT_OK;
}

bool CCriticalErrorScreen::handleEvent(EventId id, uint16_t p1, intptr_t p2) {
    // The text is refitted to the new screen before the event goes on to the base class.
    if (isScreenShapeEvent(id))
        m_textWidget.setRect(CUtility::getScreenRect());
    return CGenericWidgetScreen::handleEvent(id, p1, p2);
}

Result CCriticalErrorScreen::update(int elapsedMs) {
    const Result result = CGenericWidgetScreen::update(elapsedMs);
    if (m_timer.update(elapsedMs) > 0)
        setResult(NODE_RESULT_OK);
    return result;
}
