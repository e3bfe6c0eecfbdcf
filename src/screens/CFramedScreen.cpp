/*
 * Gives the game's screens a common start: the scene sets the frame, then init calls beginPage or
 * beginTextPage and fills the page it gets.
 */
#include "CFramedScreen.h"

#include "CGameApp.h"

CFramedScreen::CFramedScreen(CGameApp& app) : CWidgetScreen(app.getWidgetBuilder()), m_app(app) {}

void CFramedScreen::setParams(const ScreenFrame& frame) {
    m_frame = frame;
    setOverlay(frame.isBox());
}

bool CFramedScreen::handleEvent(EventId id, uint16_t p1, intptr_t p2) {
    if ((id == EVENT_ACCEPT || id == EVENT_BACK) && getResult() != NODE_RESULT_RUNNING)
        return false;
    return CWidgetScreen::handleEvent(id, p1, p2);
}

CPageComposer CFramedScreen::beginPage(WidgetFlags extraFlags) {
    // An old result left standing would make handleEvent refuse accept and back when the screen is
    // started again.
    clearResult();
    return composePage(m_frame.title, m_frame.leftLabel, m_frame.rightLabel,
                       m_frame.flags | extraFlags | WIDGET_FLAG_NO_FILL);
}

CPageComposer CFramedScreen::beginTextPage() {
    CPageComposer page = beginPage();
    // The title exists only once beginPage has built the frame.
    padTitle();
    page.setSideMargin(word(LayoutWord::TextPageMarginX));
    page.allowDragging();
    return page;
}

void CFramedScreen::padTitle() {
    if (CTextWidget* title = getTitle()) {
        title->setExtraHeight(word(LayoutWord::TitleExtraHeight));
        title->invalidateLayout();
    }
}
