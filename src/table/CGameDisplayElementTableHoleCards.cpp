/*
 * Deals the four hole cards one after another and draws them in flight and at rest. setDealPhase
 * puts a card in the air through throwCard; update moves it and enters the next phase once it has
 * landed; Done runs endDeal, which moves the dealer to its next state. A card's progress settles
 * both its point on the path and its frame in the sheet. Drawing is split into two passes, and a
 * card of the opponent changes from the front pass to the back pass when it comes to lie flat.
 */
#include "CGameDisplayElementTableHoleCards.h"

#include "CFlow.h"
#include "CGameApp.h"
#include "CGameDisplay.h"
#include "CMathFixed.h"
#include "CUtility.h"

#include <algorithm>

namespace {

using enum LayoutWord;

constexpr int kFlightMs = 500;

/// A sheet of a card in flight runs from its last frame to its first.
Band getFlightBand(int progress, int frameCount) {
    // With 8 frames, progress 0 gives frame 0 and so band 7, and halfway gives band 3. The end
    // would give frame 8, one too many, so it is held to 7, which is band 0.
    const int frame = std::min(progress * frameCount / kProgressEnd, frameCount - 1);
    return {frameCount - 1 - frame, frameCount};
}

} // namespace

void CGameDisplayElementTableHoleCards::setShown(Hand& hand, bool shown) const {
    for (FlyingCard& card : hand)
        card.shown = shown && m_dealPhase != DealPhase::Waiting;
}

auto CGameDisplayElementTableHoleCards::getCardOf(DealPhase phase) -> FlyingCard& {
    // The seats take turns. If the human has the button, the cards go to the opponent, the human,
    // the opponent and the human; dividing by the seat count then picks the first or second card
    // of that hand.
    const int dealt = toInt(phase) - toInt(DealPhase::FirstCard);
    const bool goesToButton = dealt % Dealer::kSeatCount != 0;
    Hand& hand = goesToButton == getDisplay().doesHumanHaveButton() ? m_humanCards : m_opponentCards;
    return hand[dealt / Dealer::kSeatCount];
}

void CGameDisplayElementTableHoleCards::setDealPhase(DealPhase phase) {
    m_dealPhase = phase;
    m_deal.stop();
    // A new deal starts with hidden cards at progress 0; entering a later phase keeps the hands.
    if (phase <= DealPhase::FirstCard)
        m_humanCards = m_opponentCards = {};
    // When phases are skipped, the cards before this one count as landed, but whether they are
    // shown is left as it was.
    for (int earlier = toInt(DealPhase::FirstCard); earlier < toInt(phase); ++earlier)
        getCardOf(static_cast<DealPhase>(earlier)).progress = kProgressEnd;

    if (phase == DealPhase::Done)
        endDeal();
    else if (phase != DealPhase::Waiting)
        throwCard();
}

void CGameDisplayElementTableHoleCards::throwCard() {
    getCardOf(m_dealPhase).shown = true;
    m_deal.start(kFlightMs);
    getApp().playSound(SOUND_CARD_DEALT);
}

void CGameDisplayElementTableHoleCards::endDeal() {
    // With the button the human acts first, and sees its cards in the players' panel.
    if (!getDisplay().doesHumanHaveButton())
        getDisplay().getHandCards().slideIntoView();
    setHumanCardsShown(false);

    const DealerState next = getDealer().getStateAfterDeal();
    if (next == DealerState::Showdown)
        getDisplay().collectWagers();
    // The state changes last, after the hands and wagers on the table have been dealt with.
    getDealer().setState(next);
}

void CGameDisplayElementTableHoleCards::update(int elapsedMs) {
    // setDealPhase stops the timer before it throws a card, so the timer runs only in the phases
    // of the four cards, the ones getCardOf can handle.
    if (!m_deal.isActive())
        return;
    const bool hasLanded = m_deal.advance(elapsedMs);
    getCardOf(m_dealPhase).progress = m_deal.getValue();
    if (!hasLanded)
        return;
    if (m_dealPhase == DealPhase::FourthCard && !getDisplay().doesHumanHaveButton())
        getApp().getFlow().postEvent(OpponentEvent::DealDone);
    setDealPhase(static_cast<DealPhase>(toInt(m_dealPhase) + 1));
}

/// The card's centre, on a quarter ellipse from the dealer, who stands off the screen to the right.
auto CGameDisplayElementTableHoleCards::getPosition(const FlyingCard& card, Point target) const -> Point {
    // At the end the target itself is returned, free of fixed-point rounding.
    if (card.progress == kProgressEnd)
        return target;
    const Point start = {CUtility::getScreenWidth() + getWord(DealerBeyondScreenX), getWord(DealerY)};
    // The angle runs from 0 to 90 degrees. Halfway, sine and cosine are both about 0.71, so the
    // card has covered 71% of its way across but only 29% of its way in height.
    const CFixed angle = CMathFixed::kDegrees90 * CFixed::fromRaw(card.progress);
    return {start.x + (CMathFixed::sin(angle) * (target.x - start.x)).toInt(),
            target.y + (CMathFixed::cos(angle) * (start.y - target.y)).toInt()};
}

void CGameDisplayElementTableHoleCards::drawPass(bool back) const {
    if (!back) {
        drawHumanCard(m_humanCards[0], HumanHoleCard1X);
        drawHumanCard(m_humanCards[1], HumanHoleCard2X);
    }
    // The figure asks for its cards whenever it comes to rest, also when it has given them up.
    if (m_dealPhase == DealPhase::Waiting || getDealer().getComputer().isFolded() ||
        getDisplay().getInfo().areCardsRevealed())
        return;
    drawOpponentCard(m_opponentCards[0], OpponentHoleCard1X, back);
    drawOpponentCard(m_opponentCards[1], OpponentHoleCard2X, back);
}

void CGameDisplayElementTableHoleCards::drawHumanCard(const FlyingCard& card, LayoutWord targetX) const {
    if (!card.shown)
        return;
    const CTablePainter& painter = getPainter();
    const Band band = getFlightBand(card.progress, getWord(HumanCardFrameCount));
    const Point centre =
        getPosition(card, {getWord(targetX), getWord(DealerY) + getWord(HumanHoleCardsDrop)});
    const int x = centre.x - getDisplay().getOpponentX() - painter.getWidth(IMAGE_PLAYER_CARD_FLIGHT) / 2;
    const int y = centre.y - painter.getHeight(IMAGE_PLAYER_CARD_FLIGHT) / band.count / 2;
    painter.drawImage(IMAGE_PLAYER_CARD_FLIGHT, x, y, band);
}

void CGameDisplayElementTableHoleCards::drawOpponentCard(const FlyingCard& card, LayoutWord targetX,
                                                         bool back) const {
    const Band band = getFlightBand(card.progress, getWord(OpponentCardFrameCount));
    // Band 0 comes up shortly before the landing: with 8 frames, from seven eighths of the way.
    // From then on the card is leaned and belongs to the back pass.
    const bool liesFlat = band.index == 0;
    if (!card.shown || liesFlat != back)
        return;
    const CTablePainter& painter = getPainter();
    Point centre = getPosition(card, {getWord(targetX), getWord(DealerY) - getWord(OpponentHoleCardsRise)});
    centre.x += getDisplay().getOpponentX();
    const int height = painter.getHeight(IMAGE_OPPONENT_CARD_FLIGHT) / band.count;
    const Lean lean = liesFlat ? painter.getLean(centre.x, height, HoleCardSkewTop, HoleCardSkewBottom,
                                                 getWord(HoleCardSkewWidth))
                               : Lean();
    painter.drawLeaning(IMAGE_OPPONENT_CARD_FLIGHT,
                        centre.x - painter.getWidth(IMAGE_OPPONENT_CARD_FLIGHT) / 2, centre.y - height / 2,
                        band, lean);
}
