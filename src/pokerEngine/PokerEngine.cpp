/*
 * Wires the parts together in declaration order; dealer receives the engine before the parts
 * declared after it exist.
 */
#include "PokerEngine.h"

PokerEngine::PokerEngine(CRandGen& generator, PokerFrontEnd& game)
    : random(generator), frontEnd(game), dealer(*this), table(dealer), aiPlayer(*this),
      structure(dealer, aiPlayer, random, frontEnd), betting(dealer, table, structure),
      util(dealer, betting, structure), deck(random) {}
