#include "FuzzTarget.h"

#include <gtest/gtest.h>

void PrintTo(const NamedTarget& target, std::ostream* out) {
    *out << target.name;
}

namespace {

class Target : public testing::TestWithParam<NamedTarget> {};

INSTANTIATE_TEST_SUITE_P(Every, Target, testing::ValuesIn(getAllTargets()),
                         testing::PrintToStringParamName());

// A target that turns its own seeds away would fuzz nothing, and never say so.
TEST_P(Target, UsesItsSeedsToTheEnd) {
    const std::unique_ptr<FuzzTarget> target = GetParam().create();
    const Seeds seeds = target->makeSeeds();
    ASSERT_FALSE(seeds.empty());
    for (size_t number = 0; number < seeds.size(); ++number)
        EXPECT_TRUE(target->run(seeds[number])) << "seed " << number;
}

} // namespace
