/*
 * Turns results into forecasts. fit estimates the attack and defence of each club on a log scale,
 * starting from a prior that can come from an archived table; the strengths give mean goals per
 * match, and Poisson tables built from those means feed both the match odds and the simulated
 * seasons. Clubs are known by their index throughout, so club lists, tables and strengths must
 * keep the same order. Ranking is left to the standings code, which the simulation and the league
 * order share.
 */
#include "estimates/model.h"

#include "standings/standings.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

using namespace Qt::StringLiterals;

namespace golazium::estimates {

// The effects add up in the exponent, so each one multiplies the mean. A positive defence means
// conceding more: it raises the goals of the opponent.
double Strengths::homeMean(int h, int a) const {
    return std::exp(base + home + attack[h] + defence[a]);
}

double Strengths::awayMean(int h, int a) const {
    return std::exp(base + attack[a] + defence[h]);
}

namespace {

// Solves A x = b in place (A symmetric positive definite), Cholesky.
bool solve(std::vector<double> &a, std::vector<double> &b, int n) {
    // Factors A into L times its transpose, writing L over the lower triangle; the upper triangle
    // is never read. A pivot that is not positive stops the work with both arrays unusable as a
    // solution.
    for (int j = 0; j < n; ++j) {
        double d = a[j * n + j];
        for (int k = 0; k < j; ++k)
            d -= a[j * n + k] * a[j * n + k];
        if (d <= 0)
            return false;
        d = std::sqrt(d);
        a[j * n + j] = d;
        for (int i = j + 1; i < n; ++i) {
            double s = a[i * n + j];
            for (int k = 0; k < j; ++k)
                s -= a[i * n + k] * a[j * n + k];
            a[i * n + j] = s / d;
        }
    }
    // Forward substitution with L, then backward with its transpose, leaves x in b.
    for (int i = 0; i < n; ++i) {
        double s = b[i];
        for (int k = 0; k < i; ++k)
            s -= a[i * n + k] * b[k];
        b[i] = s / a[i * n + i];
    }
    for (int i = n - 1; i >= 0; --i) {
        double s = b[i];
        for (int k = i + 1; k < n; ++k)
            s -= a[k * n + i] * b[k];
        b[i] = s / a[i * n + i];
    }
    return true;
}

} // namespace

// Finds the most probable parameters given Poisson goals and a normal prior on each parameter. A
// club without results stays exactly at its prior, since nothing pulls it away. Club indices in
// the results must lie below clubs.
Strengths fit(int clubs, const QVector<Result> &results, const Prior &prior, const FitSettings &settings) {
    // Parameters: base, home, attack 0..n-1, defence 0..n-1.
    const int n = 2 + 2 * clubs;
    std::vector<double> mean(n, 0.0), precision(n, 1.0 / (settings.clubSpread * settings.clubSpread));
    mean[0] = settings.baseMean;
    precision[0] = 1.0 / (settings.baseSpread * settings.baseSpread);
    mean[1] = settings.homeMean;
    precision[1] = 1.0 / (settings.homeSpread * settings.homeSpread);
    for (int i = 0; i < clubs; ++i) {
        if (i < prior.attack.size())
            mean[2 + i] = prior.attack[i];
        if (i < prior.defence.size())
            mean[2 + clubs + i] = prior.defence[i];
    }
    std::vector<double> theta = mean;
    // The log posterior is concave: Newton from the prior converges in a few steps.
    for (int iteration = 0; iteration < 100; ++iteration) {
        std::vector<double> g(n), h(std::size_t(n) * n, 0.0);
        for (int k = 0; k < n; ++k) {
            // g is the gradient and h the negated second derivative. The prior's precision on the
            // diagonal keeps h positive definite even with no results at all.
            g[k] = -(theta[k] - mean[k]) * precision[k];
            h[k * n + k] = precision[k];
        }
        const auto observe = [&](std::initializer_list<int> at, int goals) {
            double eta = 0;
            for (int k : at)
                eta += theta[k];
            const double lambda = std::exp(eta);
            // Each goal count pulls its parameters by the gap between goals scored and goals
            // expected, and adds the expected goals to the curvature of each pair of them.
            for (int k : at) {
                g[k] += goals - lambda;
                for (int l : at)
                    h[k * n + l] += lambda;
            }
        };
        for (const Result &r : results) {
            observe({0, 1, 2 + r.home, 2 + clubs + r.away}, r.homeGoals);
            observe({0, 2 + r.away, 2 + clubs + r.home}, r.awayGoals);
        }
        std::vector<double> step = g;
        if (!solve(h, step, n))
            break;
        double largest = 0;
        for (double s : step)
            largest = std::max(largest, std::abs(s));
        // No parameter moves by more than 1 in a step, which keeps exp from running away: with a
        // largest change of 4, the whole step is scaled by 0.25 and its direction kept.
        const double scale = largest > 1.0 ? 1.0 / largest : 1.0;
        for (int k = 0; k < n; ++k)
            theta[k] += scale * step[k];
        if (largest < 1e-10)
            break;
    }
    Strengths s;
    s.base = theta[0];
    s.home = theta[1];
    for (int i = 0; i < clubs; ++i) {
        s.attack.append(theta[2 + i]);
        s.defence.append(theta[2 + clubs + i]);
    }
    return s;
}

Prior priorFromArchive(const QStringList &clubs, const QVector<StandingsRow> &archive,
                       const FitSettings &settings) {
    Prior p;
    p.attack.fill(0.0, clubs.size());
    p.defence.fill(0.0, clubs.size());
    int played = 0, goals = 0;
    for (const StandingsRow &r : archive) {
        played += r.played;
        goals += r.goalsFor;
    }
    // Without matches or goals there is no average to divide by or take a logarithm against, so
    // every club keeps a neutral prior of 0.
    if (played <= 0 || goals <= 0)
        return p;
    const double average = double(goals) / played;
    for (int i = 0; i < clubs.size(); ++i)
        for (const StandingsRow &r : archive)
            if (r.club.trimmed().compare(clubs[i].trimmed(), Qt::CaseInsensitive) == 0 && r.played > 0) {
                // Half a goal keeps a club that scored nothing at a finite offset.
                const double scored = (r.goalsFor + 0.5) / (r.played + 0.5 / average);
                const double conceded = (r.goalsAgainst + 0.5) / (r.played + 0.5 / average);
                // A club at the average gets 0: with an average of 1.25, 25 goals in 20 matches
                // give 25.5 / 20.4 = 1.25, whose ratio to the average has logarithm 0.
                // archiveWeight scales how far the old season counts.
                p.attack[i] = settings.archiveWeight * std::log(scored / average);
                p.defence[i] = settings.archiveWeight * std::log(conceded / average);
                break;
            }
    return p;
}

namespace {
std::array<double, kMaxGoals + 1> poisson(double mean) {
    std::array<double, kMaxGoals + 1> p{};
    p[0] = std::exp(-mean);
    // Each term follows from the one before, which avoids factorials and powers.
    for (int k = 1; k <= kMaxGoals; ++k)
        p[k] = p[k - 1] * mean / k;
    return p;
}
} // namespace

// Entry k is the chance of k goals or fewer, so one uniform number can be turned into a goal count
// by searching the table.
GoalTable goalTable(double mean) {
    const auto p = poisson(mean);
    GoalTable t{};
    std::partial_sum(p.begin(), p.end(), t.begin());
    t[kMaxGoals] = 2.0; // the last count takes whatever the table left
    return t;
}

MatchOdds matchOdds(double homeMean, double awayMean) {
    const auto ph = poisson(homeMean), pa = poisson(awayMean);
    MatchOdds o;
    double best = -1;
    for (int i = 0; i <= kMaxGoals; ++i)
        for (int j = 0; j <= kMaxGoals; ++j) {
            // The two goal counts are taken as independent. On equal chances the strict comparison
            // below keeps the score met first, the one with fewer home goals.
            const double p = ph[i] * pa[j];
            (i > j ? o.home : i == j ? o.draw : o.away) += p;
            // Goals are single digits everywhere in the program.
            if (p > best && i <= 9 && j <= 9) {
                best = p;
                o.likeliestHome = i;
                o.likeliestAway = j;
            }
        }
    // Scores beyond kMaxGoals are left out of the sums, so dividing by the total makes the three
    // odds add up to 1 again.
    const double total = o.home + o.draw + o.away;
    o.home /= total;
    o.draw /= total;
    o.away /= total;
    return o;
}

// Compares cumulative chances with the outcome; lower is better. Odds of 0.5, 0.3 and 0.2 before a
// home win give (0.25 + 0.04) / 2 = 0.145. The away chance is implied by the other two.
double rankedProbabilityScore(double home, double draw, double away, int homeGoals, int awayGoals) {
    const double o1 = homeGoals > awayGoals ? 1 : 0;
    const double o2 = homeGoals >= awayGoals ? 1 : 0;
    const double c1 = home, c2 = home + draw;
    Q_UNUSED(away);
    return ((c1 - o1) * (c1 - o1) + (c2 - o2) * (c2 - o2)) / 2;
}

QVector<StandingsRow> tableOf(const QStringList &clubs, const QVector<Result> &results) {
    QVector<StandingsRow> t(clubs.size());
    for (int i = 0; i < clubs.size(); ++i)
        t[i].club = clubs[i];
    for (const Result &r : results) {
        standings::addResult(t[r.home], r.homeGoals, r.awayGoals);
        standings::addResult(t[r.away], r.awayGoals, r.homeGoals);
    }
    return t;
}

// Returns club indices from first place to last. Sorted rows are traced back by name, and the test
// for indices already taken gives two clubs of the same name an index each.
QVector<int> leagueOrder(const QVector<StandingsRow> &table) {
    QVector<StandingsRow> rows = table;
    standings::sortRows(rows);
    QVector<int> order;
    for (const StandingsRow &r : rows)
        for (int i = 0; i < table.size(); ++i)
            if (table[i].club == r.club && !order.contains(i)) {
                order.append(i);
                break;
            }
    return order;
}

// Places count from 1 while the stored counters start at 0.
double Simulation::placeChance(int club, int place) const {
    return seasons > 0 ? double(places[club][place - 1]) / seasons : 0.0;
}

double Simulation::zoneChance(int club, int first, int last) const {
    double sum = 0;
    for (int p = first; p <= last; ++p)
        sum += placeChance(club, p);
    return sum;
}

std::optional<Simulation> simulate(const SeasonState &state, const Strengths &strengths, int seasons,
                                   std::uint64_t seed, std::atomic<int> *progress,
                                   const std::atomic<bool> *cancel) {
    const int clubs = int(state.clubs.size());
    struct Drawn {
        int home, away;
        GoalTable homeTable, awayTable;
    };
    std::vector<Drawn> matches;
    for (const Match &m : state.remaining)
        matches.push_back(Drawn{m.home, m.away, goalTable(strengths.homeMean(m.home, m.away)),
                                goalTable(strengths.awayMean(m.home, m.away))});
    // One generator serves the whole run, so the same seed, state and strengths repeat the same
    // seasons. Changing the order of the draws below changes the figures.
    std::mt19937_64 rng(seed);

    Simulation sim;
    sim.places.fill({}, clubs);
    sim.expectedPoints.fill(0.0, clubs);
    QVector<double> pointsSum(clubs, 0.0);
    // The rows start each season in the order of the table now, as the console's sort would.
    const QVector<int> &order = state.tableOrder;
    QVector<StandingsRow> rows(clubs);
    std::vector<StandingsRow> base(clubs);
    std::vector<const QChar *> identity(clubs);
    for (int i = 0; i < clubs; ++i) {
        base[i] = state.table[i];
        // Copies of a QString share one buffer, so its address identifies the club after copying
        // and sorting without comparing text. The search below has no bound and relies on every
        // row keeping the buffer recorded here; nothing may modify a name on the way.
        identity[i] = base[i].club.constData();
    }
    std::vector<StandingsRow> now(clubs);
    for (int s = 0; s < seasons; ++s) {
        if (cancel && cancel->load(std::memory_order_relaxed))
            return std::nullopt;
        // Each season starts again from today's table, so only the remaining matches differ.
        for (int i = 0; i < clubs; ++i)
            now[i] = base[i];
        for (const Drawn &m : matches) {
            const int hg = drawGoals(m.homeTable, uniformOf(rng()));
            const int ag = drawGoals(m.awayTable, uniformOf(rng()));
            standings::addResult(now[m.home], hg, ag);
            standings::addResult(now[m.away], ag, hg);
        }
        for (int r = 0; r < clubs; ++r)
            rows[r] = now[order[r]];
        standings::sortRows(rows);
        for (int r = 0; r < clubs; ++r) {
            const QChar *id = rows[r].club.constData();
            int club = 0;
            while (identity[club] != id)
                ++club;
            ++sim.places[club][r];
            pointsSum[club] += rows[r].points;
        }
        // Reports once per 1024 seasons to keep the atomic store out of most rounds. With 100000
        // seasons the last report here is 99328; the store after the loop brings it to the full
        // count.
        if (progress && (s & 1023) == 1023)
            progress->store(s + 1, std::memory_order_relaxed);
    }
    if (progress)
        progress->store(seasons, std::memory_order_relaxed);
    sim.seasons = seasons;
    // With no seasons played, the points already won stand in for the average.
    for (int i = 0; i < clubs; ++i)
        sim.expectedPoints[i] = seasons > 0 ? pointsSum[i] / seasons : state.table[i].points;
    return sim;
}

// Bounds are inclusive and zones may overlap: first place counts for both "Titre" and "Europe".
// Status lists are filled in this order, so moving an entry moves its column.
const QVector<Zone> &zones() {
    static const QVector<Zone> all = {
        {u"Titre"_s, 1, 1},
        {u"Europe"_s, 1, 5},
        {u"Descente"_s, 16, kClubs},
    };
    return all;
}

// Spends the triples on the most doubtful matches, then the doubles, and gives the rest one sign.
// Doubt is measured by the highest of the three odds: with one triple and one double, matches
// topping at 0.4, 0.5 and 0.7 get three, two and one signs. Equal matches keep their order.
QStringList poolsGrid(const QVector<MatchOdds> &odds, int doubles, int triples) {
    QVector<int> byDoubt(odds.size());
    std::iota(byDoubt.begin(), byDoubt.end(), 0);
    const auto top = [](const MatchOdds &o) { return std::max({o.home, o.draw, o.away}); };
    std::stable_sort(byDoubt.begin(), byDoubt.end(),
                     [&](int a, int b) { return top(odds[a]) < top(odds[b]); });
    QStringList grid(odds.size());
    for (int rank = 0; rank < byDoubt.size(); ++rank) {
        const MatchOdds &o = odds[byDoubt[rank]];
        const std::array<std::pair<double, QChar>, 3> signs = {
            std::pair{o.home, u'1'}, std::pair{o.draw, u'N'}, std::pair{o.away, u'2'}};
        const int kept = rank < triples ? 3 : rank < triples + doubles ? 2 : 1;
        // The signs kept are the likeliest ones, written in the grid's own order 1 N 2.
        std::array<int, 3> idx = {0, 1, 2};
        std::stable_sort(idx.begin(), idx.end(),
                         [&](int a, int b) { return signs[a].first > signs[b].first; });
        // Only the kept part is put back in order: 0.30, 0.25 and 0.45 with two signs rank as 2
        // then 1, and are written "12".
        std::sort(idx.begin(), idx.begin() + kept);
        QString cell;
        for (int i = 0; i < kept; ++i)
            cell += signs[idx[i]].second;
        grid[byDoubt[rank]] = cell;
    }
    return grid;
}

} // namespace golazium::estimates
