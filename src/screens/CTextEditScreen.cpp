/*
 * Builds a page of a prompt and one text field from values that must be set before init(). The
 * field exists from init() to exit(), and the getters depend on it.
 */
#include "CTextEditScreen.h"

#include "CUtility.h"
#include "ScreenEvents.h"

void CTextEditScreen::setParams(const ScreenFrame& frame, ResourceId prompt, int maxLength, InputMode mode) {
    CFramedScreen::setParams(frame);
    m_prompt = prompt;
    m_maxLength = maxLength;
    m_mode = mode;
}

void CTextEditScreen::setInitialText(const char16_t* text) {
    CUtility::copyText(text ? text : u"", m_initialText);
}

void CTextEditScreen::setInitialNumber(int32_t value) {
    formatWideString(m_initialText, u"%i", value);
}

Result CTextEditScreen::getTextAsInteger(int32_t& value) const {
    // Without a field, `value` is left untouched.
    return m_field ? m_field->getTextAsInteger(value) : RESULT_BAD_ARGUMENT;
}

Result CTextEditScreen::init() {
    CPageComposer page = beginPage();
    page.addText(m_prompt);
    m_field = page.addTextField(m_initialText.data(), m_mode, m_maxLength);
    return page.getResult();
}

void CTextEditScreen::exit() {
    CFramedScreen::exit();
    // From here on the getters report that there is no text instead of reaching for the old field.
    m_field = nullptr;
}

bool CTextEditScreen::handleEvent(EventId id, uint16_t p1, intptr_t p2) {
    // Keys go straight to the widgets and skip the base class's handling, which leaves the digits
    // to the field.
    if (isKeyEvent(id))
        return sendKeyToWidgets(id, p1, p2);
    if (isRepaintEvent(id))
        layoutScreen();
    return CFramedScreen::handleEvent(id, p1, p2);
}
