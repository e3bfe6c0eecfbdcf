/*
 * Reads the transitions of the animation machine and decides whether one is taken. A record holds
 * an event, a chance, a target state and a few conditions, each of which compares a quantity
 * measured from the running game with a number. The check goes from event to chance to conditions
 * and stops at the first that fails.
 */
#include "CAnimEvent.h"

#include "CArrayInputStream.h"
#include "CGameApp.h"
#include "CGameDisplay.h"
#include "CGenUtil.h"

#include <algorithm>

namespace {

constexpr int32_t kPercent = 100;

} // namespace

bool readMachineNumber(CArrayInputStream& stream, int32_t& number) {
    constexpr size_t kMaxDigits = 19;
    const std::span<const uint8_t> digits = stream.readBytes(stream.readU8());
    // Nineteen digits at most keep the sum below within 64 bits. A length of 0 passes and gives
    // the number 0.
    if (digits.size() > kMaxDigits || !std::ranges::all_of(digits, CGenUtil::isDigit))
        return false;
    uint64_t value = 0;
    for (const uint8_t digit : digits)
        value = value * 10 + (digit - '0');
    number = static_cast<int32_t>(std::min<uint64_t>(value, INT32_MAX));
    return true;
}

bool CAnimEvent::parse(CArrayInputStream& stream) {
    m_id = static_cast<OpponentEvent>(stream.readU8());
    m_chancePercent = stream.readU8();
    m_target = stream.readU8();
    // The cap keeps the span within the fixed array.
    m_conditionCount = std::min<size_t>(stream.readU8(), kMaxConditions);
    for (Condition& condition : std::span(m_conditions).first(m_conditionCount)) {
        condition.source = static_cast<Source>(stream.readU8());
        condition.comparison = static_cast<Operator>(stream.readU8());
        if (!readMachineNumber(stream, condition.value))
            return false;
    }
    return true;
}

bool CAnimEvent::check(CGameApp& app, OpponentEvent event) const {
    // The event is compared first, so other events use up no random number. The draw gives 0 to
    // 99: a chance of 100 passes each time, and 0 not at all. It comes before the conditions, so
    // it is spent even if they fail. Without conditions the chance alone decides.
    return event == m_id && app.getRandGen().nextInt(kPercent) < m_chancePercent &&
           std::ranges::all_of(std::span(m_conditions).first(m_conditionCount),
                               [&](const Condition& condition) { return condition.holds(app); });
}

std::optional<int32_t> CAnimEvent::Condition::measure(CGameApp& app) const {
    const PokerPlayer& seat = app.getDealer().getComputer();
    switch (source) {
    case Source::Tilt:
        return app.getGameDisplay().getTilt();
    case Source::Strength:
        // The flag is the one that the Ahead case names afterFlop; here an effective strength of 0
        // or more sets it.
        return seat.getStrength(seat.getEffectiveStrength() >= 0);
    case Source::StackPercent:
        // Multiplied before the division, which drops fractions: 750 of a buy-in of 1000 gives 75.
        // The buy-in must not be 0.
        return seat.getBankroll() * kPercent / app.getGameStructure().getBuyIn();
    case Source::AheadAlias:
    case Source::Ahead: {
        const bool afterFlop = app.getBettingState().getBettingRound() != BettingRound::PreFlop;
        // Gives 1 or 0, to be compared like the other numbers. Equal strengths count as not ahead.
        return toInt(seat.getStrength(afterFlop) > app.getAIPlayer().getAssumedStrength(afterFlop));
    }
    case Source::Difficulty:
        return app.getAIPlayer().getDifficulty();
    default:
        return std::nullopt;
    }
}

bool CAnimEvent::Condition::holds(CGameApp& app) const {
    const std::optional<int32_t> measured = measure(app);
    if (!measured)
        return true;
    // The measured quantity stands on the left: a tilt of 40 against a value of 50 satisfies Less.
    switch (comparison) {
    case Operator::Greater:
        return *measured > value;
    case Operator::Less:
        return *measured < value;
    case Operator::Equal:
        return *measured == value;
    case Operator::NotEqual:
        return *measured != value;
    case Operator::AtMost:
        return *measured <= value;
    case Operator::AtLeast:
        return *measured >= value;
    default:
        return true;
    }
}
