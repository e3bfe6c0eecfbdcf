#pragma once

#include "OpponentEvent.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

class CArrayInputStream;
class CGameApp;

/// A transition of the opponent's animation machine: on an event, by chance, and if the game stands as its
/// conditions ask.
class CAnimEvent {
public:
    /// False when the record is malformed. A short one sets the stream's error flag.
    bool parse(CArrayInputStream& stream);
    /// Whether it is taken. Each call with the right event makes a new random draw.
    bool check(CGameApp& app, OpponentEvent event) const;

    OpponentEvent getId() const { return m_id; }
    int getTarget() const { return m_target; }

private:
    static constexpr size_t kMaxConditions = 5;

    enum class Source : uint8_t {
        Tilt = 0,
        Strength = 1,
        StackPercent = 2, ///< Of the buy-in.
        AheadAlias = 3,   ///< The same as Ahead.
        Ahead = 4,        ///< 1 when the opponent believes that it has the better hand.
        Difficulty = 5,
    };
    enum class Operator : uint8_t { Greater, Less, Equal, NotEqual, AtMost, AtLeast };

    /// One with an unknown source or operator holds.
    struct Condition {
        Source source = Source::Tilt;
        Operator comparison = Operator::Greater;
        int32_t value = 0;

        std::optional<int32_t> measure(CGameApp& app) const;
        bool holds(CGameApp& app) const;
    };

    OpponentEvent m_id = OpponentEvent::None;
    int m_chancePercent = 0;
    int m_target = -1;
    std::array<Condition, kMaxConditions> m_conditions{};
    size_t m_conditionCount = 0;
};

/// Reads a number as the machine's records hold it: a length, then that many decimal digits. False when it is
/// too long or has another character in it; one beyond 32 bits becomes the largest that fits.
bool readMachineNumber(CArrayInputStream& stream, int32_t& number);
