/*
 * Shows a random card over the text page of the base class and draws another once a second or more
 * has built up. The base class runs first in init, update and draw, so the card lies on top.
 */
#include "CNetworkAccessScreen.h"

#include "CGameApp.h"
#include "CTablePainter.h"
#include "CUtility.h"

namespace {

constexpr int kCardMs = 1000;

} // namespace

Result CNetworkAccessScreen::init() {
    const Result result = CTextScreen::init();
    pickCard();
    return result;
}

Result CNetworkAccessScreen::update(int elapsedMs) {
    const Result result = CTextScreen::update(elapsedMs);
    m_elapsedMs += elapsedMs;
    if (m_elapsedMs >= kCardMs)
        pickCard();
    return result;
}

void CNetworkAccessScreen::pickCard() {
    // The surplus is dropped: frames of 600 ms change the card at 1200 ms, and counting restarts
    // at 0, not at 200.
    m_elapsedMs = 0;
    const int suit = app().getRandGen().nextInt(Card::kSuitCount);
    m_card = Card::make(app().getRandGen().nextInt(Card::kRankCount), suit);
}

bool CNetworkAccessScreen::draw() {
    CTextScreen::draw();
    const CTablePainter painter(app());
    const CRect screen = CUtility::getScreenRect();
    painter.drawSmallCard(m_card, (screen.width - painter.getWidth(IMAGE_SMALL_CARD_FACE)) / 2,
                          (screen.height - painter.getHeight(IMAGE_SMALL_CARD_FACE)) / 2);
    return true;
}
