// The status of a postponed fixture whose result was entered after its own match day: 2ddhh in
// decimal, "2", the match day closed at the entry on two digits, then the goals the fixture held
// when it was postponed. Written and read here only.
#pragma once

#include <optional>

namespace golazium::latestatus {

struct Code {
    int closedDay = 0;
    int homeGoals = 0; // held when postponed
    int awayGoals = 0;
};

constexpr int encode(const Code &code) {
    return 20000 + 100 * code.closedDay + 10 * code.homeGoals + code.awayGoals;
}

// Nothing for a status outside 20000..29999.
constexpr std::optional<Code> decode(int status) {
    if (status < 20000 || status > 29999)
        return std::nullopt;
    return Code{status / 100 - 200, status / 10 % 10, status % 10};
}

} // namespace golazium::latestatus
