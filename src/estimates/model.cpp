#include "estimates/model.h"

#include "standings/standings.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <unordered_set>

using namespace Qt::StringLiterals;

namespace golazium::estimates {

double Strengths::homeMean(int h, int a) const {
    return std::exp(base + home + attack[h] + defence[a]);
}

double Strengths::awayMean(int h, int a) const {
    return std::exp(base + attack[a] + defence[h]);
}

namespace {

// Solves A x = b in place (A symmetric positive definite), Cholesky.
bool solve(std::vector<double> &a, std::vector<double> &b, int n) {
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
            g[k] = -(theta[k] - mean[k]) * precision[k];
            h[k * n + k] = precision[k];
        }
        const auto observe = [&](std::initializer_list<int> at, int goals) {
            double eta = 0;
            for (int k : at)
                eta += theta[k];
            const double lambda = std::exp(eta);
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
    if (played <= 0 || goals <= 0)
        return p;
    const double average = double(goals) / played;
    for (int i = 0; i < clubs.size(); ++i)
        for (const StandingsRow &r : archive)
            if (r.club.trimmed().compare(clubs[i].trimmed(), Qt::CaseInsensitive) == 0 && r.played > 0) {
                // Half a goal keeps a club that scored nothing at a finite offset.
                const double scored = (r.goalsFor + 0.5) / (r.played + 0.5 / average);
                const double conceded = (r.goalsAgainst + 0.5) / (r.played + 0.5 / average);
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
    for (int k = 1; k <= kMaxGoals; ++k)
        p[k] = p[k - 1] * mean / k;
    return p;
}
} // namespace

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
            const double p = ph[i] * pa[j];
            (i > j ? o.home : i == j ? o.draw : o.away) += p;
            // Goals are single digits everywhere in the program.
            if (p > best && i <= 9 && j <= 9) {
                best = p;
                o.likeliestHome = i;
                o.likeliestAway = j;
            }
        }
    const double total = o.home + o.draw + o.away;
    o.home /= total;
    o.draw /= total;
    o.away /= total;
    return o;
}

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
        identity[i] = base[i].club.constData();
    }
    std::vector<StandingsRow> now(clubs);
    for (int s = 0; s < seasons; ++s) {
        if (cancel && cancel->load(std::memory_order_relaxed))
            return std::nullopt;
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
        if (progress && (s & 1023) == 1023)
            progress->store(s + 1, std::memory_order_relaxed);
    }
    if (progress)
        progress->store(seasons, std::memory_order_relaxed);
    sim.seasons = seasons;
    for (int i = 0; i < clubs; ++i)
        sim.expectedPoints[i] = seasons > 0 ? pointsSum[i] / seasons : state.table[i].points;
    return sim;
}

const QVector<Zone> &zones() {
    static const QVector<Zone> all = {
        {u"Titre"_s, 1, 1},
        {u"Europe"_s, 1, 5},
        {u"Descente"_s, 16, kClubs},
    };
    return all;
}

QString statusText(Status s) {
    switch (s) {
    case Status::Sure:
        return u"assuré"_s;
    case Status::Possible:
        return u"possible"_s;
    case Status::Impossible:
        return u"impossible"_s;
    case Status::Unknown:
        break;
    }
    return u"?"_s;
}

namespace {

enum class Answer { Yes, No, Unknown };

// Whether the other clubs' remaining matches can end so that the count of clubs at or above
// threshold is at least (or at most) count. The club itself has its results fixed already.
class PointsSearch {
public:
    PointsSearch(QVector<int> points, QVector<Match> matches, int threshold, bool atLeast, int count,
                 std::int64_t budget, const std::atomic<bool> *cancel)
        : m_points(std::move(points)), m_matches(std::move(matches)), m_threshold(threshold),
          m_atLeast(atLeast), m_count(count), m_budget(budget), m_cancel(cancel) {
        m_left.fill(0, m_points.size());
        for (const Match &m : m_matches) {
            ++m_left[m.home];
            ++m_left[m.away];
        }
    }

    Answer run() {
        const bool found = search(0);
        if (m_exhausted)
            return Answer::Unknown;
        return found ? Answer::Yes : Answer::No;
    }

private:
    bool high(int c) const { return m_points[c] >= m_threshold; }
    bool dead(int c) const { return m_points[c] + 3 * m_left[c] < m_threshold; }

    // Clubs already at the threshold or never reaching it: their results matter only to their opponents.
    bool settled(int c) const { return high(c) || dead(c); }

    std::string key(int at) const {
        std::string k;
        k.reserve(m_points.size() + 2);
        k.push_back(char(at & 0xFF));
        k.push_back(char(at >> 8));
        for (int c = 0; c < m_points.size(); ++c)
            k.push_back(char(high(c) ? 255 : dead(c) ? 254 : m_points[c]));
        return k;
    }

    int highCount() const {
        int n = 0;
        for (int c = 0; c < m_points.size(); ++c)
            n += high(c) ? 1 : 0;
        return n;
    }
    int liveCount() const {
        int n = 0;
        for (int c = 0; c < m_points.size(); ++c)
            n += settled(c) ? 0 : 1;
        return n;
    }

    // At least: enough clubs are up. At most: even if every club still in play went up, few enough.
    bool done() const { return m_atLeast ? highCount() >= m_count : highCount() + liveCount() <= m_count; }
    bool hopeless(int at) const {
        if (!m_atLeast)
            return highCount() > m_count;
        const int wanted = m_count - highCount();
        if (wanted <= 0)
            return false;
        // The cheapest clubs still to lift need more points than the matches left can give them:
        // each match gives at most 3 to the clubs still in play.
        QVector<int> needs;
        for (int c = 0; c < m_points.size(); ++c)
            if (!settled(c))
                needs.append(m_threshold - m_points[c]);
        if (needs.size() < wanted)
            return true;
        std::sort(needs.begin(), needs.end());
        const int needed = std::accumulate(needs.begin(), needs.begin() + wanted, 0);
        int available = 0;
        for (qsizetype i = at; i < m_matches.size(); ++i)
            if (!settled(m_matches[i].home) || !settled(m_matches[i].away))
                available += 3;
        return needed > available;
    }

    bool search(int at) {
        if (m_exhausted)
            return false;
        if (--m_budget < 0 ||
            ((m_budget & 4095) == 0 && m_cancel && m_cancel->load(std::memory_order_relaxed))) {
            m_exhausted = true;
            return false;
        }
        if (hopeless(at))
            return false;
        if (done())
            return true;
        if (at == m_matches.size())
            return m_atLeast ? highCount() >= m_count : highCount() <= m_count;
        const std::string k = key(at);
        if (m_failed.contains(k))
            return false;
        const Match &m = m_matches[at];
        // Only the points of clubs still in play are worth choosing; a settled side gives way.
        const bool homeSettled = settled(m.home), awaySettled = settled(m.away);
        QVector<std::pair<int, int>> outcomes;
        if (homeSettled || awaySettled) {
            const int giver = homeSettled ? m.home : m.away;
            const bool homeGives = giver == m.home;
            // At least: the settled side loses (3 to the other); at most: it wins (0 to the other).
            if (m_atLeast)
                outcomes = {homeGives ? std::pair{0, 3} : std::pair{3, 0}};
            else
                outcomes = {homeGives ? std::pair{3, 0} : std::pair{0, 3}};
        } else if (m_atLeast) {
            outcomes = {{3, 0}, {0, 3}, {1, 1}};
        } else {
            // Keep both under: the side with more room takes the win first.
            const int roomHome = m_threshold - 1 - m_points[m.home];
            const int roomAway = m_threshold - 1 - m_points[m.away];
            outcomes = roomHome >= roomAway ? QVector<std::pair<int, int>>{{3, 0}, {1, 1}, {0, 3}}
                                            : QVector<std::pair<int, int>>{{0, 3}, {1, 1}, {3, 0}};
        }
        --m_left[m.home];
        --m_left[m.away];
        bool found = false;
        for (const auto &[h, a] : outcomes) {
            m_points[m.home] += h;
            m_points[m.away] += a;
            found = search(at + 1);
            m_points[m.home] -= h;
            m_points[m.away] -= a;
            if (found || m_exhausted)
                break;
        }
        ++m_left[m.home];
        ++m_left[m.away];
        if (!found && !m_exhausted)
            m_failed.insert(k);
        return found;
    }

    QVector<int> m_points;
    QVector<Match> m_matches;
    QVector<int> m_left;
    int m_threshold;
    bool m_atLeast;
    int m_count;
    std::int64_t m_budget;
    const std::atomic<bool> *m_cancel;
    bool m_exhausted = false;
    std::unordered_set<std::string> m_failed;
};

// The club's own matches all won (best case) or all lost (worst case), the others left to the search.
Answer others(const QVector<int> &points, const QVector<Match> &remaining, int club, bool clubWins,
              bool atLeast, int count, std::int64_t budget, const std::atomic<bool> *cancel) {
    QVector<int> pts = points;
    QVector<Match> rest;
    for (const Match &m : remaining) {
        if (m.home == club || m.away == club) {
            const int other = m.home == club ? m.away : m.home;
            pts[clubWins ? club : other] += 3;
        } else {
            rest.append(m);
        }
    }
    const int mine = pts[club];
    // The club is left out of the count: it is below every threshold it is compared with.
    pts[club] = -1000;
    const int threshold = atLeast ? mine : mine + 1;
    return PointsSearch(pts, rest, threshold, atLeast, count, budget, cancel).run();
}

} // namespace

Status zoneStatus(const QVector<int> &points, const QVector<Match> &remaining, int club, const Zone &zone,
                  std::int64_t budget, const std::atomic<bool> *cancel) {
    const int n = int(points.size());
    // Top zone 1..k: not sure when k others can reach the club's points with it losing every match;
    // reachable when at most k - 1 stay above it with it winning every match. Bottom zone a..n:
    // not sure when at most a - 2 stay above it winning everything; reachable when a - 1 others
    // can reach it losing everything.
    Answer surelyNot = Answer::No, reachable = Answer::Yes;
    if (zone.first == 1) {
        const int k = zone.last;
        surelyNot = others(points, remaining, club, false, true, k, budget, cancel);
        reachable = others(points, remaining, club, true, false, k - 1, budget, cancel);
    } else if (zone.last == n) {
        const int a = zone.first;
        surelyNot = others(points, remaining, club, true, false, a - 2, budget, cancel);
        reachable = others(points, remaining, club, false, true, a - 1, budget, cancel);
    }
    if (surelyNot == Answer::Unknown || reachable == Answer::Unknown)
        return Status::Unknown;
    if (surelyNot == Answer::No)
        return Status::Sure;
    if (reachable == Answer::No)
        return Status::Impossible;
    return Status::Possible;
}

QVector<QVector<Status>> allStatuses(const QVector<int> &points, const QVector<Match> &remaining,
                                     const std::atomic<bool> *cancel) {
    QVector<QVector<Status>> all(points.size());
    for (int club = 0; club < points.size(); ++club)
        for (const Zone &z : zones()) {
            all[club].append(zoneStatus(points, remaining, club, z, 5'000'000, cancel));
            if (cancel && cancel->load())
                return {};
        }
    return all;
}

Status zoneStatusByEnumeration(const QVector<int> &points, const QVector<Match> &remaining, int club,
                               const Zone &zone) {
    bool always = true, ever = false;
    QVector<int> pts = points;
    std::function<void(int)> go = [&](int at) {
        if (at == remaining.size()) {
            int above = 0, level = 0;
            for (int c = 0; c < pts.size(); ++c)
                if (c != club) {
                    above += pts[c] > pts[club] ? 1 : 0;
                    level += pts[c] == pts[club] ? 1 : 0;
                }
            const int best = 1 + above, worst = 1 + above + level;
            always = always && best >= zone.first && worst <= zone.last;
            ever = ever || (best <= zone.last && worst >= zone.first);
            return;
        }
        const Match &m = remaining[at];
        for (const auto &[h, a] : {std::pair{3, 0}, std::pair{1, 1}, std::pair{0, 3}}) {
            pts[m.home] += h;
            pts[m.away] += a;
            go(at + 1);
            pts[m.home] -= h;
            pts[m.away] -= a;
        }
    };
    go(0);
    return always ? Status::Sure : ever ? Status::Possible : Status::Impossible;
}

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
        std::sort(idx.begin(), idx.begin() + kept);
        QString cell;
        for (int i = 0; i < kept; ++i)
            cell += signs[idx[i]].second;
        grid[byDoubt[rank]] = cell;
    }
    return grid;
}

} // namespace golazium::estimates
