/*
 * Serialises an opponent's animation machine into a byte stream without offsets. Every list is
 * preceded by its count, so a reader has to walk the states in order to find one. Counts are
 * single bytes and are cut to their low eight bits, so a list of 256 would be announced as empty.
 */
#include "MachineWriter.h"

#include <iterator>
#include <string>

namespace pack {
namespace {

/// Numbers that may not fit a byte are stored as counted decimal digits.
void writeDecimal(ByteWriter& out, uint32_t value) {
    // 1500 becomes the byte 4 and the characters 1, 5, 0, 0. A 32-bit value has at most ten
    // digits, so the count fits.
    const Bytes digits = toBytes(std::to_string(value));
    out.u8(std::ssize(digits)).bytes(digits);
}

void writeTransition(ByteWriter& out, const Machine::Transition& transition) {
    out.u8(static_cast<uint8_t>(transition.event)).u8(transition.chancePercent).u8(transition.target);
    out.u8(std::ssize(transition.conditions));
    for (const Machine::Condition& condition : transition.conditions) {
        out.u8(static_cast<uint8_t>(condition.source)).u8(static_cast<uint8_t>(condition.comparison));
        writeDecimal(out, condition.value);
    }
}

void writeState(ByteWriter& out, const Machine::State& state) {
    // All five counts come before the lists, which then follow in the same order as their counts.
    out.u8(std::ssize(state.animations)).u8(std::ssize(state.transitions)).u8(std::ssize(state.timers));
    out.u8(std::ssize(state.hiddenCards)).u8(std::ssize(state.hiddenWager)).u8(state.randomOrder ? 1 : 0);
    out.bytes(state.animations);
    for (const Machine::Transition& transition : state.transitions)
        writeTransition(out, transition);
    for (const Machine::Timer& timer : state.timers) {
        out.u8(static_cast<uint8_t>(timer.type));
        writeDecimal(out, timer.minMs);
        writeDecimal(out, timer.maxMs);
    }
    out.bytes(state.hiddenCards).bytes(state.hiddenWager);
}

} // namespace

Bytes writeMachine(const Machine& machine) {
    constexpr int kHeaderLength = 0;
    ByteWriter out;
    out.u8(kHeaderLength).u8(std::ssize(machine.states));
    for (const Machine::State& state : machine.states)
        writeState(out, state);
    return out.u8(machine.initialState).take();
}

} // namespace pack
