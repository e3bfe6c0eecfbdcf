/*
 * Checks the cards, the deck and the hand evaluator of the poker engine. A card is a number, suit
 * * 13 + rank, with clubs, diamonds, hearts and spades as 0 to 3 and ranks from 0 for a two to 12
 * for an ace; 52 and negative numbers are no cards. The evaluator is held against values worked
 * out by hand, counts of all five-card and seven-card hands, and a reference evaluator. The deck
 * is reached through a HeadlessGame, whose seed fixes the shuffles.
 */
#include "AllocationCounter.h"
#include "HeadlessGame.h"
#include "ReferenceEvaluator.h"
#include "ScriptedDebug.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>

namespace {

using host::scripted::DebugCapture;
using testing::ElementsAre;

#ifdef __SANITIZE_ADDRESS__
// AddressSanitizer makes the code much slower, so the census of all seven-card hands is skipped
// when this is set.
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

std::vector<CardIndex> orderedDeck() {
    std::vector<CardIndex> cards(Card::kCount);
    std::iota(cards.begin(), cards.end(), 0);
    return cards;
}

// Asks for the index before each deal, because dealing from an empty deck stops the program. From
// a deck already dealt in part it returns the rest.
std::vector<CardIndex> dealAll(Deck& deck) {
    std::vector<CardIndex> cards;
    while (deck.getNextIndex() < Card::kCount)
        cards.push_back(deck.deal());
    return cards;
}

TEST(Card, TextsAndIndexesAgree) {
    for (const CardIndex card : orderedDeck()) {
        EXPECT_EQ(PokerUtil::findCard(PokerUtil::getCardText(card)), card);
        EXPECT_EQ(Card::make(Card::getRank(card), Card::getSuit(card)), card);
    }
    // Td is 1 * 13 + 8 = 21. The text 1x is no card, and becomes kNone instead of being dropped.
    EXPECT_THAT(parseCards("2c Ac Td 2h As 1x"), ElementsAre(0, 12, 21, 26, 51, Card::kNone));

    std::string text = "cards: ";
    // The list goes behind the text already there, and 52 and -1 are passed over.
    PokerUtil::appendCardList(std::array{51, 52, 0, -1}, text);
    EXPECT_EQ(text, "cards: As 2c");
}

TEST(Card, WhatIsOutOfRangeIsNoCard) {
    EXPECT_EQ(PokerUtil::getCardText(52), nullptr);
    EXPECT_EQ(Card::getRank(-1), Card::kNone);
    EXPECT_EQ(Card::getSuit(52), Card::kNone);
    EXPECT_EQ(Card::make(13, 0), Card::kNone);
    EXPECT_EQ(Card::make(0, 4), Card::kNone);
    EXPECT_EQ(Card::getRankChar(13), '?');
    EXPECT_EQ(Card::getSuitChar(-1), '?');
}

TEST(Card, ValidationReportsEveryFault) {
    const DebugCapture log;
    EXPECT_FALSE(PokerUtil::validateCards(std::array{3, 3, 60}, 3));
    EXPECT_THAT(log.lines, ElementsAre("duplicate card 3", "card out of range 60"));
}

TEST(CardDeathTest, ImpossibleCardsStopTheProgram) {
    // EXPECT_DEATH runs its statement in a child process, so this list goes on holding just the 7.
    // Adding 8 and 9 would therefore make three cards in a list for two.
    CardList<2> list;
    list.add(7);
    EXPECT_DEATH(list.add(7), "ASSERT FAILED");
    EXPECT_DEATH(list.add(std::array{8, 9}), "ASSERT FAILED");
    EXPECT_DEATH(HandEvaluator::evaluate(std::array{1, 2, 3, 4, 52}), "ASSERT FAILED");
    EXPECT_DEATH(HandEvaluator::evaluate(parseCards("As Kd 2c As")), "ASSERT FAILED");
    EXPECT_DEATH(HandEvaluator::evaluate(std::array{0, 1, 2, 3, 4, 5, 6, 7}), "ASSERT FAILED");

    HeadlessGame game;
    dealAll(game.engine.deck);
    EXPECT_DEATH(game.engine.deck.deal(), "ASSERT FAILED");
}

TEST(Deck, DealsFollowFromTheSeed) {
    HeadlessGame game(2024);
    std::mt19937 twister(2024);
    std::vector<CardIndex> expected = orderedDeck();
    // A new deck deals its cards in order. A shuffle goes on from the order the last one left, so
    // expected is not reset between hands.
    for (int hand = 0; hand < 3; ++hand) {
        EXPECT_EQ(dealAll(game.engine.deck), expected);
        game.engine.deck.shuffle();
        // The 520 swaps are ten passes over 52 places. Place p swaps with one of the first 52 - p
        // places: place 0 with any of them, place 51 with place 0. Drawing in another way would
        // give other deals for the same seed.
        for (size_t draw = 0; draw < 520; ++draw)
            std::swap(expected[draw % 52], expected[twister() % (52 - draw % 52)]);
    }
    // The two generators agree here if the deck drew exactly one number for each swap, in the
    // third shuffle too, whose cards are not dealt.
    EXPECT_EQ(game.random.next(), twister());
}

TEST(Deck, StackedCardsComeFirst) {
    HeadlessGame game;
    game.engine.deck.shuffle();
    game.engine.deck.stack(std::array{5, 0});
    const std::vector<CardIndex> cards = dealAll(game.engine.deck);
    // The earlier shuffle leaves no trace: stack starts from the ordered deck and swaps each
    // wanted card into place. Card 5 trades places with 0; then 0, now at place 5, trades with 1.
    EXPECT_THAT(std::vector(cards.begin(), cards.begin() + 7), ElementsAre(5, 0, 2, 3, 4, 1, 6));
    EXPECT_THAT(cards, testing::UnorderedElementsAreArray(orderedDeck()));
}

TEST(Deck, ListsWhatRemains) {
    HeadlessGame game;
    Deck& deck = game.engine.deck;
    // Card 37 is Kh, 2 * 13 + 11, so fifteen cards remain.
    while (deck.getNextIndex() < 37)
        deck.deal();
    const DebugCapture log;
    deck.dump();
    EXPECT_THAT(log.lines, ElementsAre("Deck:", "Kh Ah 2s 3s 4s 5s 6s 7s 8s 9s Ts Js Qs "));
    EXPECT_EQ(deck.toString(), "deck: Kh Ah 2s 3s 4s 5s 6s 7s 8s 9s Ts Js Qs Ks As ");
}

TEST(HandEvaluator, ValuesAndDescribesHands) {
    // A value is a number in base 13: the class times 13^5 = 371293, plus up to five ranks with
    // the most important first. A pair of sixes with A, T and 4 is 371293 + 4 * 2197 + 12 * 169 +
    // 8 * 13 + 2 = 382215. A straight adds just its top rank, which is 3 for the five when the ace
    // is low. Of two threes of a kind, the lower serves as the pair of a full house.
    const struct {
        const char* cards;
        HandValue value;
        const char* description;
    } cases[] = {
        {"As Kd", 12 * 13 + 11, "Ace High"},
        {"3s 2d", 13, "Three High"},
        {"As Ad", 371293 + 12 * 2197, "a Pair of Aces"},
        {"Ks 9d 7c 5h 4s 3d 2c", 11 * 28561 + 7 * 2197 + 5 * 169 + 3 * 13 + 2, "King High"},
        {"6s 6d Ac Th 4s 3d 2c", 371293 + 4 * 2197 + 12 * 169 + 8 * 13 + 2, "a Pair of Sixs"},
        {"Ks Kd 9c 9h 7s 7d 2c", 2 * 371293 + 11 * 169 + 7 * 13 + 5, "Two Pair, Kings and Nines"},
        {"2s 2d 2c Ah Js 7d 4c", 3 * 371293 + 12 * 13 + 9, "Three of a Kind, Twos"},
        {"As 2d 3c 4h 5s", 4 * 371293 + 3, "a Five High Straight"},
        {"9s Td Jc Qh Ks Ad", 4 * 371293 + 12, "a Ace High Straight"},
        {"5h 6h 7h 8h 9c Kh", 5 * 371293 + 11 * 28561 + 6 * 2197 + 5 * 169 + 4 * 13 + 3,
         "a Flush, King High"},
        {"9s 9d 9c Kh Ks Kd Ac", 6 * 371293 + 11 * 13 + 7, "a Full House, Kings over Nines"},
        {"3s 3d 3c Qh Qs 8d 8c", 6 * 371293 + 1 * 13 + 10, "a Full House, Threes over Queens"},
        {"8s 8d 8c 8h 3s 3d Jc", 7 * 371293 + 6 * 13 + 9, "Four of a Kind, Eights"},
        {"Ah 2h 3h 4h 5h 6c Kh", 8 * 371293 + 3, "a Five High Straight Flush"},
        {"Ts Js Qs Ks As", kRoyalFlushValue, "a Ace High Straight Flush"},
    };
    for (const auto& hand : cases) {
        EXPECT_EQ(HandEvaluator::evaluate(parseCards(hand.cards)), hand.value) << hand.cards;
        EXPECT_EQ(HandEvaluator::describe(hand.value), hand.description);
    }
    EXPECT_EQ(HandEvaluator::describe(makeHandValue(HandClass::FiveOfAKind, 9)), "Five of a Kind, Jacks");
    EXPECT_STREQ(HandEvaluator::getClassName(HandClass::ThreeOfAKind), "THREE KIND");
}

TEST(HandEvaluator, ComparesAValueWithCards) {
    const HandValue kings = HandEvaluator::evaluate(parseCards("Ks Kd"));
    EXPECT_EQ(HandEvaluator::compare(kings, parseCards("Qs Qd")), HandComparison::ValueWins);
    EXPECT_EQ(HandEvaluator::compare(kings, parseCards("Kc Kh")), HandComparison::Tie);
    EXPECT_EQ(HandEvaluator::compare(kings, parseCards("As Ad")), HandComparison::CardsWin);
}

struct Census {
    /// Counts every hand that begins with the first `dealt` cards and goes on with higher ones.
    void countFrom(std::span<CardIndex> hand, size_t dealt = 0) {
        // Each card starts one above the card before it, so a hand comes up in a single order and
        // is counted once. Near the top of the deck no higher card is left, and the inner loop
        // ends at once.
        for (hand[dealt] = dealt == 0 ? 0 : hand[dealt - 1] + 1; hand[dealt] < Card::kCount; ++hand[dealt]) {
            if (dealt + 1 < hand.size())
                countFrom(hand, dealt + 1);
            else
                ++handsByValue[HandEvaluator::evaluate(hand)];
        }
    }

    std::vector<int> countByClass() const {
        std::vector<int> counts(toInt(HandClass::StraightFlush) + 1);
        // Many values belong to no hand at all; they add zero here and are left out by
        // countValues.
        for (HandValue value = 0; value <= kRoyalFlushValue; ++value)
            counts[toInt(getHandClass(value))] += handsByValue[value];
        return counts;
    }

    auto countValues() const {
        return std::count_if(handsByValue.begin(), handsByValue.end(), [](int hands) { return hands > 0; });
    }

    // Indexed by hand value, so it needs one place more than kRoyalFlushValue.
    std::vector<int> handsByValue = std::vector<int>(kRoyalFlushValue + 1);
};

TEST(HandEvaluator, AllFiveCardHandsGiveThePublishedCounts) {
    Census census;
    std::array<CardIndex, 5> hand{};
    census.countFrom(hand);
    // From high card to straight flush the counts add up to 2598960, the number of ways to choose
    // 5 cards out of 52.
    EXPECT_THAT(census.countByClass(),
                ElementsAre(1302540, 1098240, 123552, 54912, 10200, 5108, 3744, 624, 40));
    EXPECT_EQ(census.countValues(), 7462);
}

TEST(HandEvaluator, AllSevenCardHandsGiveThePublishedCounts) {
    // There are 133784560 hands of seven cards to go through.
    if (kSanitized)
        GTEST_SKIP() << "The optimised build runs this one.";
    Census census;
    std::array<CardIndex, 7> hand{};
    census.countFrom(hand);
    EXPECT_THAT(census.countByClass(),
                ElementsAre(23294460, 58627800, 31433400, 6461620, 6180020, 4047644, 3473184, 224848, 41584));
    EXPECT_EQ(census.countValues(), 4824);
}

TEST(HandEvaluator, AgreesWithTheReferenceOnRandomHands) {
    // The seed is fixed, so a disagreement comes up again in the next run.
    std::mt19937 random(3);
    std::vector<CardIndex> deck = orderedDeck();
    for (int deal = 0; deal < 30000; ++deal) {
        std::shuffle(deck.begin(), deck.end(), random);
        // The sizes are taken from the front of one deal, so a hand grows from the hole cards
        // alone to the largest size.
        for (size_t size = kHoleCardCount; size <= kMaxHandCards; ++size) {
            const CardSpan hand = CardSpan(deck).first(size);
            ASSERT_EQ(HandEvaluator::evaluate(hand), reference::evaluate(hand));
            // Strengths are compared on 300 of the 30000 deals.
            if (deal % 100 == 0) {
                ASSERT_EQ(HandEvaluator::getHandStrength(hand), reference::getHandStrength(hand));
            }
        }
    }
}

TEST(HandEvaluator, HandStrengthCountsTiesAsHalf) {
    // The first two cards are the player's own. Here the board itself is a royal flush, so any
    // opponent ties, and half of 1024 is 512. In the next line the player holds part of the royal
    // flush and beats them all.
    EXPECT_EQ(HandEvaluator::getHandStrength(parseCards("2c 3d Ts Js Qs Ks As")), 512);
    EXPECT_EQ(HandEvaluator::getHandStrength(parseCards("As Ks Ts Js Qs")), 1024);
}

TEST(HandEvaluator, RanksTheStartingHands) {
    const auto strengthOf = [](const char* text) {
        const std::vector<CardIndex> cards = parseCards(text);
        return HandEvaluator::getPreflopStrength(cards[0], cards[1]);
    };
    EXPECT_EQ(strengthOf("As Ad"), 99);
    EXPECT_EQ(strengthOf("Ks As"), 97);
    EXPECT_EQ(strengthOf("As Kd"), 93);
    EXPECT_EQ(strengthOf("7s 2d"), 0);

    // Each of the 169 places is taken once.
    std::multiset<int32_t> strengths;
    // The division by 169 drops the remainder, so places can share a strength, as 0 and 1 do with
    // 0. That is why these are multisets.
    std::multiset<int32_t> expected;
    for (int place = 0; place < 169; ++place) {
        const int first = place / 13;
        const int second = place % 13;
        // The cards share a suit when the first rank is higher, and differ otherwise: place 13 is
        // 3c 2c, place 1 is 2c 3d and place 14 is 3c 3d. With equal suits a pair would be one card
        // twice.
        strengths.insert(
            HandEvaluator::getPreflopStrength(Card::make(first, 0), Card::make(second, first <= second)));
        expected.insert(place * 100 / 169);
    }
    EXPECT_EQ(strengths, expected);
}

TEST(HandEvaluator, WeighsTheOuts) {
    // The second column adds up weights for the ways to improve. A flush draw with the king has 13
    // - 4 = 9 cards of the suit left, worth 512 + 433 each, so with two overcards it comes to 5526
    // + 8505 = 14031. A straight draw using both hole cards counts 4096 for each rank that
    // completes it.
    const struct {
        const char* cards;
        int32_t outs;
        const char* what;
    } cases[] = {
        {"8s 8d 8c Kh 2d", 2763 * 2, "a set"},
        {"8s 8d 8c Kh Kd", 0, "a full house"},
        {"8s 8d 3c Kh 2d", 2026, "an underpair"},
        {"Ks Kd 3c 8h 2d", 2026 + 768 * 3, "an overpair"},
        {"Ks Kd 3c 8h 8d", 2026, "an overpair on a paired board"},
        {"Ks Qd 3c 8h 2d", 2 * 2763, "two overcards"},
        {"8s 4d Kc 8h 2d", 1944 + 2916, "middle pair"},
        {"Ks 4d Kc 8h 2d", 1944 + 1842, "top pair"},
        {"8s 4d Kc Kh 8d", 2916, "a pair below the board's, for which trips count nothing"},
        {"8s Ad Kc 8h 8d 2c", 2916 * 2 + 2763, "trips on the turn"},
        {"Ks Qs 3s 8s 2d", 2 * 2763 + 9216, "a flush draw with both cards"},
        {"Ks Qd 3s 8s 2s", 2 * 2763 + 9 * (512 + 512 * 11 / 13), "a flush draw with the king"},
        {"9s 8d 7c 6h 2d", 2 * 2763 + 2 * 4096, "an open-ended straight draw"},
        {"9s 8d 6c 5h Kd", 2 * 1842 + 4096, "an inside straight draw"},
        {"Ks 9d 8c 7h 6d", 2 * 2763 + 2 * 2864, "a straight draw with one card"},
        {"As 2d 3c 4h 9d", 2763 + 1842 + 4096, "a draw with the ace low"},
        {"Ks Qd Jc Th 2d", 2 * 2763 + 4096, "an open end at the ace, which is not counted"},
    };
    for (const auto& hand : cases) {
        const std::vector<CardIndex> cards = parseCards(hand.cards);
        // With five cards the sum is divided by 45 and rounded down, so 14031 gives 311.
        EXPECT_EQ(HandEvaluator::getDrawPotential(cards), hand.outs / (50 - static_cast<int>(cards.size())))
            << hand.what;
    }
}

TEST(HandEvaluator, DoesNotAllocate) {
    const AllocationCounter sinceStart;
    // Making this vector shows that the counter really counts; otherwise the zero below would
    // prove nothing.
    const std::vector<CardIndex> cards = parseCards("As Ks Ts 4s 4d 9c 2s");
    ASSERT_GT(sinceStart.getCount(), 0U);

    // Starts after the cards have been parsed, so that their vector does not count.
    const AllocationCounter allocations;
    HandEvaluator::evaluate(cards);
    HandEvaluator::getHandStrength(cards);
    HandEvaluator::getDrawPotential(cards);
    EXPECT_EQ(allocations.getCount(), 0U);
}

} // namespace
