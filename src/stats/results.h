// The season's played matches as the statistics screens count them, and the figures they show:
// pure functions over a list of results, so that each figure is checked on a handful of matches.
#pragma once

#include "store/season.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

namespace golazium::stats {

struct Match {
    int day = 0;
    QString home;
    QString away;
    int homeGoals = 0;
    int awayGoals = 0;
};

struct Results {
    QStringList clubs;        // the eighteen clubs, in the directory's order
    QVector<Match> matches;   // match-day order, fixture order within a day
    int lastDay = 0;          // the last match day counted (0: none yet)
    QVector<int> damagedDays; // days whose file could not be read whole: their figures are "?"
};

// Every match counted up to the last closed match day; while a match day is under way its matches
// count with the scores they have now. A postponed match counts nowhere.
Results readResults(const Season &season);

// The table of the matches of days from..to, sorted by the standings engine.
QVector<StandingsRow> tableOf(const Results &results, int fromDay, int toDay);

enum Venue { Home, Away, Total };

struct Rates {
    int played = 0;
    int won = 0;
    int drawn = 0;
    int lost = 0;
    int scored = 0;      // matches with at least one goal for
    int cleanSheets = 0; // matches without a goal against
    int points = 0;
};

struct ClubRates {
    QString club;
    std::array<Rates, 3> venue; // Home, Away, Total
};

QVector<ClubRates> ratesOf(const Results &results);
// Percentage rounded to the nearest whole number; 0 of 0 is 0.
int percent(int part, int whole);

struct ClubIndex {
    QString club;
    int played = 0;
    int points = 0;
    int goalsFor = 0;
    int goalsAgainst = 0;
    QString form; // the last five results, oldest first: G won, N drawn, P lost
};

QVector<ClubIndex> indicesOf(const Results &results);

// The kinds of run, in the order the screens show them.
enum RunKind { Wins, Unbeaten, WithoutWin, Defeats, Scoring, CleanSheets, kRunKinds };

struct Run {
    int length = 0;
    int fromDay = 0;
    int toDay = 0;
    friend bool operator==(const Run &, const Run &) = default;
};

struct ClubRuns {
    QString club;
    std::array<Run, kRunKinds> current; // the run still going after the last match
    std::array<Run, kRunKinds> longest; // the first of the longest runs of the season
};

QVector<ClubRuns> runsOf(const Results &results);
bool continues(RunKind kind, int own, int other);

struct MatchRecord {
    Match match;
    bool found = false;
};

struct Records {
    MatchRecord biggestWin; // widest margin; the more goals, then the earlier, on a tie
    MatchRecord mostGoals;  // most goals in one match; the earlier on a tie
    int busiestDay = 0;     // match day with the most goals; the earlier on a tie
    int busiestDayGoals = 0;
    int totalGoals = 0;
};

Records recordsOf(const Results &results);

// The club's place in the table after each match day 1..lastDay (0 for a club not in the season).
QVector<int> placesOf(const Results &results, const QString &club);

} // namespace golazium::stats
