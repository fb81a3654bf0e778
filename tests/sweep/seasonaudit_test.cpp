// The sweeps' reader of its own: silent on a season the console played, and naming the file of
// each disagreement it is there to find.
#include "support/postponedroad.h"
#include "support/roads.h"
#include "support/seasonaudit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::TempSeason;

// One row of the damage table: the edit is made to a fresh copy of a played season, and the audit
// must then report a problem that begins with the given text.
struct Spoil {
    const char *what;
    std::function<void(const Season &)> spoil;
    // Matched as a prefix, so the rest of the message may vary without breaking the row.
    QString named; // what one of the problems starts with
};

TEST(SeasonAudit, FindsEachDisagreementOfASeasonPlayedThroughTheConsole) {
    TempSeason built = TempSeason::shipped();
    // The pair {2, 4} is matchday 2, match 4, which the rows below reach as readMatchDay(2) and
    // fixtures[3], counting from zero.
    test::playWithPostponed(built, {{2, 4}}, 4);
    // The undamaged season must audit silent, or a problem found later could not be put down to
    // the edit.
    ASSERT_EQ(test::auditSeason(built.path()), QStringList{});
    const test::Files start = test::everything(built);

    const Spoil spoils[] = {
        {"a goal more in CLASSE",
         [](const Season &s) {
             StoredTable t = s.readStandings();
             t.rows[3].goalsFor += 1;
             s.writeStandings(t);
         },
         u"CLASSE does not count"_s},
        {"a result changed without its tables",
         [](const Season &s) {
             // The reverse of the row above: the result moves and the stored table stays, so the
             // same CLASSE complaint is expected.
             MatchDay d = s.readMatchDay(3);
             d.fixtures[0].homeGoals += 1;
             s.writeMatchDay(d);
         },
         u"CLASSE does not count"_s},
        {"the postponed match out of every list",
         [](const Season &s) { s.writePostponedList(PostponedList{}); }, u"JOUR2: the postponed match"_s},
        {"the postponed match listed twice",
         [](const Season &s) {
             PostponedList l = s.readPostponedList();
             l.entries.append(l.entries.first());
             s.writePostponedList(l);
         },
         u"JOUR2: the postponed match"_s},
        {"the postponed match played on its day while still listed",
         [](const Season &s) {
             // Only the fixture's status changes; its entry stays in the postponed list.
             MatchDay d = s.readMatchDay(2);
             d.fixtures[3].status = FixtureStatus::Ordinary;
             s.writeMatchDay(d);
         },
         u"REPORT holds"_s},
        {"a club qualified in TOTO and missing from C3",
         [](const Season &s) { s.store().writeBytes(u"TOTO"_s, " 1 \r\nLYON\r\n 1 \r\n"); },
         u"TOTO says LYON is qualified"_s},
    };
    for (const Spoil &x : spoils) {
        SCOPED_TRACE(x.what);
        TempSeason season;
        // Each row starts from the same snapshot, so edits never pile up and the season is played
        // only once.
        for (auto it = start.cbegin(); it != start.cend(); ++it)
            season.write(it.key(), it.value());
        x.spoil(season.season());
        const QStringList problems = test::auditSeason(season.path());
        // A silent audit ends the whole test here, skipping the remaining rows, whereas a wrong
        // message below lets them run.
        ASSERT_FALSE(problems.isEmpty());
        EXPECT_TRUE(std::any_of(problems.cbegin(), problems.cend(), [&](const QString &p) {
            return p.startsWith(x.named);
        })) << problems.join(u" | "_s).toStdString();
    }
}

} // namespace
} // namespace golazium
