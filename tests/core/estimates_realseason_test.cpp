// The model on the real 2023-24 French first division: every match day from 6 to 34 predicted
// from the results before it, scored by the ranked probability score against two baselines; and
// the match day after which the exact status first settled the title and the drop.
#include "estimates/model.h"
#include "seasontool/footballtxt.h"
#include "support/seasontoolrun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cstdio>
#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace golazium::estimates {

namespace {

struct RealSeason {
    QStringList clubs;
    // By match day 1..34, as the file's headings place them.
    QVector<QVector<Result>> days = QVector<QVector<Result>>(kMatchDays + 1);
};

RealSeason realSeason() {
    QFile f(QDir(test::testDataDir()).filePath(u"ligue1-2023-24.txt"_s));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const seasontool::TxtFile file = seasontool::parseFootballTxt(f.readAll());
    RealSeason s;
    const auto index = [&s](const QString &club) {
        if (!s.clubs.contains(club))
            s.clubs.append(club);
        return int(s.clubs.indexOf(club));
    };
    for (const seasontool::TxtDay &day : file.days)
        for (const seasontool::TxtMatch &m : day.matches)
            if (m.score)
                s.days[day.number].append(
                    Result{index(m.home), index(m.away), m.score->first, m.score->second});
    return s;
}

QVector<Result> before(const RealSeason &s, int day) {
    QVector<Result> r;
    for (int d = 1; d < day; ++d)
        r += s.days[d];
    return r;
}

// Plain enumeration over the matches that can matter to the club: those of the club and of the
// clubs whose reach of points overlaps its own. A club always above or always below the club's
// reach stays so, whatever its other matches give. Nothing when that is still too long to go through.
std::optional<Status> enumerationOfWhatMatters(const QVector<int> &points, const QVector<Match> &left,
                                               int club, const Zone &zone) {
    QVector<int> games(points.size(), 0);
    for (const Match &m : left) {
        ++games[m.home];
        ++games[m.away];
    }
    const auto reach = [&](int c) { return std::pair{points[c], points[c] + 3 * games[c]}; };
    const auto [low, high] = reach(club);
    const auto matters = [&](int c) {
        const auto [l, h] = reach(c);
        return c == club || (h >= low && l <= high);
    };
    QVector<Match> kept;
    for (const Match &m : left)
        if (matters(m.home) || matters(m.away))
            kept.append(m);
    if (kept.size() > 13)
        return std::nullopt;
    return zoneStatusByEnumeration(points, kept, club, zone);
}

// Whether some completion of the matches leaves the club outside the zone (level clubs counted
// against it), found by going through the completions until one does: the club's own matches
// first, going against the zone, then the others' that can matter; the matches that cannot
// matter are drawn. A completion found proves "not sure" whatever the count of matches.
bool notSureByACompletion(const QVector<int> &points, const QVector<Match> &left, int club,
                          const Zone &zone) {
    QVector<int> games(points.size(), 0);
    for (const Match &m : left) {
        ++games[m.home];
        ++games[m.away];
    }
    const int low = points[club], high = points[club] + 3 * games[club];
    const auto matters = [&](int c) { return points[c] + 3 * games[c] >= low && points[c] <= high; };
    QVector<int> pts = points;
    QVector<Match> order;
    for (const Match &m : left)
        if (m.home == club || m.away == club)
            order.append(m);
    for (const Match &m : left)
        if (m.home != club && m.away != club) {
            if (matters(m.home) || matters(m.away)) {
                order.append(m);
            } else {
                ++pts[m.home];
                ++pts[m.away];
            }
        }
    const bool bottom = zone.first > 1;
    std::int64_t tries = 50'000'000;
    const std::function<bool(int)> go = [&](int at) {
        if (--tries < 0)
            return false;
        if (at == order.size()) {
            int above = 0, level = 0;
            for (int c = 0; c < pts.size(); ++c)
                if (c != club) {
                    above += pts[c] > pts[club] ? 1 : 0;
                    level += pts[c] == pts[club] ? 1 : 0;
                }
            return 1 + above < zone.first || 1 + above + level > zone.last;
        }
        const Match &m = order[at];
        // Out of a top zone: the club loses; out of the drop: it wins.
        const bool homeIsClub = m.home == club;
        const bool clubWins = bottom;
        const std::pair<int, int> first = m.home != club && m.away != club ? std::pair{3, 0}
                                          : homeIsClub == clubWins         ? std::pair{3, 0}
                                                                           : std::pair{0, 3};
        for (const auto &[h, a] : {first, std::pair{1, 1}, std::pair{first.second, first.first}}) {
            pts[m.home] += h;
            pts[m.away] += a;
            const bool found = go(at + 1);
            pts[m.home] -= h;
            pts[m.away] -= a;
            if (found)
                return true;
        }
        return false;
    };
    return go(0);
}

} // namespace

TEST(EstimatesRealSeason, TheModelBeatsBothBaselinesOnRankedProbabilityScore) {
    const RealSeason s = realSeason();
    ASSERT_EQ(s.clubs.size(), kClubs);
    int total = 0;
    for (int d = 1; d <= kMatchDays; ++d)
        total += int(s.days[d].size());
    ASSERT_EQ(total, 306);
    double model = 0, frequencies = 0, thirds = 0;
    int matches = 0;
    std::printf("journée  modèle  fréquences  tiers\n");
    for (int d = 6; d <= kMatchDays; ++d) {
        const QVector<Result> known = before(s, d);
        const Strengths st = fit(kClubs, known, Prior{});
        double home = 0, draw = 0, away = 0;
        for (const Result &r : known)
            (r.homeGoals > r.awayGoals ? home : r.homeGoals == r.awayGoals ? draw : away) += 1;
        const double n = double(known.size());
        double m = 0, f = 0, t = 0;
        for (const Result &r : s.days[d]) {
            const MatchOdds o = matchOdds(st.homeMean(r.home, r.away), st.awayMean(r.home, r.away));
            m += rankedProbabilityScore(o.home, o.draw, o.away, r.homeGoals, r.awayGoals);
            f += rankedProbabilityScore(home / n, draw / n, away / n, r.homeGoals, r.awayGoals);
            t += rankedProbabilityScore(1.0 / 3, 1.0 / 3, 1.0 / 3, r.homeGoals, r.awayGoals);
        }
        const int count = int(s.days[d].size());
        std::printf("%7d  %.4f  %.4f      %.4f\n", d, m / count, f / count, t / count);
        model += m;
        frequencies += f;
        thirds += t;
        matches += count;
    }
    model /= matches;
    frequencies /= matches;
    thirds /= matches;
    std::printf("6 à 34   %.4f  %.4f      %.4f   (%d matchs)\n", model, frequencies, thirds, matches);
    EXPECT_LT(model, frequencies);
    EXPECT_LT(model, thirds);
}

TEST(EstimatesRealSeason, TheExactStatusSettlesTheTitleAndTheDropAndStaysSettled) {
    const RealSeason s = realSeason();
    ASSERT_EQ(s.clubs.size(), kClubs);
    const Zone &title = zones()[0];
    const Zone &drop = zones()[2];
    QVector<Result> all;
    for (int d = 1; d <= kMatchDays; ++d)
        all += s.days[d];
    const QVector<int> finalOrder = leagueOrder(tableOf(s.clubs, all));
    const int champion = finalOrder[0];
    const QVector<int> relegated = {finalOrder[15], finalOrder[16], finalOrder[17]};
    // The first day after which each is sure; every later day must say so too. Enumeration checks
    // the day it settled and the day before.
    QMap<int, int> settled;
    QMap<int, QVector<int>> enumerated; // club: days checked by enumeration
    for (int d = 1; d <= kMatchDays; ++d) {
        QVector<Result> played;
        QVector<Match> left;
        for (int k = 1; k <= kMatchDays; ++k)
            for (const Result &r : s.days[k])
                if (k <= d)
                    played.append(r);
                else
                    left.append(Match{r.home, r.away, k});
        QVector<int> points;
        for (const StandingsRow &row : tableOf(s.clubs, played))
            points.append(row.points);
        const auto check = [&](int club, const Zone &zone) {
            const Status st = zoneStatus(points, left, club, zone);
            ASSERT_NE(st, Status::Failed) << d;
            // Where plain enumeration is short (one match day left), it must agree.
            if (left.size() <= kFixtures) {
                EXPECT_EQ(st, zoneStatusByEnumeration(points, left, club, zone)) << d;
            }
            if (const std::optional<Status> byHand = enumerationOfWhatMatters(points, left, club, zone)) {
                EXPECT_EQ(st, *byHand) << "day " << d << ' ' << qPrintable(s.clubs[club]);
                enumerated[club].append(d);
            }
            if (st == Status::Sure && !settled.contains(club))
                settled[club] = d;
            if (settled.contains(club)) {
                EXPECT_EQ(st, Status::Sure) << "sure once, sure after: day " << d;
            }
        };
        check(champion, title);
        for (int club : relegated)
            check(club, drop);
    }
    std::printf("titre assuré pour %s après la journée %d\n", qPrintable(s.clubs[champion]),
                settled.value(champion));
    for (int club : relegated)
        std::printf("descente assurée pour %s après la journée %d\n", qPrintable(s.clubs[club]),
                    settled.value(club));
    ASSERT_TRUE(settled.contains(champion));
    for (int club : relegated)
        ASSERT_TRUE(settled.contains(club));
    // The day it settled went through every completion that matters; the day before, one completion
    // shows it was not settled yet.
    for (int club : settled.keys())
        EXPECT_TRUE(enumerated[club].contains(settled[club])) << qPrintable(s.clubs[club]);
    for (int club : settled.keys()) {
        const int d = settled[club] - 1;
        QVector<Result> played;
        QVector<Match> left;
        for (int k = 1; k <= kMatchDays; ++k)
            for (const Result &r : s.days[k])
                if (k <= d)
                    played.append(r);
                else
                    left.append(Match{r.home, r.away, k});
        QVector<int> points;
        for (const StandingsRow &row : tableOf(s.clubs, played))
            points.append(row.points);
        EXPECT_TRUE(notSureByACompletion(points, left, club, club == champion ? title : drop))
            << qPrintable(s.clubs[club]) << " day " << d;
    }
    EXPECT_LT(settled.value(champion), kMatchDays) << "the title was decided before the last day";
}

TEST(EstimatesRealSeason, EveryStatusOfTheSeasonIsAnswered) {
    // Every club in every zone after every match day, half-way through included: no question is
    // left without an answer.
    const RealSeason s = realSeason();
    int failed = 0;
    for (int d = 0; d < kMatchDays; ++d) {
        QVector<Result> played;
        QVector<Match> left;
        for (int k = 1; k <= kMatchDays; ++k)
            for (const Result &r : s.days[k])
                if (k <= d)
                    played.append(r);
                else
                    left.append(Match{r.home, r.away, k});
        QVector<int> points;
        for (const StandingsRow &row : tableOf(s.clubs, played))
            points.append(row.points);
        const QVector<QVector<Status>> all = allStatuses(points, left);
        ASSERT_EQ(all.size(), kClubs);
        for (int club = 0; club < kClubs; ++club)
            for (int z = 0; z < zones().size(); ++z) {
                failed += all[club][z] == Status::Failed ? 1 : 0;
                EXPECT_NE(all[club][z], Status::Failed) << "day " << d << " club " << club << " zone " << z;
            }
    }
    EXPECT_EQ(failed, 0);
}

} // namespace golazium::estimates
