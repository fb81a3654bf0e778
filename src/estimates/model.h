// What can still happen in a season: club strengths fitted on the results so far, seasons played
// out many times, the exact status of each club in each zone, and the pools figures.
#pragma once

#include "store/types.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>

namespace golazium::estimates {

// Clubs by index 0..n-1, in the order of the season's data.
struct Match {
    int home = 0;
    int away = 0;
    int matchDay = 0;
};

struct Result {
    int home = 0;
    int away = 0;
    int homeGoals = 0;
    int awayGoals = 0;
};

// Where each club starts before any result: log-scale offsets from the league average.
struct Prior {
    QVector<double> attack;  // empty: every club at the average
    QVector<double> defence; // positive concedes more than the average
};

// Goals of each side ~ Poisson, log mean = base (+ home) + attack of the scorer + defence of the other.
struct Strengths {
    double base = 0;
    double home = 0;
    QVector<double> attack;
    QVector<double> defence;

    double homeMean(int home, int away) const;
    double awayMean(int home, int away) const;
};

// The prior's spread and the league's starting point; kept with the fit so the page that
// explains them and the code say the same.
struct FitSettings {
    double clubSpread = 0.2; // sd of a club's attack or defence around its prior
    double baseMean = 0.14;  // log goals of an average away side: 1.15 a match
    double baseSpread = 0.5;
    double homeMean = 0.23; // log home advantage: 1.45 goals a match at home
    double homeSpread = 0.1;
    double archiveWeight = 0.5; // how much of last season's offset a club keeps
};

Strengths fit(int clubs, const QVector<Result> &results, const Prior &prior,
              const FitSettings &settings = {});

// From last season's final table (20 clubs): the clubs found in it keep part of their goals per
// match against that season's average; the others start at the average.
Prior priorFromArchive(const QStringList &clubs, const QVector<StandingsRow> &archive,
                       const FitSettings &settings = {});

// The chances of one match.
struct MatchOdds {
    double home = 0; // 1
    double draw = 0; // N
    double away = 0; // 2
    int likeliestHome = 0;
    int likeliestAway = 0;
};
MatchOdds matchOdds(double homeMean, double awayMean);

// Ranked probability score of 1/N/2 chances against what happened (0 best, 1 worst).
double rankedProbabilityScore(double home, double draw, double away, int homeGoals, int awayGoals);

// One season's standing and what is left to play.
struct SeasonState {
    QStringList clubs;           // index order
    QVector<StandingsRow> table; // by index, from the results so far
    QVector<Match> remaining;    // postponed matches waiting too
    QVector<int> tableOrder;     // indexes in the current table order (the sort starts from it)
};

// The table of the results, by club index.
QVector<StandingsRow> tableOf(const QStringList &clubs, const QVector<Result> &results);
// Indexes in league order, by the standings engine.
QVector<int> leagueOrder(const QVector<StandingsRow> &table);

// One side's goals drawn by inversion of its cumulative Poisson table (the mean stays all run).
inline constexpr int kMaxGoals = 12;
using GoalTable = std::array<double, kMaxGoals + 1>;
GoalTable goalTable(double mean);
inline int drawGoals(const GoalTable &table, double uniform) {
    int k = 0;
    while (uniform >= table[k])
        ++k;
    return k;
}
// A uniform in [0, 1) from 53 bits of one draw.
inline double uniformOf(std::uint64_t bits) {
    return double(bits >> 11) * 0x1.0p-53;
}

struct Simulation {
    int seasons = 0;
    QVector<std::array<std::int64_t, kClubs>> places; // [club][place - 1]: seasons ending there
    QVector<double> expectedPoints;

    double placeChance(int club, int place) const;
    double zoneChance(int club, int first, int last) const;
};

// Plays the remaining matches seasons times with the strengths, each finished table sorted by the
// standings engine. progress (0..seasons) and cancel are shared with the thread that asked;
// nothing when cancelled.
std::optional<Simulation> simulate(const SeasonState &state, const Strengths &strengths, int seasons,
                                   std::uint64_t seed, std::atomic<int> *progress = nullptr,
                                   const std::atomic<bool> *cancel = nullptr);

// The zones the season's table colours.
struct Zone {
    QString name;
    int first = 1;
    int last = 1;
};
const QVector<Zone> &zones();

// Whatever the remaining results are, points only: ties against the club for Sure, for it when
// telling Impossible. Each answer is an integer program on GLPK; Failed only when GLPK itself
// gave no answer (or the question was cancelled).
enum class Status { Sure, Possible, Impossible, Failed };
QString statusText(Status s);

Status zoneStatus(const QVector<int> &points, const QVector<Match> &remaining, int club, const Zone &zone,
                  const std::atomic<bool> *cancel = nullptr);

// Every club in every zone of zones(), by club index; empty when cancelled.
QVector<QVector<Status>> allStatuses(const QVector<int> &points, const QVector<Match> &remaining,
                                     const std::atomic<bool> *cancel = nullptr);

// The same by going through every combination of results: for checks on a few matches.
Status zoneStatusByEnumeration(const QVector<int> &points, const QVector<Match> &remaining, int club,
                               const Zone &zone);

// A pools grid: the most uncertain matches get the triples, then the doubles.
QStringList poolsGrid(const QVector<MatchOdds> &odds, int doubles, int triples);

} // namespace golazium::estimates
