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
    // The first day after which each is sure; every later day must say so too.
    QMap<int, int> settled;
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
            ASSERT_NE(st, Status::Unknown) << d;
            // Where plain enumeration is short (one match day left), it must agree.
            if (left.size() <= kFixtures) {
                EXPECT_EQ(st, zoneStatusByEnumeration(points, left, club, zone)) << d;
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
    EXPECT_LT(settled.value(champion), kMatchDays) << "the title was decided before the last day";
}

TEST(EstimatesRealSeason, TheStatusIsAnsweredFromMidSeasonOn) {
    // Half-way a few questions can outgrow the search's budget and are shown as "?"; from match
    // day 25 on every club in every zone is answered.
    const RealSeason s = realSeason();
    int unknown = 0;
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
        for (int club = 0; club < kClubs; ++club)
            for (int z = 0; z < zones().size(); ++z) {
                unknown += all[club][z] == Status::Unknown ? 1 : 0;
                if (d >= 25) {
                    EXPECT_NE(all[club][z], Status::Unknown)
                        << "day " << d << " club " << club << " zone " << z;
                }
            }
    }
    std::printf("questions left unanswered over the season: %d of %d\n", unknown, kMatchDays * kClubs * 3);
    EXPECT_LE(unknown, kMatchDays * kClubs * 3 / 100);
}

} // namespace golazium::estimates
