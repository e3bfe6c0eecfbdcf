#pragma once

#include "Card.h"

#include <cstdint>

/// The outs of a hand, in 1024ths of a card: one that is sure to win counts whole, and a doubtful one less.
/// `cards` are the two hole cards and then the board, all valid.
int32_t countWeightedOuts(CardSpan cards);
