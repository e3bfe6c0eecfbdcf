#include "CTextScreen.h"

void CTextScreen::setParams(const ScreenFrame& frame, ResourceId body) {
    CFramedScreen::setParams(frame);
    m_body = body;
}

Result CTextScreen::init() {
    CPageComposer page = beginTextPage();
    page.addText(m_body, getFrame().getAlignment());
    // A box has no soft key for the stylus to dismiss it with.
    if (isOverlay())
        addTouchZone();
    return page.getResult();
}
