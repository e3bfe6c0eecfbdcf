/*
 * Checks hashString while compiling, CRandGen number by number against std::mt19937, and CSyncRand
 * against a pool of bits written out by hand.
 */
#include "CRandGen.h"
#include "CSyncRand.h"
#include "NameHash.h"
#include "ScriptedClock.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

namespace {

static_assert(hashString("") == 0);
static_assert(hashString("CClass") == 0x0275A643);
static_assert(hashString("CPalettizedImage") == 0xA575942F);
static_assert(hashString("\xFF") == 0xFFFFFFEF, "bytes enter the hash signed");

TEST(RandGen, IsTheStandardMersenneTwisterSeededByTheClock) {
    // The clock is set before the generator is built, because the constructor takes its seed from
    // it.
    host::scripted::setUnixTime(978307200);
    CRandGen random;
    std::mt19937 expected(978307200);
    for (int i = 0; i < 2000; ++i)
        ASSERT_EQ(random.next(), expected());

    random.seed(5489);
    expected.seed(5489);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(random.nextInt(52), static_cast<int>(expected() % 52));
        ASSERT_EQ(random.nextRange(-3, 3), static_cast<int>(expected() % 7) - 3);
    }
}

TEST(SyncRand, DrawsChunksOfBitsAndWrapsAround) {
    CSyncRand random;
    const std::array<uint8_t, 2> pool{0b1011'0100, 0b0110'1101};
    EXPECT_FALSE(random.init(pool, 16));
    ASSERT_TRUE(random.init(pool, 6));
    EXPECT_EQ(random.nextBits(), 0b110100U);
    // This draw crosses the bytes: the first byte's remaining 10 goes above the second's low 1101.
    // The next takes 0110 and wraps round to the first byte's low 00.
    EXPECT_EQ(random.nextBits(), 0b10'1101U);
    EXPECT_EQ(random.nextBits(), 0b0110'00U);

    // Of 64 draws only 0 to 49 spread evenly over 25 values, so 52 is passed over for 45.
    random.setPosition(0);
    EXPECT_EQ(random.next(25), 20);
}

} // namespace
