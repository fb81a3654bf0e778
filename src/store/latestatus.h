// The status of a postponed fixture whose result was entered after its own match day: 2ddhh in
// decimal, "2", the match day closed at the entry on two digits, then the goals the fixture held
// when it was postponed. Written and read here only.
#pragma once

#include "store/types.h"

#include <optional>

namespace golazium::latestatus {

struct Code {
    int closedDay = 0;
    int homeGoals = 0; // held when postponed
    int awayGoals = 0;
};

constexpr FixtureStatus encode(const Code &code) {
    return stored::fixtureStatus(20000 + 100 * code.closedDay + 10 * code.homeGoals + code.awayGoals);
}

// Nothing for a status outside 20000..29999.
constexpr std::optional<Code> decode(FixtureStatus status) {
    const int n = stored::number(status);
    if (n < 20000 || n > 29999)
        return std::nullopt;
    return Code{n / 100 - 200, n / 10 % 10, n % 10};
}

} // namespace golazium::latestatus
