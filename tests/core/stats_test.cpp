// The statistics menu: its figures on a handful of matches counted by hand, its screens on the
// console's season (a match day under way counts with its scores now) and on the real 2023-24
// season, checked against the public tables.
#include "console/consolemodel.h"
#include "stats/results.h"
#include "stats/statsscreen.h"
#include "support/fakeservices.h"
#include "support/playedseason.h"
#include "support/seasonfixture.h"
#include "support/seasontoolrun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using namespace statsids;

using test::FakeServices;
using test::TempSeason;

// Four clubs, four match days:
//   1: A - B 2-0   C - D 1-1
//   2: B - C 0-3   D - A 0-0
//   3: A - C 1-2   B - D 4-1
//   4: B - A 1-1   D - C 0-2
stats::Results fourClubs() {
    stats::Results r;
    r.clubs = {u"A"_s, u"B"_s, u"C"_s, u"D"_s};
    r.lastDay = 4;
    r.matches = {{1, u"A"_s, u"B"_s, 2, 0}, {1, u"C"_s, u"D"_s, 1, 1}, {2, u"B"_s, u"C"_s, 0, 3},
                 {2, u"D"_s, u"A"_s, 0, 0}, {3, u"A"_s, u"C"_s, 1, 2}, {3, u"B"_s, u"D"_s, 4, 1},
                 {4, u"B"_s, u"A"_s, 1, 1}, {4, u"D"_s, u"C"_s, 0, 2}};
    return r;
}

QStringList clubsOf(const QVector<StandingsRow> &rows) {
    QStringList c;
    for (const StandingsRow &r : rows)
        c.append(r.club);
    return c;
}

TEST(StatsFigures, PartialTablesCountOnlyTheirDaysAndAreSortedByTheEngine) {
    const stats::Results r = fourClubs();
    // Days 1-2: C 4 pts +3, A 4 pts +2, D 2 pts, B 0.
    const QVector<StandingsRow> first = stats::tableOf(r, 1, 2);
    EXPECT_EQ(clubsOf(first), (QStringList{u"C"_s, u"A"_s, u"D"_s, u"B"_s}));
    EXPECT_EQ(first[1], (StandingsRow{u"A"_s, 4, 2, 1, 1, 0, 2, 0, 2}));
    // Days 3-4: C 6, B 4 (+3), A 1, D 0.
    const QVector<StandingsRow> second = stats::tableOf(r, 3, 4);
    EXPECT_EQ(clubsOf(second), (QStringList{u"C"_s, u"B"_s, u"A"_s, u"D"_s}));
    EXPECT_EQ(second[1], (StandingsRow{u"B"_s, 4, 2, 1, 1, 0, 5, 2, 3}));
    // No day at all: every club at zero, none left out.
    const QVector<StandingsRow> none = stats::tableOf(r, 5, 4);
    ASSERT_EQ(none.size(), 4);
    for (const StandingsRow &row : none)
        EXPECT_EQ(row.played, 0);
}

TEST(StatsFigures, RatesSplitHomeAwayAndTotal) {
    const QVector<stats::ClubRates> all = stats::ratesOf(fourClubs());
    const stats::ClubRates &a = all[0];
    ASSERT_EQ(a.club, u"A"_s);
    struct Case {
        stats::Venue venue;
        stats::Rates expected;
    };
    // A at home: 2-0 won, 1-2 lost; away: 0-0, 1-1.
    const Case cases[] = {{stats::Home, {2, 1, 0, 1, 2, 1, 3}},
                          {stats::Away, {2, 0, 2, 0, 1, 1, 2}},
                          {stats::Total, {4, 1, 2, 1, 3, 2, 5}}};
    for (const Case &k : cases) {
        SCOPED_TRACE(int(k.venue));
        const stats::Rates &x = a.venue[std::size_t(k.venue)];
        EXPECT_EQ(std::tuple(x.played, x.won, x.drawn, x.lost, x.scored, x.cleanSheets, x.points),
                  std::tuple(k.expected.played, k.expected.won, k.expected.drawn, k.expected.lost,
                             k.expected.scored, k.expected.cleanSheets, k.expected.points));
    }
    // Rounded to the nearest, halves up; nothing played is 0, not a division by zero.
    const std::tuple<int, int, int> shares[] = {{5, 12, 42}, {1, 2, 50}, {1, 3, 33},
                                                {2, 3, 67},  {0, 0, 0},  {3, 3, 100}};
    for (const auto &[part, whole, expected] : shares)
        EXPECT_EQ(stats::percent(part, whole), expected) << part << '/' << whole;
}

TEST(StatsFigures, IndicesKeepTheLastFiveResultsOldestFirst) {
    stats::Results r = fourClubs();
    const QVector<stats::ClubIndex> all = stats::indicesOf(r);
    EXPECT_EQ(all[0].form, u"GNPN"_s);
    EXPECT_EQ(std::tuple(all[0].played, all[0].points, all[0].goalsFor, all[0].goalsAgainst),
              std::tuple(4, 5, 4, 3));
    // Two more matches of A: the first two results drop out.
    r.matches.append({5, u"A"_s, u"D"_s, 3, 0});
    r.matches.append({6, u"C"_s, u"A"_s, 2, 2});
    EXPECT_EQ(stats::indicesOf(r)[0].form, u"NPNGN"_s);
}

TEST(StatsFigures, RunsKeepTheCurrentAndTheFirstLongestOfEachKind) {
    const QVector<stats::ClubRuns> all = stats::runsOf(fourClubs());
    // A: W D L D; C: D W W W.
    struct Case {
        int club;
        stats::RunKind kind;
        stats::Run longest;
        stats::Run current;
    };
    const Case cases[] = {
        {0, stats::Wins, {1, 1, 1}, {}},
        {0, stats::Unbeaten, {2, 1, 2}, {1, 4, 4}},
        {0, stats::WithoutWin, {3, 2, 4}, {3, 2, 4}},
        {0, stats::Defeats, {1, 3, 3}, {}},
        {0, stats::Scoring, {2, 3, 4}, {2, 3, 4}}, // 2, 0, 1, 1 goals: the later run of two
        {0, stats::CleanSheets, {2, 1, 2}, {}},
        {2, stats::Wins, {3, 2, 4}, {3, 2, 4}},
        {2, stats::Unbeaten, {4, 1, 4}, {4, 1, 4}},
        {1, stats::Defeats, {2, 1, 2}, {}}, // B: L L W D
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(all[k.club].club.toStdString() + " kind " + std::to_string(k.kind));
        EXPECT_EQ(all[k.club].longest[k.kind], k.longest);
        EXPECT_EQ(all[k.club].current[k.kind], k.current);
    }
}

TEST(StatsFigures, RecordsBreakTiesOnGoalsThenOnTheEarlierMatch) {
    stats::Results r = fourClubs();
    // Margins of 3: B - C 0-3 (3 goals) and B - D 4-1 (5 goals): the one with more goals.
    stats::Records rec = stats::recordsOf(r);
    ASSERT_TRUE(rec.biggestWin.found);
    EXPECT_EQ(rec.biggestWin.match.day, 3);
    EXPECT_EQ(rec.mostGoals.match.day, 3);
    EXPECT_EQ(std::pair(rec.busiestDay, rec.busiestDayGoals), std::pair(3, 8)); // 3 + 5
    EXPECT_EQ(rec.totalGoals, 19);
    // The same margin and goals later on stays second.
    r.matches.append({5, u"C"_s, u"A"_s, 4, 1});
    rec = stats::recordsOf(r);
    EXPECT_EQ(rec.biggestWin.match.day, 3);
    // Only draws: no biggest win to tell.
    r.matches = {{1, u"A"_s, u"B"_s, 1, 1}};
    EXPECT_FALSE(stats::recordsOf(r).biggestWin.found);
}

// The console's own season.
class StatsOnTheConsole : public ::testing::Test {
protected:
    StatsOnTheConsole() : season(TempSeason::shipped()), console(season.store(), services) {
        console.start();
        services.clear();
    }

    TempSeason season;
    FakeServices services;
    ConsoleModel console;
};

TEST_F(StatsOnTheConsole, EachStatisticsEntryHidesTheConsoleForItsScreen) {
    const std::pair<QString, QString> entries[] = {{u"réussites"_s, u"REUSSITES"_s},
                                                   {u"indices"_s, u"INDICES"_s},
                                                   {u"bilans"_s, u"BILANS"_s},
                                                   {u"Séries"_s, u"SERIES"_s},
                                                   {u"Records"_s, u"RECORDS"_s}};
    for (const auto &[entry, screen] : entries) {
        SCOPED_TRACE(entry.toStdString());
        console.click(u"Statistiques"_s, 0);
        services.clear();
        console.click(entry, 0);
        EXPECT_TRUE(services.messages.isEmpty()) << services.messageTexts().join(u'|').toStdString();
        const auto nav = console.takeNavigation();
        ASSERT_TRUE(nav);
        EXPECT_EQ(nav->target, screen);
        EXPECT_EQ(nav->leave, Leave::Hide);
        console.click(u"RETSTATS"_s, 0);
    }
}

TEST_F(StatsOnTheConsole, AMatchDayUnderWayCountsWithItsScoresNow) {
    BalancesModel before(season.store(), services);
    before.open();
    EXPECT_EQ(before.lastDay(), 0) << "nothing closed, nothing launched";
    EXPECT_EQ(before.controls()(CASE, StatsModel::cell(1, 2)).caption, u"0"_s);

    console.click(u"LANCEMENT"_s, 0);
    console.click(u"EQUIPE"_s, 1); // MONACO scores against LENS
    console.click(u"annulbuteur"_s, 0);
    console.click(u"Statistiques"_s, 0);
    console.click(u"bilans"_s, 0);
    ASSERT_EQ(season.season().readNumber(u"SUITE"_s), 1);

    BalancesModel during(season.store(), services);
    during.open();
    EXPECT_EQ(during.lastDay(), 1);
    // MONACO on top with the win it holds now, LENS with the defeat; the other matches are 0-0 draws.
    const ControlTable &t = during.controls();
    EXPECT_EQ(t(CLUB, 1).caption, u"MONACO"_s);
    EXPECT_EQ(t(CASE, StatsModel::cell(1, 1)).caption, u"3"_s);
    EXPECT_EQ(t(CLUB, kClubs).caption, u"LENS"_s);
    EXPECT_EQ(t(CASE, StatsModel::cell(kClubs, 5)).caption, u"1"_s);
    EXPECT_EQ(t(TITRE).caption, u"BILAN DES MATCHS ALLER  -  journée 1"_s);
    // The return half has no match day yet.
    during.click(VUE.toString(), 2);
    EXPECT_EQ(t(TITRE).caption, u"BILAN DES MATCHS RETOUR  -  aucune journée jouée"_s);
    EXPECT_EQ(t(CASE, StatsModel::cell(1, 2)).caption, u"0"_s);
    EXPECT_FALSE(t(VUE, 2).enabled) << "the view shown is greyed";
    EXPECT_TRUE(t(VUE, 1).enabled);
}

TEST_F(StatsOnTheConsole, MenuGoesBackWhereTheScreenCameFrom) {
    const std::pair<std::unique_ptr<StatsModel>, QString> screens[] = {
        {std::make_unique<RunsModel>(season.store(), services), u"DEMARRE"_s},
        {std::make_unique<CurrentRunsModel>(season.store(), services), u"GENERAL"_s},
        {std::make_unique<RecordsModel>(season.store(), services), u"DEMARRE"_s},
        {std::make_unique<RankingsRecordsModel>(season.store(), services), u"GENERAL"_s},
    };
    for (const auto &[screen, back] : screens) {
        SCOPED_TRACE(screen->screenName().toStdString());
        screen->open();
        screen->click(MENU.toString(), 0);
        const auto nav = screen->takeNavigation();
        ASSERT_TRUE(nav);
        EXPECT_EQ(nav->target, back);
        EXPECT_EQ(nav->leave, Leave::Close);
    }
    // The current runs from GENERAL, the longest ones from the menu.
    EXPECT_EQ(screens[0].first->activeView(), 2);
    EXPECT_EQ(screens[1].first->activeView(), 1);
}

TEST_F(StatsOnTheConsole, ADamagedMatchDayFileIsToldOnceNamingIt) {
    test::playMatchDays(season, 3);
    ConsoleModel(season.store(), services).start(); // the console opens on match day 4
    const QByteArray whole = season.bytes(u"JOUR2"_s);
    season.write(u"JOUR2"_s, whole.left(whole.size() / 3));
    services.clear();
    RecordsModel records(season.store(), services);
    records.open();
    ASSERT_EQ(services.messages.size(), 1) << services.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(services.messages[0].text.contains(u"JOUR2"_s));
    EXPECT_EQ(records.lastDay(), 3) << "the other match days still count";
    services.clear();
    BalancesModel balances(season.store(), services);
    balances.open();
    EXPECT_TRUE(services.messages.isEmpty()) << "told once in the run";
}

TEST_F(StatsOnTheConsole, TheRecordsADamagedMatchDayMayChangeAreMarked) {
    test::playMatchDays(season, 3);
    ConsoleModel(season.store(), services).start();
    const QByteArray whole = season.bytes(u"JOUR2"_s);
    season.write(u"JOUR2"_s, whole.left(whole.size() / 3));
    services.clear();
    RecordsModel records(season.store(), services);
    records.open();
    const ControlTable &t = records.controls();
    int marked = 0;
    for (int r = 1; r <= kClubs; ++r)
        if (t(CASE, StatsModel::cell(r, 1)).visible)
            marked += t(CASE, StatsModel::cell(r, 1)).caption.endsWith(u"  ?"_s);
    EXPECT_EQ(marked, 15) << "every record of the season, none of the archives";
}

// The real season, made and caught up by the season tool.
class StatsRealSeason : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        work = new QTemporaryDir;
        dir = QDir(work->path()).filePath(u"2023-24"_s);
        const test::ToolRun run =
            test::runTool({u"nouvelle"_s, dir, u"--football-txt"_s,
                           QDir(test::testDataDir()).filePath(u"ligue1-2023-24.txt"_s)});
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
    }
    static void TearDownTestSuite() {
        delete work;
        work = nullptr;
    }
    template <class Model> std::unique_ptr<Model> open() {
        store = std::make_unique<SeasonStore>(dir);
        auto m = std::make_unique<Model>(*store, services);
        m->open();
        EXPECT_TRUE(services.messages.isEmpty()) << services.messageTexts().join(u'|').toStdString();
        return m;
    }
    static int rowOf(const ControlTable &t, const QString &club) {
        for (int r = 1; r <= kClubs; ++r)
            if (t(CLUB, r).caption == club)
                return r;
        ADD_FAILURE() << club.toStdString() << " not shown";
        return 1;
    }
    static QString cellOf(const ControlTable &t, const QString &club, int column) {
        return t(CASE, StatsModel::cell(rowOf(t, club), column)).caption;
    }

    static inline QTemporaryDir *work = nullptr;
    static inline QString dir;
    std::unique_ptr<SeasonStore> store;
    FakeServices services;
};

TEST_F(StatsRealSeason, TheLongestRunsAreThePublicOnes) {
    auto m = open<RunsModel>();
    const ControlTable &t = m->controls();
    EXPECT_EQ(m->lastDay(), 34);
    // PARIS SG lost at home to NICE on match day 5 and not again before TOULOUSE on match day 33:
    // 27 matches unbeaten, match days 6 to 32. Eight wins in a row, match days 8 to 15.
    EXPECT_EQ(t(MEILLEUR, stats::Unbeaten + 1).caption, u"27  PARIS SG"_s);
    EXPECT_EQ(cellOf(t, u"PARIS SG"_s, stats::Unbeaten + 1), u"27  (J6 à J32)"_s);
    EXPECT_EQ(cellOf(t, u"PARIS SG"_s, stats::Wins + 1), u"8  (J8 à J15)"_s);
    // LYON did not win in its first eleven; LORIENT lost seven in a row, match days 27 to 33.
    EXPECT_EQ(cellOf(t, u"LYON"_s, stats::WithoutWin + 1), u"11  (J1 à J11)"_s);
    EXPECT_EQ(cellOf(t, u"LORIENT"_s, stats::Defeats + 1), u"7  (J27 à J33)"_s);
    // NICE kept eight clean sheets in a row, match days 6 to 13.
    EXPECT_EQ(t(MEILLEUR, stats::CleanSheets + 1).caption, u"8  NICE"_s);

    // At the end: LENS scored in each of its last sixteen (19 to 34), LYON won its last four.
    m->click(VUE.toString(), 1);
    EXPECT_EQ(t(MEILLEUR, stats::Scoring + 1).caption, u"16  LENS"_s);
    EXPECT_EQ(cellOf(t, u"LYON"_s, stats::Wins + 1), u"4  (J31 à J34)"_s);
    EXPECT_EQ(cellOf(t, u"PARIS SG"_s, stats::Wins + 1), u"1  (J34 à J34)"_s);
    EXPECT_EQ(cellOf(t, u"LORIENT"_s, stats::Defeats + 1), u"0"_s) << "LORIENT won 5-0 on the last day";
}

TEST_F(StatsRealSeason, TheRecordsAreThePublicOnes) {
    auto m = open<RecordsModel>();
    const ControlTable &t = m->controls();
    const auto line = [&t](const QString &what) {
        for (int r = 1; r <= kClubs; ++r)
            if (t(CLUB, r).caption.trimmed() == what)
                return t(CASE, StatsModel::cell(r, 1)).caption.trimmed();
        ADD_FAILURE() << what.toStdString();
        return QString();
    };
    // The only five-goal margin: LORIENT 5 - 0 CLERMONT on the last day; nine goals in RENNES 4 - 5
    // BREST on match day 31, which had 40 goals in all; 826 goals in the 306 matches.
    EXPECT_EQ(line(u"Plus large victoire"_s), u"LORIENT - CLERMONT   5 - 0   (journée 34)"_s);
    EXPECT_EQ(line(u"Plus de buts dans un match"_s), u"RENNES - BREST   4 - 5   (journée 31)"_s);
    EXPECT_EQ(line(u"Journée la plus prolifique"_s), u"journée 31 : 40 buts"_s);
    EXPECT_EQ(line(u"Buts marqués"_s), u"826 en 306 matchs (2,70 par match)"_s);
    // PARIS SG: 81 goals for, 76 points.
    EXPECT_EQ(line(u"Meilleure attaque"_s), u"PARIS SG : 81 buts"_s);
    EXPECT_EQ(line(u"Points du leader après 34 journées"_s), u"PARIS SG : 76 points"_s);
    EXPECT_EQ(line(u"Plus longue série sans défaite"_s), u"PARIS SG : 27  (J6 à J32)"_s);
}

TEST_F(StatsRealSeason, TheHalvesAndTheFormTablesAreThePublicOnes) {
    auto m = open<BalancesModel>();
    const ControlTable &t = m->controls();
    struct Case {
        int view;
        QString first;
        QString points; // of the first
        QString second;
        QString last;
    };
    // First half: PARIS SG 40, NICE 35, ..., CLERMONT 11. Second half: LYON 37 ahead of PARIS SG 36,
    // METZ 13 last. Last five days (30-34): MONACO and LYON 12 each, MONACO at +10 ahead of LYON at
    // +1; NANTES 2 last. Last ten (25-34): MONACO and LYON 25, +16 against +7; LORIENT 4 last.
    const Case cases[] = {{1, u"PARIS SG"_s, u"40"_s, u"NICE"_s, u"CLERMONT"_s},
                          {2, u"LYON"_s, u"37"_s, u"PARIS SG"_s, u"METZ"_s},
                          {3, u"MONACO"_s, u"12"_s, u"LYON"_s, u"NANTES"_s},
                          {4, u"MONACO"_s, u"25"_s, u"LYON"_s, u"LORIENT"_s}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.view);
        m->click(VUE.toString(), k.view);
        EXPECT_EQ(t(CLUB, 1).caption, k.first);
        EXPECT_EQ(t(CASE, StatsModel::cell(1, 1)).caption, k.points);
        EXPECT_EQ(t(CLUB, 2).caption, k.second);
        EXPECT_EQ(t(CLUB, kClubs).caption, k.last);
    }
    m->click(VUE.toString(), 3);
    EXPECT_EQ(t(TITRE).caption, u"BILAN DES 5 DERNIERES JOURNEES  -  journées 30 à 34"_s);
    // MONACO over days 30-34: 5 played, 4 won, 0 drawn, 1 lost, 14 - 4.
    for (int col = 2; col <= 8; ++col)
        EXPECT_EQ(t(CASE, StatsModel::cell(1, col)).caption,
                  (QStringList{u"5"_s, u"4"_s, u"0"_s, u"1"_s, u"14"_s, u"4"_s, u"10"_s})[col - 2]);
}

TEST_F(StatsRealSeason, RatesAndIndicesOfTheChampion) {
    auto rates = open<RatesModel>();
    const ControlTable &t = rates->controls();
    // PARIS SG away: 17 played, 13 won, 4 drawn, none lost, scored in 15, 8 clean sheets, 43 of 51
    // points. At home: 9 won, 6 drawn, 2 lost, scored in 16, 4 clean sheets, 33 of 51.
    rates->click(VUE.toString(), 2);
    EXPECT_EQ(t(CLUB, 1).caption, u"PARIS SG"_s);
    const QStringList away = {u"17"_s, u"76 %"_s, u"24 %"_s, u"0 %"_s, u"88 %"_s, u"47 %"_s, u"84 %"_s};
    for (int col = 1; col <= 7; ++col)
        EXPECT_EQ(cellOf(t, u"PARIS SG"_s, col), away[col - 1]) << col;
    rates->click(VUE.toString(), 1);
    EXPECT_EQ(cellOf(t, u"PARIS SG"_s, 2), u"53 %"_s);
    EXPECT_EQ(cellOf(t, u"PARIS SG"_s, 7), u"65 %"_s);

    auto indices = open<IndicesModel>();
    const ControlTable &i = indices->controls();
    // 76 points, 81 - 33 in 34 matches; won, drew, won, lost, won on the last five days.
    EXPECT_EQ(cellOf(i, u"PARIS SG"_s, 2), u"2,24"_s);
    EXPECT_EQ(cellOf(i, u"PARIS SG"_s, 3), u"2,38"_s);
    EXPECT_EQ(cellOf(i, u"PARIS SG"_s, 4), u"0,97"_s);
    EXPECT_EQ(cellOf(i, u"PARIS SG"_s, 5), u"G N G P G"_s);
    EXPECT_EQ(cellOf(i, u"BREST"_s, 5), u"P G N N G"_s);
}

} // namespace
} // namespace golazium
