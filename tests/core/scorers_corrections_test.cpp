// The scorers kept in BUTEURS through the corrections of scores and the re-initialisations: each
// drops or adds the records of the goals it changes, in the same change as its other files.
#include "corrections/correctionsmodel.h"
#include "shared/reinit.h"
#include "store/scorerfile.h"
#include "support/correctedseason.h"
#include "support/fakeservices.h"
#include "support/roads.h"
#include "support/seasonfixture.h"
#include "support/storedstates.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::TempSeason;

// Checks at three levels that the scorer records keep step with the goals: followScore on plain
// vectors, the re-initialisations on a played season on disk, and the corrections screen driven by
// clicks. The season tests work in a temporary season; two of them write BUTEURS first, run the
// change and compare the records read back with a list worked out in the test, and one leaves the
// file out. Order counts in these comparisons, so the lists are built in the order the file should
// hold.
ScorerRecord unknown(int day, int fixture, int side, const QString &club = u"X"_s) {
    return ScorerRecord{day, fixture, side, club, 0, false, 0, {}};
}
// The name comes from the slot, N1 for slot 1, so a comparison shows which goal went and not just
// how many are left.
ScorerRecord named(int day, int fixture, int side, int slot) {
    return ScorerRecord{day, fixture, side, u"X"_s, slot, false, 3, u"N"_s + QString::number(slot)};
}

TEST(ScorerFollowScore, TheRecordsOfACorrectedScoreFollowIt) {
    Fixture before{2, u"H"_s, u"A"_s, 2, 1, FixtureStatus::Ordinary};
    // The two home records of fixture 2 stand on either side of an away one, and a record of
    // fixture 3 comes last. Taking the last of the whole list, or the first of the side, would
    // fail the case of one home goal taken: slot 2 must go.
    const QVector<ScorerRecord> start = {named(5, 2, 1, 1), named(5, 2, 2, 7), named(5, 2, 1, 2),
                                         named(5, 3, 1, 9)};
    struct Case {
        const char *what;
        Fixture before;
        int home, away;
        QVector<ScorerRecord> expected;
        bool changed;
    };
    Fixture noRecords = before;
    noRecords.number = 4; // goals entered before the file was kept: no record to take
    noRecords.homeGoals = 3;
    const Case cases[] = {
        {"same score", before, 2, 1, start, false},
        {"a home goal added", before, 3, 1, start + QVector<ScorerRecord>{unknown(5, 2, 1, u"H"_s)}, true},
        {"an away goal added", before, 2, 2, start + QVector<ScorerRecord>{unknown(5, 2, 2, u"A"_s)}, true},
        {"a home goal taken: the last of the side",
         before,
         1,
         1,
         {named(5, 2, 1, 1), named(5, 2, 2, 7), named(5, 3, 1, 9)},
         true},
        {"both sides to nil", before, 0, 0, {named(5, 3, 1, 9)}, true},
        {"a goal without a record taken", noRecords, 2, 1, start, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // followScore changes the vector in place, so each case starts from its own copy.
        QVector<ScorerRecord> records = start;
        EXPECT_EQ(followScore(records, 5, c.before, c.home, c.away), c.changed);
        EXPECT_EQ(records, c.expected);
    }
}

// One record per goal of the files, not known, for match days 1 to last.
QVector<ScorerRecord> recordsOfTheFiles(const Season &s, int last) {
    // Day, then fixture, then home before away. Removing records keeps this order, so the filtered
    // list can be compared with the file directly. A side without goals adds nothing.
    QVector<ScorerRecord> out;
    for (int d = 1; d <= last; ++d) {
        const MatchDay day = s.readMatchDay(d, false);
        for (const Fixture &f : day.fixtures) {
            for (int g = 0; g < f.homeGoals; ++g)
                out.append(unknown(d, f.number, 1, f.homeClub));
            for (int g = 0; g < f.awayGoals; ++g)
                out.append(unknown(d, f.number, 2, f.awayClub));
        }
    }
    return out;
}

TEST(ScorerReinit, TheRecordsOfTheMatchDaysResetGoWithThem) {
    struct Case {
        const char *what;
        int k; // 0: cancel of the day in progress
        bool general;
        std::function<bool(const ScorerRecord &)> kept;
    };
    // Match day 9 under way; JOUR3 fixture 1 is a postponed match entered after match day 7: a
    // restart at 6 reopens it, and its scorers go too.
    const Case cases[] = {
        {"cancel of match day 9", 0, false, [](const ScorerRecord &r) { return r.day != 9; }},
        {"restart at 6", 6, false,
         [](const ScorerRecord &r) { return r.day < 6 && !(r.day == 3 && r.fixture == 1); }},
        {"general", 0, true, [](const ScorerRecord &) { return false; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TempSeason season = TempSeason::shipped();
        test::buildPlayedSeason(season, {});
        const Season s = season.season();
        // Read before the re-initialisation, which resets match days: afterwards the goals meant
        // to go could no longer be listed.
        const QVector<ScorerRecord> all = recordsOfTheFiles(s, 9);
        ASSERT_FALSE(all.isEmpty());
        season.write(u"BUTEURS"_s, layout::formatScorers(all));
        const ConsoleDay day = test::consoleDay(s, 9, true);
        // The general case has k at 0 too, so its flag must be looked at before k or it would run
        // the cancel.
        const ReinitOutcome out = c.general ? generalReinitialisation(s, day)
                                  : c.k > 0 ? partialReinitialisation(s, day, c.k)
                                            : cancelMatchDay(s, day);
        ASSERT_TRUE(out.done()) << out.refusal.toStdString();
        QVector<ScorerRecord> expected = all;
        expected.removeIf([&](const ScorerRecord &r) { return !c.kept(r); });
        EXPECT_EQ(readScorers(season.store()).records, expected);
        // At least one record must have gone, or a case that keeps everything would prove nothing.
        EXPECT_LT(expected.size(), all.size());
    }
}

TEST(ScorerReinit, ASeasonWithoutTheFileStaysWithoutIt) {
    TempSeason season = TempSeason::shipped();
    test::buildPlayedSeason(season, {});
    const Season s = season.season();
    ASSERT_TRUE(partialReinitialisation(s, test::consoleDay(s, 9, true), 6).done());
    // Runs on the season the restart has just left at match day 6, so neither call may create the
    // file.
    ASSERT_TRUE(cancelMatchDay(s, test::consoleDay(s, 6, true)).done());
    EXPECT_FALSE(season.exists(u"BUTEURS"_s));
}

TEST(ScorerCorrections, AGoalAddedIsNotKnownAGoalTakenIsTheLastOfItsSide) {
    TempSeason season = TempSeason::shipped();
    test::buildClosedSeason(season, 15);
    const Season s = season.season();
    const Fixture f = s.readMatchDay(1, false).fixtures[0];
    QVector<ScorerRecord> records;
    // Home goals alone get records, as the test changes only the home score. It needs at least one
    // home goal in this fixture, since the last named record is removed at the end.
    for (int g = 1; g <= f.homeGoals; ++g)
        records.append(named(1, 1, 1, g));
    season.write(u"BUTEURS"_s, layout::formatScorers(records));

    FakeServices services;
    CorrectionsModel m(season.store(), services);
    m.open();
    m.click(u"jour"_s, 1);
    m.click(u"EQUIPE"_s, 1); // a home goal more
    EXPECT_EQ(s.readMatchDay(1, false).fixtures[0].homeGoals, f.homeGoals + 1);
    EXPECT_EQ(readScorers(season.store()).records,
              records + QVector<ScorerRecord>{unknown(1, 1, 1, f.homeClub)});
    m.click(u"BUT"_s, 1);
    // With 2 goals at first, the records are N1, N2 and the unknown one added above. The first
    // click takes the unknown one, the second takes N2, and N1 stays with a score of 1.
    m.click(u"BUT"_s, 1); // back to the score less one: the last named scorer goes
    EXPECT_EQ(s.readMatchDay(1, false).fixtures[0].homeGoals, f.homeGoals - 1);
    records.removeLast();
    EXPECT_EQ(readScorers(season.store()).records, records);
}

} // namespace
} // namespace golazium
