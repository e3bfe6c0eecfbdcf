#pragma once

#include "Card.h"
#include "HandValue.h"

#include <cstdint>

/// The plain way to value a hand, by counting ranks and suits. The tests hold HandEvaluator to its answers,
/// and the benchmarks measure against it. It trusts its cards.
namespace reference {

HandValue evaluate(CardSpan cards);

/// Tries every pair of unseen cards, one by one.
int32_t getHandStrength(CardSpan cards);

} // namespace reference
