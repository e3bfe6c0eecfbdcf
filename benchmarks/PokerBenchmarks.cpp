/*
 * Two evaluators rate the same random hands, for whole hands and for hands on the flop. dealHands
 * lays the cards out in one flat array before the timing starts, and rateHands steps through it
 * one hand per iteration, starting over at the end.
 */
#include "BenchmarkSupport.h"
#include "HandEvaluator.h"
#include "ReferenceEvaluator.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace {

/// Too many for the processor's branch predictor to learn.
constexpr size_t kHandCount = 1 << 16;
constexpr size_t kFlopHandCards = kHoleCardCount + kFlopCardCount;

/// Random hands, one after the other.
std::vector<CardIndex> dealHands(size_t cardsPerHand) {
    // The fixed seed gives both evaluators of a pair the same hands.
    std::mt19937 random(1);
    std::vector<CardIndex> deck(Card::kCount);
    std::iota(deck.begin(), deck.end(), 0);
    std::vector<CardIndex> hands;
    for (size_t hand = 0; hand < kHandCount; ++hand) {
        // A hand is the top of a shuffled deck, so no card occurs twice in it.
        std::shuffle(deck.begin(), deck.end(), random);
        std::copy_n(deck.begin(), cardsPerHand, std::back_inserter(hands));
    }
    return hands;
}

template <int32_t (*Rate)(CardSpan), size_t CardsPerHand>
void rateHands(benchmark::State& state) {
    // Static because the library may call this function several times while it settles on an
    // iteration count; the hands are dealt once.
    static const std::vector<CardIndex> hands = dealHands(CardsPerHand);
    size_t next = 0;
    measureWithAllocations(state, [&] {
        // With 7 cards a hand, hand 2 starts at index 14. DoNotOptimize keeps the compiler from
        // dropping the unused result.
        benchmark::DoNotOptimize(Rate(CardSpan(hands).subspan(next * CardsPerHand, CardsPerHand)));
        next = (next + 1) % kHandCount;
    });
}

BENCHMARK(rateHands<HandEvaluator::evaluate, kMaxHandCards>)->Name("Evaluate7");
BENCHMARK(rateHands<reference::evaluate, kMaxHandCards>)->Name("Evaluate7Reference");
BENCHMARK(rateHands<HandEvaluator::getHandStrength, kFlopHandCards>)->Name("HandStrengthFlop");
BENCHMARK(rateHands<reference::getHandStrength, kFlopHandCards>)->Name("HandStrengthFlopReference");

} // namespace
