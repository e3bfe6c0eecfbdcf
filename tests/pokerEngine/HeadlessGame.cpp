/*
 * Plays hands on the engine without a screen. It deals scripted cards, feeds in moves, and does
 * the host's work between them: it acknowledges a shown action and picks the next dealer state,
 * until somebody has to decide or the hand is over. The calls build on each other: seatPlayers
 * needs a game that is set up, deal needs seated players, and play needs a hand that deal has
 * begun. The callbacks at the end record what the engine reports, for the tests to read.
 */
#include "HeadlessGame.h"

#include <gtest/gtest.h>

#include <algorithm>

std::vector<CardIndex> parseCards(std::string_view text) {
    std::vector<CardIndex> cards;
    // A card takes two characters and a space, so "Kd 9s" is read at 0 and 3; cards must be
    // exactly one space apart.
    for (size_t at = 0; at < text.size(); at += 3)
        cards.push_back(PokerUtil::findCard(text.substr(at, 2)));
    return cards;
}

void HeadlessGame::seatPlayers() {
    tilt = 0;
    structure.setComputerButtonFirst(true);
    dealer.reset();
    dealer.addPlayer("AI", PlayerType::Computer, structure.getBuyIn());
    dealer.addPlayer("EMBER", PlayerType::Human, structure.getBuyIn());
    dealer.runState(DealerState::InitGame);
}

void HeadlessGame::startMatch(GameType type, int32_t level) {
    structure.setupGame(type, level, true);
    seatPlayers();
}

void HeadlessGame::leaveStack(PokerPlayer& seat, int32_t chips) {
    // Chips only change seats, so the total stays: from 1500 each, leaving 40 gives the other seat
    // 2960.
    const int32_t moved = seat.getBankroll() - chips;
    seat.pay(moved);
    seat.getOpponent().win(moved);
}

void HeadlessGame::deal(std::string_view humanCards, std::string_view computerCards, std::string_view board) {
    dealer.runState(DealerState::StartHand);
    if (!humanCards.empty()) {
        // Asked after StartHand, which settles the button. Cards go out alternately from the seat
        // without it: with the human on the button, As Ah against 7c 2d are stacked as 7c, As, 2d,
        // Ah, then the board.
        const bool humanIsFirst = !dealer.getHuman().hasButton();
        const std::vector<CardIndex> first = parseCards(humanIsFirst ? humanCards : computerCards);
        const std::vector<CardIndex> second = parseCards(humanIsFirst ? computerCards : humanCards);
        std::vector<CardIndex> cards = parseCards(board);
        cards.insert(cards.begin(), {first[0], second[0], first[1], second[1]});
        engine.deck.stack(cards);
    }
    for (const DealerState state : {DealerState::PostSmallBlind, DealerState::PostBigBlind,
                                    DealerState::DealFirstHoleCards, DealerState::DealSecondHoleCards})
        dealer.runState(state);
    dealer.settleBlindAllIns();
    advance();
}

void HeadlessGame::play(std::initializer_list<Move> moves) {
    for (const Move& move : moves) {
        ASSERT_FALSE(isHandOver());
        const ActionList allowed = dealer.getActingPlayer().getAllowedActions();
        ASSERT_NE(std::find(allowed.begin(), allowed.end(), move.action), allowed.end());
        engine.pendingAction.setAction(move.action);
        if (engine.pendingAction.getState() == PlayerAction::State::AwaitingAmount)
            engine.pendingAction.setAmount(move.amount);
        dealer.step();
        advance();
    }
}

void HeadlessGame::playComputer() {
    dealer.step();
    advance();
}

void HeadlessGame::advance() {
    while (!isHandOver()) {
        const BetStatus status = engine.betting.getRoundFinished();
        if (isBetting(dealer.getState()) && status == BetStatus::AwaitingAction)
            return;
        // Without this the dealer would stay at the shown action however often it is stepped.
        if (awaitsAcknowledgement(status))
            engine.betting.setRoundFinished(BetStatus::ActionApplied);
        dealer.runState(getStateAfterShowing());
    }
}

bool HeadlessGame::isHandOver() const {
    // Relies on the order of the enum: HandSettled and the states after it stop advance.
    return dealer.getState() >= DealerState::HandSettled;
}

DealerState HeadlessGame::getStateAfterShowing() const {
    const bool allIn = dealer.getHandStatus() == HandStatus::AllIn;
    switch (dealer.getState()) {
    case DealerState::HoleCardsDealt:
        return dealer.getStateAfterDeal();
    case DealerState::PreFlopBettingOver:
        return dealer.getNextState(DealerState::DealFlop);
    case DealerState::FlopDealt:
        return allIn ? DealerState::DealTurn : DealerState::BeginFlopBetting;
    case DealerState::FlopBettingOver:
        return dealer.getNextState(DealerState::DealTurn);
    case DealerState::TurnDealt:
        return allIn ? DealerState::DealRiver : DealerState::BeginTurnBetting;
    case DealerState::TurnBettingOver:
        return dealer.getNextState(DealerState::DealRiver);
    case DealerState::RiverDealt:
        // In an all-in hand the hole cards were shown before the board, so the showdown is
        // skipped.
        return allIn ? DealerState::AwardPot : DealerState::BeginRiverBetting;
    case DealerState::RiverBettingOver:
        return dealer.getNextState(DealerState::Showdown);
    case DealerState::CardsShown:
        return DealerState::AwardPot;
    default:
        return dealer.getState();
    }
}

void HeadlessGame::playMatch(bool humanWins) {
    seatPlayers();
    // With just a small blind left, the loser is all in once the blinds are posted, so one hand
    // without a move decides the match.
    leaveStack(humanWins ? dealer.getComputer() : dealer.getHuman(), structure.getSmallBlind());
    deal(humanWins ? "As Ah" : "7c 2d", humanWins ? "7c 2d" : "As Ah", "Kd 9s 5h 4c Jd");
    dealer.runState(DealerState::EndGame);
    structure.endMatch();
}

void HeadlessGame::setAvailableActions(std::span<const ActionCode> actions) {
    menu.assign(actions.begin(), actions.end());
}

void HeadlessGame::setTilt(int32_t value) {
    tilt = std::clamp(value, 0, kFullTilt);
}

void HeadlessGame::showOpponentAction(ActionCode action, int32_t amount) {
    shown.push_back(PokerUtil::getActionName(action) + (" " + std::to_string(amount)));
}

void HeadlessGame::beginOpponentHand(int32_t bankroll) {
    m_opponentBankroll = bankroll;
    events.clear();
    shown.clear();
    bettingRounds = 0;
}

bool HeadlessGame::saveCareer(const CareerRecord& record) {
    EXPECT_TRUE(record.isValid());
    // A failed save keeps the previous record and returns false, which leaves the dealer in
    // SaveFailed.
    if (savingWorks)
        saved = record;
    return savingWorks;
}
