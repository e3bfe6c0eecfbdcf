#pragma once

#include "AIPlayer.h"
#include "BettingState.h"
#include "Dealer.h"
#include "Deck.h"
#include "GameStructure.h"
#include "HandEvaluator.h"
#include "PlayerAction.h"
#include "PokerFrontEnd.h"
#include "PokerUtil.h"
#include "Table.h"

/// A whole poker engine: its objects, wired to one another. The generator and the front end must outlive it.
///
///     PokerEngine engine(random, frontEnd);
///     engine.structure.setupGame(GameType::NoLimit, 0, true);
///     engine.dealer.addPlayer("AI", PlayerType::Computer, engine.structure.getBuyIn());
///     engine.dealer.addPlayer("EMBER", PlayerType::Human, engine.structure.getBuyIn());
///     engine.dealer.runState(DealerState::InitGame);
struct PokerEngine {
    PokerEngine(CRandGen& generator, PokerFrontEnd& game);
    PokerEngine(const PokerEngine&) = delete;
    PokerEngine& operator=(const PokerEngine&) = delete;

    CRandGen& random;
    PokerFrontEnd& frontEnd;

    Dealer dealer;
    Table table;
    AIPlayer aiPlayer;
    GameStructure structure;
    BettingState betting;
    PokerUtil util;
    PlayerAction pendingAction;
    HandEvaluator evaluator;
    Deck deck;
};
