#include "store/latestatus.h"

#include <gtest/gtest.h>

namespace golazium {
namespace {

// The one codec of a late entry's status: what it writes reads back, and nothing else is one.
TEST(LateStatus, WritesTwoDigitsOfDayThenTheHeldGoalsAndReadsOnlyThatRange) {
    struct Case {
        latestatus::Code code;
        int status;
    };
    const Case cases[] = {{{8, 4, 3}, 20843}, {{12, 0, 0}, 21200}, {{33, 9, 9}, 23399}, {{1, 0, 1}, 20101}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.status);
        EXPECT_EQ(stored::number(latestatus::encode(k.code)), k.status);
        const std::optional<latestatus::Code> back = latestatus::decode(stored::fixtureStatus(k.status));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->closedDay, k.code.closedDay);
        EXPECT_EQ(back->homeGoals, k.code.homeGoals);
        EXPECT_EQ(back->awayGoals, k.code.awayGoals);
    }
    for (const int other : {0, 1, 2, 3, 4, 19999, 30000})
        EXPECT_FALSE(latestatus::decode(stored::fixtureStatus(other))) << other;
}

} // namespace
} // namespace golazium
