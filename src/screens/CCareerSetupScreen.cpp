/*
 * Shows the career's menu as a bankroll line over four items, and ends with the result paired with
 * the accepted item. One table drives both the building of the page and the answer to a choice, so
 * a new item needs only a new row.
 */
#include "CCareerSetupScreen.h"

#include "CGameApp.h"

namespace {

struct Item {
    ResourceId text; ///< Also the widget's id.
    NodeResult result;
};

constexpr Item kItems[] = {
    {TEXT_CAREER_PLAY, CCareerSetupScreen::kChooseTable},
    {TEXT_CAREER_STATISTICS, CCareerSetupScreen::kShowStatistics},
    {TEXT_CAREER_SIGNATURE_CHIPS, CCareerSetupScreen::kShowChips},
    {TEXT_CAREER_BACK, NODE_RESULT_BACK},
};

} // namespace

Result CCareerSetupScreen::init() {
    CPageComposer page = beginPage();
    page.wrapFocus();
    m_bankrollLine = page.addText(kNoResource);
    page.addSpacer();
    for (const Item& item : kItems)
        page.addTextItem(item.text, item.text);
    showBankroll();
    return page.getResult();
}

void CCareerSetupScreen::exit() {
    CFramedScreen::exit();
    m_bankrollLine = nullptr;
}

bool CCareerSetupScreen::draw() {
    // Giving up a final changes the bankroll while this screen waits underneath.
    showBankroll();
    return CFramedScreen::draw();
}

void CCareerSetupScreen::showBankroll() {
    formatResource(m_bankroll, TEXT_BANKROLL_FORMAT, app().getGameStructure().getCareer().bankroll);
    // The line is missing before init has added it and after exit; the text is then formatted but
    // not shown.
    if (m_bankrollLine)
        m_bankrollLine->setText(m_bankroll.data());
}

bool CCareerSetupScreen::onAccept(CWidget* sender) {
    for (const Item& item : kItems) {
        // Ids are compared with text ids, so no two rows may share a text. A null or unknown
        // sender is left unhandled.
        if (sender && sender->getId() == item.text) {
            setResult(item.result);
            return true;
        }
    }
    return false;
}
