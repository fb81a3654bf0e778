/*
 * Closes match days by clicking through a fresh console for each one: start, launch, one click per
 * goal, then quit. The day to play is read from the started console, so a season already under way
 * goes on from where it stands.
 */
#include "support/playedseason.h"

#include "console/consolemodel.h"
#include "support/fakeservices.h"

using namespace Qt::StringLiterals;

namespace golazium::test {

std::array<int, 2> sampleScore(int day, int fixture) {
    // Day 1, fixture 1 gives 10 % 4 = 2 and 16 % 3 = 1, a 2-1.
    const int h = (day * 7 + fixture * 3) % 4;
    const int a = (day * 5 + fixture * 11) % 3;
    return {h, a};
}

void playMatchDays(TempSeason &season, int days, const ScoreOf &score) {
    for (int run = 0; run <= kMatchDays; ++run) {
        FakeServices services;
        ConsoleModel console(season.store(), services);
        console.start();
        const int day = console.context().state.dayNumber;
        if (day > days)
            break;
        console.click(u"LANCEMENT"_s, 0);
        for (int k = 1; k <= kFixtures; ++k) {
            const auto goals = score(day, k);
            for (int side = 0; side < 2; ++side)
                for (int g = 0; g < goals[side]; ++g) {
                    // Fixture k has places 2k - 1 (home) and 2k (away): fixture 3 uses 5 and 6.
                    console.click(u"EQUIPE"_s, 2 * k - 1 + side);
                    if (console.parts().scorer.isOpen())
                        console.click(u"annulbuteur"_s, 0);
                }
        }
        services.answers = {Answer::Ok};
        console.click(u"QUIT"_s, 0);
        if (day == days)
            break;
    }
}

} // namespace golazium::test
