/*
 * Checks the fixed-point arithmetic, roots, trigonometry and quadratic solver against exact
 * integers and the double precision of the standard library. Most inputs are given as raw values,
 * where 1024 stands for 1, so that the smallest steps and the ends of the 32-bit range can be
 * reached. Rounding directions and table entries are compared exactly, angles and sines in general
 * within a tolerance, and forbidden arguments must end the process with a failed assertion.
 */
#include "CMath.h"
#include "CMathFixed.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

constexpr CFixed raw(int64_t value) {
    return CFixed::fromRaw(value);
}

double toDouble(CFixed value) {
    return value.getRaw() / 1024.0;
}

TEST(Fixed, ProductsRoundDownQuotientsTowardsZeroAndOverflowWraps) {
    // The exact product is a tiny negative fraction of a step and rounds down to -1. The quotient
    // below is minus half a step and becomes 0, so the two operations round differently.
    EXPECT_EQ(CMathFixed::mul(raw(-1), raw(1)), raw(-1));
    EXPECT_EQ(raw(-1) / raw(2048), raw(0));
    EXPECT_EQ(raw(INT32_MAX) + raw(1), raw(INT32_MIN));
    EXPECT_DEATH(raw(1) / raw(0), "ASSERT FAILED");
}

TEST(FixedMath, TheIntegerRootIsExactAroundEverySquare) {
    // 46340 is the largest number whose square fits in 32 bits, and even its square plus itself,
    // 2147441940, does not overflow. One below a square must still give the smaller root.
    for (int32_t root = 1; root <= 46340; ++root) {
        ASSERT_EQ(CMath::isqrt(root * root - 1), root - 1);
        ASSERT_EQ(CMath::isqrt(root * root), root);
        ASSERT_EQ(CMath::isqrt(root * root + root), root);
    }
    EXPECT_EQ(CMath::isqrt(INT32_MAX), 46340);
    EXPECT_EQ(CMath::isqrt(-5), 0);
    EXPECT_EQ(CMathFixed::sqrt(CFixed::fromInt(9)), CFixed::fromInt(3));
}

TEST(FixedMath, TheTablesAreTheFloorsOfTheExactValues) {
    for (int i = 0; i < 255; ++i) {
        const double sine = std::sin(i * 90.0 / 255 * kRadiansPerDegree);
        // The small addition guards the floor: for entry 85, exactly 30 degrees, the double sine
        // can come out a hair under one half and would floor to 511 instead of 512.
        ASSERT_EQ(CMathFixed::sin(raw(i * 361)).getRaw(), std::floor(1024 * sine + 1e-9)) << i;
        const double angle = std::asin(i / 255.0) / kRadiansPerDegree;
        ASSERT_EQ(CMathFixed::asin(raw(i * 4)).getRaw(), std::floor(1024 * angle)) << i;
    }
}

TEST(FixedMath, SineAndCosineHoldForEveryAngle) {
    for (const auto& [degrees, sine] :
         {std::pair{0, 0}, {30, 512}, {90, 1024}, {180, 0}, {-90, -1024}, {450, 1024}})
        EXPECT_EQ(CMathFixed::sin(CFixed::fromInt(degrees)), raw(sine)) << degrees;

    // 65535 steps of 65537 make 2^32 - 1, so the loop visits 65536 angles and lands on both ends
    // of the range. The counter has 64 bits because its last increment passes INT32_MAX.
    for (int64_t angle = INT32_MIN; angle <= INT32_MAX; angle += 65537) {
        const double radians = toDouble(raw(angle)) * kRadiansPerDegree;
        ASSERT_NEAR(toDouble(CMathFixed::sin(raw(angle))), std::sin(radians), 0.008) << angle;
        ASSERT_NEAR(toDouble(CMathFixed::cos(raw(angle))), std::cos(radians), 0.008) << angle;
    }
}

TEST(FixedMath, ArcFunctionsGiveTheirKnownValues) {
    // Slightly more than 1, as rounding may produce, is taken as 1; a little further, at 1034, the
    // argument is refused.
    EXPECT_EQ(CMathFixed::asin(raw(1030)), CMathFixed::kDegrees90);
    EXPECT_EQ(CMathFixed::acos(raw(-1024)), CMathFixed::kDegrees180);
    EXPECT_DEATH(CMathFixed::asin(raw(1034)), "ASSERT FAILED");
    EXPECT_EQ(CMathFixed::atan(raw(0)), raw(0));
    EXPECT_EQ(CMathFixed::atan(raw(1024)), raw(45529));
    EXPECT_EQ(CMathFixed::atan(raw(-1024)), raw(-45529));
    EXPECT_EQ(CMathFixed::atan2(raw(-1024), raw(0)), -CMathFixed::kDegrees90);
    // Just below the negative axis the exact angle is close to -180, but so small a first argument
    // is expected to give +180.
    EXPECT_EQ(CMathFixed::atan2(raw(-1), raw(-1024)), CMathFixed::kDegrees180);
    EXPECT_EQ(CMathFixed::atan2(raw(0), raw(0)), raw(0));
    EXPECT_NEAR(toDouble(CMathFixed::atan2Int(-3, 4)), -36.87, 0.5);
}

TEST(FixedMath, VeryShortAndVeryLongVectorsHaveADirectionToo) {
    const auto exact = [](int32_t x, int32_t y) { return std::atan2(x, y) / kRadiansPerDegree; };
    for (const auto& [x, y] : {std::pair{10, 10}, {0, 1229}, {-20, 40}, {1, -1229}, {INT32_MIN, INT32_MIN}})
        EXPECT_NEAR(toDouble(CMathFixed::atan2(raw(x), raw(y))), exact(x, y), 0.5) << x << ", " << y;
    for (const auto& [x, y] : {std::pair{50000, -20000}, {INT32_MIN, INT32_MIN}, {INT32_MAX, 1}})
        EXPECT_NEAR(toDouble(CMathFixed::atan2Int(x, y)), exact(x, y), 0.5) << x << ", " << y;
}

TEST(FixedMath, SolvesQuadratics) {
    const CFixed one = CMathFixed::kOne;
    CFixed first;
    CFixed second;
    // The equation x * x - x - 6 = 0 has the roots 3 and -2, the larger being stored first. They
    // are compared after the two failing calls, which must therefore leave the results alone.
    ASSERT_TRUE(CMathFixed::solveQuadratic(first, second, one, -one, one * -6));
    EXPECT_FALSE(CMathFixed::solveQuadratic(first, second, one, raw(0), one));
    EXPECT_FALSE(CMathFixed::solveQuadratic(first, second, raw(0), one, one));
    EXPECT_EQ(first, one * 3);
    EXPECT_EQ(second, one * -2);
}

} // namespace
