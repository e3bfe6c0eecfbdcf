/*
 * Judges a running game by comparing what the dealer and the career show now with what was
 * remembered from earlier frames. watch runs its checks in a fixed order and hands back the first
 * fault as text, an empty text meaning none. While the table is up, watchMatch keeps m_match,
 * whose copy of the career is the yardstick for later bookings; once the table has gone,
 * watchLeaving settles what is open and drops it. The counting relies on a call after every frame,
 * since a hand settled between two calls goes unseen.
 */
#include "Referee.h"

#include "CGameScene.h"
#include "CRootNode.h"
#include "GameDriver.h"
#include "PokerText.h"

#include <algorithm>

namespace {

// Depends on the declared order of DealerState: the states in which the pot is already paid must
// come at or after HandSettled.
bool isPaidOut(const Dealer& dealer) {
    return dealer.getState() >= DealerState::HandSettled;
}

// Pot, bankrolls and accumulated bets together must equal the buy-ins. With two seats and a buy-in
// of 500 the sum has to be 1000.
std::string checkChips(CGameApp& app) {
    const Dealer& dealer = app.getDealer();
    // After a split the pot goes on showing what it held.
    const bool isSplit = isPaidOut(dealer) && dealer.getHandWinner() == PlayerType::None;
    int64_t total = isSplit ? 0 : app.getTable().getPot();
    for (const PokerPlayer* seat : {&dealer.getHuman(), &dealer.getComputer()}) {
        // Checked by seat because the sum alone would hide it: -50 and 1050 still add up to 1000.
        if (seat->getBankroll() < 0 || seat->getAccumulatedBet() < 0)
            return formatText("%s holds less than nothing", seat->getName());
        total += int64_t{seat->getBankroll()} + seat->getAccumulatedBet();
    }
    const int32_t boughtIn = Dealer::kSeatCount * app.getGameStructure().getBuyIn();
    if (total == boughtIn)
        return {};
    return formatText("chips were %s: the table holds %d of the %d bought",
                      total > boughtIn ? "made" : "lost", total, boughtIn);
}

/// What a career match that began with this record must leave in the bank.
int64_t getBankrollAfter(const CareerRecord& before, bool won) {
    const int32_t buyIn = GameStructure::getBlindLevel(before.gameType, before.level).buyIn;
    int64_t bankroll = before.bankroll;
    // With 1000 in the bank and a buy-in of 200, a match below the final level leaves 1200 or 800.
    // At the final level, winning a round before the last leaves the bank as it was; a loss or the
    // last win brings the prize less the buy-in.
    if (before.level < kFinalLevel)
        bankroll += won ? buyIn : -buyIn;
    else if (!won || before.finalProgress == FinalProgress::Final)
        bankroll += GameStructure::getFinalPrize(before.finalProgress, won) - buyIn;
    const bool isBust = bankroll < GameStructure::getBlindLevel(before.gameType, 0).buyIn;
    return isBust ? kStartingBankroll : std::min<int64_t>(bankroll, INT32_MAX);
}

std::string checkBooking(const CareerRecord& before, CGameApp& app, bool won) {
    const CareerRecord& after = app.getGameStructure().getCareer();
    if (after.matchesWon - before.matchesWon != (won ? 1 : 0) ||
        after.matchesLost - before.matchesLost != (won ? 0 : 1))
        return "the career did not book the match exactly once";
    if (after.bankroll != getBankrollAfter(before, won))
        return formatText("money was made or lost: the match took the bankroll from %d to %d",
                          before.bankroll, after.bankroll);
    return app.getSaveGameMgr().getCareer() == after ? "" : "the match was booked and not saved";
}

// Taken by value so that tutorialSeen, which a single match may change, can be levelled before the
// records are compared whole.
std::string checkUntouched(CareerRecord before, const CareerRecord& after) {
    before.tutorialSeen = after.tutorialSeen;
    return before == after ? "" : "a single match changed the career";
}

/// A region of a covered screen would take taps through the one on top.
std::string checkTouchRegions(CGameApp& app) {
    const CNode* front = &app.getRootNode().getFrontNode();
    for (const CTouchRegion* region : app.getTouchRegionMgr().getRegions()) {
        if (region->isEnabled() && region->getOwner() != front)
            return "a screen that is covered still answers to the stylus";
    }
    return {};
}

} // namespace

std::string Referee::watch(const GameDriver& game, std::optional<uint32_t> playedMs) {
    if (!game.getApp().getSaveGameMgr().getCareer().isValid())
        return "the saved career is one that the next launch would reject";

    const CGameScene* scene = game.findActive<CGameScene>();
    // Time adds up while the game scene is active and somebody plays; otherwise the clock returns
    // to zero. With frames of 250 ms, 240 still ones make 60000, which is allowed, and the next
    // one is reported.
    m_stillMs = scene && playedMs ? m_stillMs + *playedMs : 0;
    const bool hasTable = scene && scene->findNode(CGameScene::kTable);
    std::string fault = hasTable ? watchMatch(game.getApp()) : watchLeaving(game.getApp());
    if (fault.empty())
        fault = checkTouchRegions(game.getApp());
    if (!fault.empty() || m_stillMs <= kPatienceMs)
        return fault;

    const Dealer& dealer = game.getApp().getDealer();
    return formatText("the table makes no progress in hand %d, dealer state %d", dealer.getHandNumber(),
                      toInt(dealer.getState()));
}

std::string Referee::watchMatch(CGameApp& app) {
    const Dealer& dealer = app.getDealer();
    if (!m_match)
        m_match = Match{app.getGameStructure().getCareer(), {}};

    const Position position = {dealer.getHandNumber(), dealer.getState(), dealer.getHuman().getBankroll(),
                               dealer.getComputer().getBankroll()};
    // Hand numbers must not fall within a match. m_match has to be cleared between two matches, by
    // watchLeaving or forgetMatch, or the first hand of the second is taken for a fault.
    if (position.hand < m_match->position.hand)
        return "a new match began at the table, without a result";
    if (std::exchange(m_match->position, position) != position)
        m_stillMs = 0;

    std::string fault = checkChips(app);
    if (fault.empty())
        fault = watchHands(app);
    return fault.empty() && dealer.getState() == DealerState::GameEnded ? endMatch(app) : fault;
}

/// A match whose last pot has been paid out counts, however the table is left.
std::string Referee::watchLeaving(CGameApp& app) {
    const bool isDecided = m_match && isPaidOut(app.getDealer()) && app.getDealer().isAnyoneBusted();
    std::string fault = isDecided ? endMatch(app) : "";
    forgetMatch();
    return fault;
}

std::string Referee::watchHands(CGameApp& app) {
    const Dealer& dealer = app.getDealer();
    // A settled hand can stay for many frames, so handsSettled lets it count once. Hand 3 counts
    // while handsSettled is 2 and sets it to 3; finding hand 3 unsettled after that is a fault.
    // Hands have to be numbered from 1, as handsSettled starts at 0.
    if (isPaidOut(dealer) && m_match->handsSettled < dealer.getHandNumber()) {
        m_match->handsSettled = dealer.getHandNumber();
        m_match->potsAwarded += dealer.getHandWinner() == PlayerType::None ? 0 : 1;
        ++m_score.hands;
    } else if (!isPaidOut(dealer) && m_match->handsSettled == dealer.getHandNumber()) {
        return formatText("hand %d went on after it was settled", dealer.getHandNumber());
    }

    const GameStructure& structure = app.getGameStructure();
    if (!structure.isCareerActive())
        return checkUntouched(m_match->careerAtStart, structure.getCareer());
    // Five hands with one split among them give four pots, so handsPlayed must have grown by four,
    // and by the same frame as the payout.
    const int32_t booked = structure.getCareer().handsPlayed - m_match->careerAtStart.handsPlayed;
    if (booked == m_match->potsAwarded)
        return {};
    return formatText("the career booked %d hands for %d pots", booked, m_match->potsAwarded);
}

std::string Referee::endMatch(CGameApp& app) {
    if (std::exchange(m_match->isOver, true))
        return {};
    const GameStructure& structure = app.getGameStructure();
    const bool won = app.getDealer().getComputer().isBusted();
    ++m_score.matches;
    m_score.matchesWon += won ? 1 : 0;
    m_score.careerMatches += structure.isCareerActive() ? 1 : 0;
    m_score.finalMatches += structure.isCareerFinal() ? 1 : 0;
    return structure.isCareerActive() ? checkBooking(m_match->careerAtStart, app, won) : "";
}
