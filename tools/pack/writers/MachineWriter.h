#pragma once

#include "ByteWriter.h"
#include "OpponentEvent.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pack {

/// An opponent's animation machine: states that play animations, and the events that lead between them.
struct Machine {
    /// What the game has room for. The writer does not enforce these, so that tests can exceed them.
    static constexpr size_t kMaxStates = 24;
    static constexpr size_t kMaxTransitions = 100;
    static constexpr size_t kMaxAnimationsPerState = 10;
    static constexpr size_t kMaxConditions = 5;

    /// The only state in which the dealer moves.
    static constexpr uint8_t kRestState = 0;
    static constexpr uint8_t kCertain = 100;

    using Event = OpponentEvent;
    enum class Source : uint8_t { Tilt = 0, Strength = 1, StackPercent = 2, Ahead = 4, Difficulty = 5 };
    enum class Comparison : uint8_t { Greater, Less, Equal, NotEqual, AtMost, AtLeast };
    enum class TimerType : uint8_t { Periodic, FirstAnimation, LastAnimation, Inert };

    struct Condition {
        Source source = Source::Tilt;
        Comparison comparison = Comparison::Greater;
        uint32_t value = 0;
    };
    struct Transition {
        Event event = Event::AnimationOver;
        uint8_t chancePercent = kCertain;
        uint8_t target = kRestState;
        std::vector<Condition> conditions = {};
    };
    struct Timer {
        TimerType type = TimerType::Periodic;
        uint32_t minMs = 0;
        uint32_t maxMs = 0;
    };
    struct State {
        std::vector<uint8_t> animations = {};
        /// Tried in order: the first that passes is taken.
        std::vector<Transition> transitions = {};
        std::vector<Timer> timers = {};
        /// Positions in `animations` during which the opponent's cards, or its wager, are off the table.
        std::vector<uint8_t> hiddenCards = {};
        std::vector<uint8_t> hiddenWager = {};
        bool randomOrder = false;
    };

    std::vector<State> states = {};
    /// Entered when the opponent posts a blind.
    uint8_t initialState = kRestState;
};

Bytes writeMachine(const Machine& machine);

} // namespace pack
