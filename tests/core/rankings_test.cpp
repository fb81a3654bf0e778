/*
 * Drives the rankings screen model through named controls and checks the captions, colours,
 * sounds, messages and navigation that come out. The Rankings fixture first writes a small season
 * to a temporary store: two match days with their tables, the current standings and the
 * in-progress number. Only then does open() write RETOUR and build the model, so a test that needs
 * other files changes them before that call. Tests then click and read the controls back, while
 * the fake services record sounds and messages. The opening rules have their own test, which
 * builds a new season for each case.
 */
#include "standings/standingsids.h"
#include "support/fakeservices.h"
#include "support/playedseason.h"
#include "views/rankings.h"
#include "views/rankingsids.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::TempSeason;

// Three clubs' worth of a season written by hand: the home and away tables are known.
// Match day 1: NANTES 2-0 LENS, MONACO 1-1 METZ (the other fixtures 0-0).
// Match day 2: LENS 3-1 MONACO, METZ 0-1 NANTES; fixture 9 postponed (status 1) with 4-0 on it.
class Rankings : public ::testing::Test {
protected:
    // Prepares the files only and builds no model, so a test can still alter the store before it
    // calls open().
    Rankings() : season(TempSeason::shipped()) {
        const Season s = season.season();
        day1 = s.readMatchDay(1);
        day2 = s.readMatchDay(2);
        setFixture(day1, 1, u"NANTES"_s, 2, u"LENS"_s, 0);
        setFixture(day1, 2, u"MONACO"_s, 1, u"METZ"_s, 1);
        setFixture(day2, 1, u"LENS"_s, 3, u"MONACO"_s, 1);
        setFixture(day2, 2, u"METZ"_s, 0, u"NANTES"_s, 1);
        // Index 8 is fixture 9. The score is set along with the postponed status so that a table
        // which wrongly counted the match would show four extra goals.
        day2.fixtures[8].homeGoals = 4;
        day2.fixtures[8].status = FixtureStatus::Postponed;
        // Tables as the console would have stored them (stored order is what ranking 1 shows).
        day1.table = tableAfter({&day1});
        // Each day stores the running table, not that day's results alone: NANTES has 3 points in
        // day 1's table and 6 in this one.
        day2.table = tableAfter({&day1, &day2});
        s.writeMatchDay(day1);
        s.writeMatchDay(day2);
        // The stored day is the one the console waits on. With 3 here and nothing in progress, the
        // last day that can be shown is 2.
        StoredTable t{3, *day2.table};
        s.writeStandings(t);
        s.writeInProgress(0);
    }

    // k counts from 1, like the fixtures on the screen, while the array starts at 0.
    void setFixture(MatchDay &d, int k, const QString &home, int hg, const QString &away, int ag) {
        // Keep every club once per match day: swap the clubs into place.
        for (Fixture &f : d.fixtures) {
            // The loop goes over pointers so that the assignments below change the fixture itself
            // and not a copy of the name.
            for (QString *club : {&f.homeClub, &f.awayClub}) {
                if (*club == home)
                    *club = d.fixtures[k - 1].homeClub;
                else if (*club == away)
                    *club = d.fixtures[k - 1].awayClub;
            }
        }
        Fixture &f = d.fixtures[k - 1];
        f.homeClub = home;
        f.awayClub = away;
        f.homeGoals = hg;
        f.awayGoals = ag;
        // The status is set as well because tableAfter() leaves out postponed fixtures, and this
        // result has to count.
        f.status = FixtureStatus::Ordinary;
    }

    // Builds the league table from the fixtures of the given days. The rows come from the first
    // day's clubs, so the list must hold at least one day, and a club seen only on a later day
    // would get no row.
    static QVector<StandingsRow> tableAfter(std::initializer_list<const MatchDay *> days) {
        QVector<StandingsRow> rows;
        for (const Fixture &f : (*days.begin())->fixtures)
            for (const QString &c : {f.homeClub, f.awayClub}) {
                StandingsRow r;
                r.club = c;
                rows.append(r);
            }
        for (const MatchDay *d : days)
            for (const Fixture &f : d->fixtures) {
                if (f.status == FixtureStatus::Postponed)
                    continue;
                // A fixture feeds two rows: the away club receives the same score with the goals
                // swapped, so 3-1 for LENS is added as 1-3 for MONACO.
                for (StandingsRow &r : rows) {
                    if (r.club == f.homeClub)
                        standings::addResult(r, f.homeGoals, f.awayGoals);
                    else if (r.club == f.awayClub)
                        standings::addResult(r, f.awayGoals, f.homeGoals);
                }
            }
        // Sorted once, after the last result, since the order depends on the final totals.
        standings::sortRows(rows);
        return rows;
    }

    // retour is the code of the calling screen followed by a match day. RETOUR is written first
    // because the model reads it while opening. A second call replaces the previous model.
    RankingsModel &open(QVector<int> retour = {1, 2}) {
        season.season().writeReturnCode(retour);
        model = std::make_unique<RankingsModel>(season.store(), services);
        model->open();
        return *model;
    }
    // Index 0 is for controls that stand alone; table rows and day buttons count from 1.
    Control &c(ControlId name, int index = 0) { return model->controls()(name, index); }
    // The figure cells are named with a suffix at run time: looked up by that name.
    const Control &cell(const QString &name, int index) {
        // find() gives a null pointer for an unknown name; throwing ends the test there instead of
        // dereferencing it.
        const Control *k = model->controls().find(name, index);
        if (!k)
            throw std::out_of_range("unknown control");
        return *k;
    }
    // The figures of a table row as shown: "club Pts J G N P + - +/-".
    QString row(ControlId club, const QString &suffix, int r) {
        QStringList parts{c(club, r).caption};
        for (const QString &f : GridNames::figureNames(suffix))
            parts << cell(f, r).caption;
        return parts.join(u' ');
    }
    // Gives the row, from 1 to kClubs, where the club stands in that column, or 0 when it is not
    // shown. No table row has index 0, so 0 cannot be mistaken for a place.
    int rankOf(ControlId clubColumn, const QString &club) {
        for (int r = 1; r <= kClubs; ++r)
            if (c(clubColumn, r).caption == club)
                return r;
        return 0;
    }

    // The model works on this store and these services, so it is declared after them: members are
    // destroyed in reverse order, and the model goes first.
    TempSeason season;
    FakeServices services;
    MatchDay day1, day2;
    std::unique_ptr<RankingsModel> model;
};

TEST_F(Rankings, TheOverallTableIsTheStoredOneAndHomeAwayAreComputedFromTheFixtures) {
    open();
    EXPECT_EQ(model->selectedDay(), 2);
    EXPECT_EQ(c(ids::rankings::journees).caption, u"Journée n ° 2"_s);
    EXPECT_EQ(c(ids::standings::CLASSEMENT).caption, u"CLASSEMENT GENERAL"_s);
    EXPECT_FALSE(c(ids::rankings::CLASSGENERAL).enabled);
    EXPECT_TRUE(services.sounds.isEmpty()) << "the first drawing is silent";
    // By hand: NANTES won 2-0 at home and 1-0 away: 6 pts, +3.
    const int nantes = rankOf(ids::standings::CLUBS, u"NANTES"_s);
    ASSERT_EQ(nantes, 1);
    // After the club come 6 points, 2 played, 2 won, 0 drawn, 0 lost, 3 for, 0 against and a
    // difference of 3, which is shown without a plus sign.
    EXPECT_EQ(row(ids::standings::CLUBS, {}, 1), u"NANTES 6 2 2 0 0 3 0 3"_s);
    // Home / away rows line up with the overall rows.
    EXPECT_EQ(c(ids::rankings::POINTSDOM, 1).caption, u"3"_s);
    EXPECT_EQ(c(ids::rankings::POURSDOM, 1).caption, u"2"_s);
    EXPECT_EQ(c(ids::rankings::POINTSEXT, 1).caption, u"3"_s);
    EXPECT_EQ(c(ids::rankings::POURSEXT, 1).caption, u"1"_s);
    // LENS: lost 0-2 away, won 3-1 at home.
    const int lens = rankOf(ids::standings::CLUBS, u"LENS"_s);
    EXPECT_EQ(c(ids::rankings::POINTSDOM, lens).caption, u"3"_s);
    EXPECT_EQ(c(ids::rankings::CONTRESDOM, lens).caption, u"1"_s);
    EXPECT_EQ(c(ids::rankings::PERDUSEXT, lens).caption, u"1"_s);
    // The postponed 4-0 counts nowhere.
    const QString postponedHome = day2.fixtures[8].homeClub;
    const int p = rankOf(ids::standings::CLUBS, postponedHome);
    // Home and away are added together, so the test need not know on which side the club played on
    // day 1. That day gives its one match, and the postponed one would have made it two.
    EXPECT_EQ(c(ids::rankings::JOUESDOM, p).caption.toInt() + c(ids::rankings::JOUESEXT, p).caption.toInt(),
              1);
    EXPECT_EQ(c(ids::rankings::POURSDOM, p).caption.toInt() + c(ids::rankings::POURSEXT, p).caption.toInt(),
              0);
    // Places of ranking 1 in their zones; the CUMUL table shown.
    EXPECT_EQ(c(ids::standings::PLACE, 1).back, colour::White);
    // With place 1 above, one sample is taken from each colour zone; the exact limits of the zones
    // are not checked here.
    EXPECT_EQ(c(ids::standings::PLACE, 12).back, colour::Orange);
    EXPECT_EQ(c(ids::standings::PLACE, 16).back, colour::Red);
    EXPECT_TRUE(c(ids::rankings::CUMUL).visible);
    EXPECT_FALSE(c(ids::rankings::CLASSDOMICILE).visible);
}

TEST_F(Rankings, AttackDefenceAndWinsSortByTheirKeys) {
    open();
    model->click(ids::rankings::ATTAQUES.toString(), 0);
    EXPECT_EQ(c(ids::standings::CLASSEMENT).caption, u"CLASSEMENT GENERAL DES ATTAQUES"_s);
    // Exactly one click is expected, which also confirms that open() left no sound behind.
    EXPECT_EQ(services.sounds, QStringList{u"CLICK"_s});
    // LENS and NANTES have 3 goals each: NANTES first on points.
    EXPECT_EQ(c(ids::standings::CLUBS, 1).caption, u"NANTES"_s);
    // LENS scored 0 and 3, NANTES 2 and 1; on points it is 3 against 6.
    EXPECT_EQ(c(ids::standings::CLUBS, 2).caption, u"LENS"_s);
    EXPECT_EQ(c(ids::standings::PLACE, 1).back, colour::Orange) << "places are orange for the other rankings";
    model->click(ids::rankings::DEFENSES.toString(), 0);
    // Fewest against first: NANTES conceded none and has the most points among those.
    EXPECT_EQ(c(ids::standings::CLUBS, 1).caption, u"NANTES"_s);
    EXPECT_EQ(c(ids::standings::CONTRES, 1).caption, u"0"_s);
    // MONACO conceded 1 at home to METZ and 3 at LENS: the worst defence.
    EXPECT_EQ(c(ids::standings::CLUBS, 18).caption, u"MONACO"_s);
    // The 4 is 1 from the METZ match plus 3 from the LENS match, so both the home and the away
    // fixture count in the overall figure.
    EXPECT_EQ(c(ids::standings::CONTRES, 18).caption, u"4"_s);
    model->click(ids::rankings::VICTOIRES.toString(), 0);
    EXPECT_EQ(c(ids::standings::CLASSEMENT).caption, u"CLASSEMENT GENERAL AUX VICTOIRES"_s);
    EXPECT_EQ(c(ids::standings::CLUBS, 1).caption, u"NANTES"_s);
    EXPECT_EQ(c(ids::standings::GAGNES, 1).caption, u"2"_s);
    EXPECT_EQ(c(ids::standings::GAGNES, 2).caption, u"1"_s) << "one win comes next, whatever the points";
}

TEST_F(Rankings, HomeAwayRankingsSortTheirOwnTables) {
    open();
    // This ranking replaces the combined table with two separate ones. Row r of the home table and
    // row r of the away table may then be different clubs, so each has its own club column.
    model->click(ids::rankings::CLASSDOMEXT.toString(), 0);
    EXPECT_FALSE(c(ids::rankings::CUMUL).visible);
    EXPECT_TRUE(c(ids::rankings::CLASSDOMICILE).visible);
    EXPECT_EQ(c(ids::rankings::CLASSDOM).caption,
              QString(13, u' ') + u"CLASSEMENT"_s + QString(30, u' ') + u"GENERAL"_s);
    // Home: NANTES and LENS have 3 points at home; NANTES +2, LENS +2, NANTES 2 goals, LENS 3.
    EXPECT_EQ(c(ids::rankings::CLUBSDOM, 1).caption, u"LENS"_s);
    EXPECT_EQ(c(ids::rankings::CLUBSDOM, 2).caption, u"NANTES"_s);
    EXPECT_EQ(c(ids::rankings::POINTSDOM, 1).caption, u"3"_s);
    // Away: NANTES won 1-0 at METZ, the only away win.
    EXPECT_EQ(c(ids::rankings::CLUBSEXTE, 1).caption, u"NANTES"_s);
    EXPECT_EQ(c(ids::rankings::PLACEDOM, 1).back, colour::Orange);
}

TEST_F(Rankings, ChangingTheMatchDay) {
    open();
    EXPECT_EQ(model->lastAvailableDay(), 2);
    EXPECT_FALSE(c(ids::rankings::jour, 3).enabled);
    model->click(ids::rankings::PLUS.toString(), 0);
    EXPECT_EQ(model->selectedDay(), 1) << "beyond the last available day wraps to 1";
    EXPECT_EQ(c(ids::rankings::jour, 1).back, colour::Yellow);
    EXPECT_EQ(c(ids::rankings::jour, 2).back, colour::Orange);
    // The day change is written back to RETOUR: the code 1 stays and the day goes from 2 to 1.
    EXPECT_EQ(season.season().readNumbers(u"RETOUR"_s, 2), (QVector<int>{1, 1}));
    // Only the first two words are compared, the club and its points. After day 1 NANTES has just
    // the 2-0 win, hence 3.
    EXPECT_EQ(row(ids::standings::CLUBS, {}, 1).section(u' ', 0, 1), u"NANTES 3"_s);
    model->click(ids::rankings::MOINS.toString(), 0);
    EXPECT_EQ(model->selectedDay(), 2) << "below 1, on a disabled day, goes to the last available one";

    // A home / away ranking stays active and clicks twice (one per drawing).
    model->click(ids::rankings::ATTDOMEXT.toString(), 0);
    // Drops the click of choosing the ranking, so that only the sounds of the day change are
    // counted below.
    services.clear();
    model->click(ids::rankings::jour.toString(), 1);
    EXPECT_EQ(model->activeRanking(), 5);
    EXPECT_EQ(services.sounds, (QStringList{u"CLICK"_s, u"CLICK"_s}));
    services.clear();
    model->click(ids::rankings::jour.toString(), 1);
    EXPECT_TRUE(services.sounds.isEmpty()) << "the selected day again does nothing";
}

// With code 1 the last day is the one before classe, or classe itself once a day is in progress: 5
// gives 4, or 5 with suite 1. Two limits differ: classe 1 still shows day 1 but with its button
// disabled, and classe 34 gives 34, not 33. With code 3 classe is itself a closed day, so 5 stays
// 5 and the requested day is kept.
TEST(RankingsOpening, TheMatchDayShownFollowsTheHandOverFiles) {
    struct Case {
        const char *what;
        int classe, suite;
        QVector<int> retour;
        int shown, last;
        bool day1Enabled;
    };
    const Case cases[] = {
        {"from the console, another day in RETOUR", 5, 0, {1, 2}, 4, 4, true},
        {"from VOIR, a later day than available", 5, 0, {2, 9}, 4, 4, true},
        // The corrections leave CLASSE at the last closed day, not at the console's day.
        {"from MODIFIER, an earlier day kept", 5, 0, {3, 2}, 2, 5, true},
        {"from MODIFIER, the last closed day", 5, 0, {3, 5}, 5, 5, true},
        {"from MODIFIER, one closed day", 1, 0, {3, 1}, 1, 1, true},
        {"a launched day counts", 5, 1, {1, 0}, 5, 5, true},
        {"nothing played yet", 1, 0, {1, 1}, 1, 1, false},
        {"no RETOUR at all", 5, 0, {}, 4, 4, true},
        {"a code other than 1, 2 or 3", 5, 0, {7, 2}, 4, 4, true},
        {"day 34 closed", 34, 0, {1, 2}, 34, 34, true},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        TempSeason season = TempSeason::shipped();
        const Season s = season.season();
        StoredTable t = s.readStandings();
        // Only the day is changed; the rows read from the season are written back as they were.
        t.matchDay = k.classe;
        s.writeStandings(t);
        s.writeInProgress(k.suite);
        // An empty list stands for a RETOUR file that does not exist, not for one without numbers.
        if (k.retour.isEmpty())
            season.store().remove(u"RETOUR"_s);
        else
            s.writeReturnCode(k.retour);
        FakeServices services;
        RankingsModel m(season.store(), services);
        m.open();
        EXPECT_EQ(m.selectedDay(), k.shown);
        EXPECT_EQ(m.lastAvailableDay(), k.last);
        EXPECT_EQ(m.controls()(ids::rankings::jour, 1).enabled, k.day1Enabled);
        // value(0) yields 0 for the empty list, so without a RETOUR file the model is expected to
        // create one holding 0 and the day shown. An unknown code such as 7 is kept as it is.
        const int code = k.retour.value(0);
        EXPECT_EQ(s.readNumbers(u"RETOUR"_s, 2), (QVector<int>{code, k.shown}));
        EXPECT_TRUE(services.messages.isEmpty()) << "hand-over files are not the user's business";
    }
}

TEST_F(Rankings, MenuReturnsByTheCodeAndLeavesRetourAtZero) {
    struct Case {
        int code;
        const char *target;
    };
    // Codes 0 and 9 belong to no calling screen and fall back to DEMARRE, the same target as code
    // 1.
    for (const Case k :
         {Case{1, "DEMARRE"}, Case{2, "VOIR"}, Case{3, "MODIFIER"}, Case{0, "DEMARRE"}, Case{9, "DEMARRE"}}) {
        open({k.code, 2});
        services.clear();
        model->click(ids::rankings::MENU.toString(), 0);
        const auto nav = model->takeNavigation();
        ASSERT_TRUE(nav.has_value());
        EXPECT_EQ(nav->target, QString::fromLatin1(k.target));
        EXPECT_EQ(nav->leave, Leave::Close);
        // Compared byte by byte: the file must hold the single number 0 with its surrounding
        // spaces and line ending, and no match day after it.
        EXPECT_EQ(season.bytes(u"RETOUR"_s), QByteArray(" 0 \r\n"));
        EXPECT_EQ(services.sounds, QStringList{u"CLICK"_s});
    }
}

TEST_F(Rankings, AMissingMatchDayFileIsToldOnceAndTheScreenGoesOn) {
    // Removed after the fixture wrote it and before open(). The standings file still holds the
    // full table, so the blank club expected at the end shows that the screen does not fall back
    // on it.
    season.store().remove(u"JOUR2"_s);
    open();
    ASSERT_EQ(services.messages.size(), 1);
    EXPECT_TRUE(services.messages[0].text.contains(u"JOUR2"_s));
    // Two more drawings of the same day, to check that the missing file is not reported again each
    // time.
    model->click(ids::rankings::ATTAQUES.toString(), 0);
    model->click(ids::rankings::CLASSGENERAL.toString(), 0);
    EXPECT_EQ(services.messages.size(), 1) << "told once";
    EXPECT_EQ(c(ids::standings::CLUBS, 1).caption, QString());
}

// The current runs, the honours and the records are the statistics screens, GENERAL kept for
// their return.
TEST_F(Rankings, SeriesHonoursAndRecordsOpenTheirStatisticsScreens) {
    // One model serves all three clicks: leaving with Hide, unlike the Close of MENU, keeps this
    // screen for the return.
    open();
    for (const auto &[name, target] :
         {std::pair{u"Label2"_s, u"SERIESGEN"_s}, std::pair{u"Label4"_s, u"PALMARESGEN"_s},
          std::pair{u"Label3"_s, u"RECORDSGEN"_s}}) {
        services.clear();
        model->click(name, 0);
        EXPECT_TRUE(services.messages.isEmpty()) << name.toStdString();
        const std::optional<Navigation> n = model->takeNavigation();
        ASSERT_TRUE(n) << name.toStdString();
        EXPECT_EQ(n->target, target);
        EXPECT_EQ(n->leave, Leave::Hide);
    }
}

TEST_F(Rankings, MinimiseShowsTheSpacedTitleUntilTheWindowIsBack) {
    open();
    const QString normal = model->window().title;
    EXPECT_TRUE(normal.endsWith(QString(50, u' ') + u"SAISON 1997-98"_s));
    model->click(ids::rankings::MINIMISER.toString(), 0);
    EXPECT_EQ(model->window().title, u"     G    E    N    E    R    A    L    "_s);
    // A tick with false stands for a window that is still minimised and must not restore the
    // title; only the tick with true does.
    model->tick(false);
    EXPECT_NE(model->window().title, normal);
    model->tick(true);
    EXPECT_EQ(model->window().title, normal);
}

} // namespace
} // namespace golazium
