// The estimates' model: the fit, the played-out seasons, the exact status against plain
// enumeration, the chances of one match and the pools grid.
#include "estimates/model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <random>

using namespace Qt::StringLiterals;

namespace golazium::estimates {

namespace {

QStringList clubNames() {
    QStringList names;
    for (int i = 0; i < kClubs; ++i)
        names.append(u"CLUB "_s + QChar(u'A' + i));
    return names;
}

// A double round robin of 18 clubs, 34 days of 9 matches (the circle method).
QVector<Match> roundRobin() {
    QVector<Match> all;
    QVector<int> ring(kClubs);
    std::iota(ring.begin(), ring.end(), 0);
    for (int day = 0; day < kClubs - 1; ++day) {
        for (int k = 0; k < kClubs / 2; ++k) {
            const int a = ring[k], b = ring[kClubs - 1 - k];
            all.append(day % 2 ? Match{a, b, day + 1} : Match{b, a, day + 1});
        }
        std::rotate(ring.begin() + 1, ring.end() - 1, ring.end());
    }
    const int first = int(all.size());
    for (int i = 0; i < first; ++i)
        all.append(Match{all[i].away, all[i].home, all[i].matchDay + 17});
    return all;
}

} // namespace

TEST(EstimatesFit, WithoutResultsEveryClubIsTheLeagueAverage) {
    const Strengths s = fit(kClubs, {}, Prior{});
    EXPECT_NEAR(s.homeMean(0, 1), std::exp(0.14 + 0.23), 1e-9);
    EXPECT_NEAR(s.awayMean(0, 1), std::exp(0.14), 1e-9);
    for (int i = 0; i < kClubs; ++i) {
        EXPECT_NEAR(s.attack[i], 0, 1e-12);
        EXPECT_NEAR(s.defence[i], 0, 1e-12);
    }
}

TEST(EstimatesFit, ClubsOnEqualResultsGetEqualStrengths) {
    // Every match 1-1: nobody stands out, the home advantage shrinks towards none.
    QVector<Result> results;
    for (const Match &m : roundRobin())
        if (m.matchDay <= 10)
            results.append(Result{m.home, m.away, 1, 1});
    const Strengths s = fit(kClubs, results, Prior{});
    for (int i = 1; i < kClubs; ++i) {
        // Only the count of home matches so far tells them apart.
        EXPECT_NEAR(s.attack[i], s.attack[0], 0.01);
        EXPECT_NEAR(s.defence[i], s.defence[0], 0.01);
    }
    EXPECT_LT(s.home, 0.23);
    EXPECT_NEAR(s.homeMean(0, 1) + s.awayMean(0, 1), 2.0, 0.25);
}

TEST(EstimatesFit, ResultsMoveAClubAwayFromItsPriorAndThePriorHoldsEarly) {
    // Club 0 wins every match 3-0; last season it was average.
    QVector<Result> results;
    for (const Match &m : roundRobin())
        if (m.matchDay <= 6)
            results.append(m.home == 0   ? Result{m.home, m.away, 3, 0}
                           : m.away == 0 ? Result{m.home, m.away, 0, 3}
                                         : Result{m.home, m.away, 1, 1});
    const Strengths s = fit(kClubs, results, Prior{});
    EXPECT_GT(s.attack[0], 0.3);
    EXPECT_LT(s.defence[0], -0.15);
    // Shrunk: six matches do not make it score three a match for the rest of the season.
    EXPECT_LT(s.homeMean(0, 1), 3.0);
    // A prior from last season holds a club while it has no result.
    Prior p;
    p.attack.fill(0.0, kClubs);
    p.defence.fill(0.0, kClubs);
    p.attack[5] = 0.3;
    p.defence[5] = -0.2;
    const Strengths fresh = fit(kClubs, {}, p);
    EXPECT_NEAR(fresh.attack[5], 0.3, 1e-9);
    EXPECT_NEAR(fresh.defence[5], -0.2, 1e-9);
}

TEST(EstimatesFit, ArchivedTableGivesThePriorOfTheClubsFoundInIt) {
    QVector<StandingsRow> archive;
    for (int i = 0; i < kArchiveClubs; ++i) {
        StandingsRow r;
        r.club = i == 0 ? u"CLUB A"_s : u"OLD "_s + QString::number(i);
        r.played = 38;
        r.goalsFor = i == 0 ? 76 : 50;
        r.goalsAgainst = i == 0 ? 25 : 50;
        archive.append(r);
    }
    const Prior p = priorFromArchive(clubNames(), archive);
    // Half of the log ratio to the season's average (1026 goals in 760 club matches), half a goal added.
    const double average = 1026.0 / 760;
    EXPECT_NEAR(p.attack[0], 0.5 * std::log(76.5 / (38 + 0.5 / average) / average), 1e-12);
    EXPECT_NEAR(p.defence[0], 0.5 * std::log(25.5 / (38 + 0.5 / average) / average), 1e-12);
    for (int i = 1; i < kClubs; ++i) {
        EXPECT_EQ(p.attack[i], 0.0);
        EXPECT_EQ(p.defence[i], 0.0);
    }
}

TEST(EstimatesOdds, OneMatch) {
    const MatchOdds even = matchOdds(1.3, 1.3);
    EXPECT_NEAR(even.home + even.draw + even.away, 1.0, 1e-12);
    EXPECT_NEAR(even.home, even.away, 1e-12);
    EXPECT_EQ(even.likeliestHome, 1);
    EXPECT_EQ(even.likeliestAway, 1);
    // Hand-checked: P(0-0) = e^-2 for means 1 and 1.
    const MatchOdds ones = matchOdds(1.0, 1.0);
    EXPECT_GT(ones.draw, std::exp(-2.0));
    const MatchOdds strong = matchOdds(3.0, 0.4);
    EXPECT_GT(strong.home, 0.8);
    EXPECT_EQ(strong.likeliestHome, 2); // P(3)=P(2) for mean 3: the first one found stays
    EXPECT_EQ(strong.likeliestAway, 0);
}

TEST(EstimatesOdds, RankedProbabilityScore) {
    struct Case {
        double h, d, a;
        int hg, ag;
        double expected;
    };
    const Case cases[] = {
        {1, 0, 0, 2, 0, 0.0},
        {0, 0, 1, 2, 0, 1.0},
        {1.0 / 3, 1.0 / 3, 1.0 / 3, 1, 0, 5.0 / 18},
        {1.0 / 3, 1.0 / 3, 1.0 / 3, 1, 1, 1.0 / 9},
        {0, 1, 0, 0, 0, 0.0},
        {0.5, 0.3, 0.2, 0, 2, (0.25 + 0.64) / 2},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(rankedProbabilityScore(c.h, c.d, c.a, c.hg, c.ag), c.expected, 1e-12)
            << c.h << ' ' << c.hg << '-' << c.ag;
}

TEST(EstimatesSimulation, FinishedSeasonGivesTheTableAsItIs) {
    SeasonState state;
    state.clubs = clubNames();
    QVector<Result> results;
    for (const Match &m : roundRobin())
        results.append(Result{m.home, m.away, m.home < m.away ? 2 : 0, 1});
    state.table = tableOf(state.clubs, results);
    state.tableOrder = leagueOrder(state.table);
    const auto sim = simulate(state, fit(kClubs, results, Prior{}), 50, 1);
    ASSERT_TRUE(sim);
    for (int r = 0; r < kClubs; ++r) {
        const int club = state.tableOrder[r];
        EXPECT_EQ(sim->placeChance(club, r + 1), 1.0) << r;
        EXPECT_EQ(sim->expectedPoints[club], state.table[club].points);
    }
}

TEST(EstimatesSimulation, ClubsOfEqualStrengthFromNothingGetEqualChances) {
    // No result and no prior: every club the same, so no club may come out ahead of another, the
    // one first in the table's order least of all.
    SeasonState state;
    state.clubs = clubNames();
    state.table = tableOf(state.clubs, {});
    state.tableOrder = leagueOrder(state.table);
    state.remaining = roundRobin();
    const Strengths st = fit(kClubs, {}, Prior{});
    const int seasons = 20000;
    const auto sim = simulate(state, st, seasons, 3);
    ASSERT_TRUE(sim);
    const double even = 1.0 / kClubs;
    for (int c = 0; c < kClubs; ++c) {
        for (const int place : {1, 2, 9, 17, 18})
            EXPECT_NEAR(sim->placeChance(c, place), even, 0.015) << "club " << c << " place " << place;
        EXPECT_NEAR(sim->expectedPoints[c], sim->expectedPoints[0], 0.6) << c;
        for (const Zone &z : zones())
            EXPECT_EQ(zoneStatus(QVector<int>(kClubs, 0), state.remaining, c, z), Status::Possible) << c;
    }
}

TEST(EstimatesSimulation, SameSeedSameFiguresAndChancesAddUp) {
    SeasonState state;
    state.clubs = clubNames();
    const QVector<Match> all = roundRobin();
    QVector<Result> results;
    for (const Match &m : all)
        if (m.matchDay <= 30)
            results.append(Result{m.home, m.away, (m.home * 7 + m.matchDay) % 4, (m.away * 3) % 3});
        else
            state.remaining.append(m);
    state.table = tableOf(state.clubs, results);
    state.tableOrder = leagueOrder(state.table);
    const Strengths s = fit(kClubs, results, Prior{});
    const auto a = simulate(state, s, 2000, 42), b = simulate(state, s, 2000, 42);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->places, b->places);
    for (int c = 0; c < kClubs; ++c) {
        EXPECT_NEAR(a->zoneChance(c, 1, kClubs), 1.0, 1e-12);
        double place = 0;
        for (int k = 0; k < kClubs; ++k)
            place += a->placeChance(k, c + 1);
        EXPECT_NEAR(place, 1.0, 1e-12);
        // Four matches left: at most twelve points more, never fewer.
        EXPECT_GE(a->expectedPoints[c], state.table[c].points);
        EXPECT_LE(a->expectedPoints[c], state.table[c].points + 12);
    }
    std::atomic<bool> cancel{true};
    std::atomic<int> progress{0};
    EXPECT_FALSE(simulate(state, s, 2000, 42, &progress, &cancel));
}

TEST(EstimatesStatus, AgreesWithEnumerationNearTheEnd) {
    // Seeded states of the last match days: close tables, so that every status is met.
    const QVector<Match> all = roundRobin();
    int sure = 0, possible = 0, impossible = 0;
    for (const int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        std::mt19937 rng(seed);
        QVector<int> points(kClubs);
        for (int &p : points)
            p = 40 + int(rng() % 9) * (seed % 2 ? 1 : 3);
        QVector<Match> remaining;
        for (const Match &m : all)
            if (m.matchDay == 34)
                remaining.append(m);
        // Two of day 33 still waiting, as postponed matches would.
        remaining.append(all[32 * 9 + seed % 9]);
        if (seed > 4)
            remaining.removeAt(seed % 9);
        for (int club = 0; club < kClubs; ++club)
            for (const Zone &z : zones()) {
                const Status exact = zoneStatus(points, remaining, club, z);
                EXPECT_EQ(exact, zoneStatusByEnumeration(points, remaining, club, z))
                    << "seed " << seed << " club " << club << ' ' << z.name.toStdString();
                sure += exact == Status::Sure;
                possible += exact == Status::Possible;
                impossible += exact == Status::Impossible;
            }
    }
    EXPECT_GT(sure, 0);
    EXPECT_GT(possible, 0);
    EXPECT_GT(impossible, 0);
}

TEST(EstimatesStatus, TableOfLastMatchDaysAgreesWithEnumeration) {
    // Hand-made end-of-season tables where the lines are tight: level clubs on a line, the leaders
    // meeting, a postponed match still to play, a club done while the others play.
    const auto lastDay = [] {
        QVector<Match> day;
        for (const Match &m : roundRobin())
            if (m.matchDay == 34)
                day.append(m);
        return day;
    }();
    const auto flat = [](int p) { return QVector<int>(kClubs, p); };
    const auto with = [](QVector<int> pts, std::initializer_list<std::pair<int, int>> set) {
        for (const auto &[club, p] : set)
            pts[club] = p;
        return pts;
    };
    struct Case {
        const char *what;
        QVector<int> points;
        QVector<Match> remaining;
    };
    const Case cases[] = {
        {"leaders level, meeting on the last day", with(flat(30), {{0, 60}, {1, 60}}), {{0, 1, 34}}},
        {"leader three ahead, meeting the second", with(flat(30), {{0, 63}, {1, 60}}), {{1, 0, 34}}},
        {"leader three ahead, both playing others",
         with(flat(30), {{0, 63}, {1, 60}}),
         {{0, 2, 34}, {3, 1, 34}}},
        {"fifth place three-way, one of them with a postponed match",
         with(flat(30), {{0, 70}, {1, 65}, {2, 60}, {3, 55}, {4, 45}, {5, 44}, {6, 42}}),
         {{4, 5, 34}, {6, 7, 34}, {6, 8, 20}}},
        {"the drop line, 15th and 16th level and meeting",
         with(flat(50), {{14, 30}, {15, 30}, {16, 28}, {17, 20}}),
         {{14, 15, 34}, {16, 0, 34}, {17, 1, 34}}},
        {"a club done while the others play",
         with(flat(40), {{0, 41}, {1, 39}, {2, 38}}),
         {{1, 3, 34}, {2, 4, 34}, {5, 6, 34}}},
        {"nothing left, clubs level on the lines",
         with(flat(40), {{0, 70}, {1, 70}, {4, 55}, {5, 55}, {15, 30}, {16, 30}, {17, 20}}),
         {}},
        {"a whole last day on a flat table", flat(40), lastDay},
        {"a whole last day, steps of one point",
         [] {
             QVector<int> p(kClubs);
             for (int i = 0; i < kClubs; ++i)
                 p[i] = 60 - i;
             return p;
         }(),
         lastDay},
    };
    for (const Case &c : cases)
        for (int club = 0; club < kClubs; ++club)
            for (const Zone &z : zones())
                EXPECT_EQ(zoneStatus(c.points, c.remaining, club, z),
                          zoneStatusByEnumeration(c.points, c.remaining, club, z))
                    << c.what << ": club " << club << ' ' << z.name.toStdString();
}

TEST(EstimatesStatus, HandCheckedCases) {
    QVector<int> points(kClubs, 30);
    points[0] = 70; // far ahead
    points[17] = 10;
    const QVector<Match> left = {{0, 1, 34}, {2, 3, 34}, {17, 4, 34}};
    EXPECT_EQ(zoneStatus(points, left, 0, zones()[0]), Status::Sure);
    EXPECT_EQ(zoneStatus(points, left, 1, zones()[0]), Status::Impossible);
    EXPECT_EQ(zoneStatus(points, left, 17, zones()[2]), Status::Sure);
    EXPECT_EQ(zoneStatus(points, left, 0, zones()[2]), Status::Impossible);
    // Sixteen level clubs: the drop is still open to each of them, and so is Europe.
    EXPECT_EQ(zoneStatus(points, left, 5, zones()[2]), Status::Possible);
    EXPECT_EQ(zoneStatus(points, left, 5, zones()[1]), Status::Possible);
    // Level at the end: a tie counts against the club for sure, for it for possible.
    QVector<int> level(kClubs, 20);
    level[0] = level[1] = 50;
    EXPECT_EQ(zoneStatus(level, {}, 0, zones()[0]), Status::Possible);
    EXPECT_EQ(zoneStatusByEnumeration(level, {}, 0, zones()[0]), Status::Possible);
    // The texts on screen.
    EXPECT_EQ(statusText(Status::Sure), u"assuré"_s);
    EXPECT_EQ(statusText(Status::Possible), u"possible"_s);
    EXPECT_EQ(statusText(Status::Impossible), u"impossible"_s);
    EXPECT_EQ(statusText(Status::Failed), u"échec"_s);
}

TEST(EstimatesStatus, ACancelledRunGivesNoStatusAtAll) {
    QVector<int> points(kClubs);
    for (int i = 0; i < kClubs; ++i)
        points[i] = 45 - 2 * i;
    QVector<Match> remaining;
    for (const Match &m : roundRobin())
        if (m.matchDay >= 18)
            remaining.append(m);
    const std::atomic<bool> cancel{true};
    EXPECT_TRUE(allStatuses(points, remaining, &cancel).isEmpty());
    // A question that needs a program is not answered once cancelled.
    EXPECT_EQ(zoneStatus(points, remaining, 8, zones()[1], &cancel), Status::Failed);
}

TEST(EstimatesStatus, HalfASeasonLeftEveryZoneIsStillOpenAndAnswered) {
    // A large program still answers: half a season left.
    QVector<int> points(kClubs);
    for (int i = 0; i < kClubs; ++i)
        points[i] = 45 - 2 * i;
    QVector<Match> remaining;
    for (const Match &m : roundRobin())
        if (m.matchDay >= 18)
            remaining.append(m);
    for (int club = 0; club < kClubs; ++club)
        for (const Zone &z : zones())
            EXPECT_EQ(zoneStatus(points, remaining, club, z), Status::Possible)
                << club << ' ' << z.name.toStdString();
}

TEST(EstimatesPools, GridGivesDoublesAndTriplesToTheMostUncertain) {
    QVector<MatchOdds> odds;
    for (int i = 0; i < kFixtures; ++i) {
        // Match i: the higher i, the surer the home win.
        const double home = 0.34 + 0.07 * i;
        odds.append(MatchOdds{home, (1 - home) * 0.5, (1 - home) * 0.5, 1, 0});
    }
    odds[4] = MatchOdds{0.2, 0.3, 0.5, 0, 1}; // an away win, fairly sure
    struct Case {
        int doubles, triples;
        QStringList grid;
    };
    const Case cases[] = {
        {0, 0, {u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"2"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s}},
        {1, 1, {u"1N2"_s, u"1N"_s, u"1"_s, u"1"_s, u"2"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s}},
        {2, 0, {u"1N"_s, u"1N"_s, u"1"_s, u"1"_s, u"2"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s}},
        {0, 9, QStringList(kFixtures, u"1N2"_s)},
        {3, 1, {u"1N2"_s, u"1N"_s, u"1N"_s, u"1"_s, u"N2"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(poolsGrid(odds, c.doubles, c.triples), c.grid) << c.doubles << ' ' << c.triples;
}

} // namespace golazium::estimates
