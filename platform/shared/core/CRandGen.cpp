/*
 * Implements MT19937. Seeding spreads one 32-bit value over the whole state, next() hands the
 * words out one at a time through temper(), and regenerate() rewrites the state once they are used
 * up, so equal seeds give equal sequences.
 */
#include "CRandGen.h"

#include "Debug.h"
#include "PlatformTime.h"

namespace {

// The published parameters of MT19937.
constexpr uint32_t kSeedMultiplier = 1812433253;
constexpr uint32_t kTwistMatrix = 0x9908B0DF;
constexpr size_t kTwistOffset = 397;
constexpr uint32_t kUpperBit = 0x80000000;

uint32_t temper(uint32_t word) {
    word ^= word >> 11;
    word ^= (word << 7) & 0x9D2C5680;
    word ^= (word << 15) & 0xEFC60000;
    return word ^ (word >> 18);
}

} // namespace

CRandGen::CRandGen() {
    seed(static_cast<uint32_t>(platformGetUnixTime()));
}

void CRandGen::seed(uint32_t value) {
    m_state[0] = value;
    for (uint32_t i = 1; i < kStateSize; ++i)
        m_state[i] = kSeedMultiplier * (m_state[i - 1] ^ (m_state[i - 1] >> 30)) + i;
    // Marks the state as used up, so the first draw regenerates before it reads a word.
    m_index = kStateSize;
}

uint32_t CRandGen::next() {
    if (m_index == kStateSize)
        regenerate();
    return temper(m_state[m_index++]);
}

int32_t CRandGen::nextInt(int32_t count) {
    debugAssert(count != 0);
    return static_cast<int32_t>(next() % static_cast<uint32_t>(count));
}

int32_t CRandGen::nextRange(int32_t low, int32_t high) {
    // Unsigned arithmetic avoids signed overflow: -2 to 3 gives 6 values. The full int32_t range
    // wraps to 0 and trips the assertion.
    const uint32_t count = static_cast<uint32_t>(high) - static_cast<uint32_t>(low) + 1;
    debugAssert(count != 0);
    return static_cast<int32_t>(static_cast<uint32_t>(low) + next() % count);
}

void CRandGen::regenerate() {
    for (size_t k = 0; k < kStateSize; ++k) {
        const uint32_t joined = (m_state[k] & kUpperBit) | (m_state[(k + 1) % kStateSize] & ~kUpperBit);
        const uint32_t twist = (joined & 1) != 0 ? kTwistMatrix : 0;
        // Works in place: from k = 227 on, the offset wraps to words already rewritten in this
        // pass, as the algorithm requires.
        m_state[k] = m_state[(k + kTwistOffset) % kStateSize] ^ (joined >> 1) ^ twist;
    }
    m_index = 0;
}
