// The scorers of the season kept in BUTEURS: what the entries add and take back, and the ranking
// built from the records and the match-day files.
#pragma once

#include "store/layouts.h"
#include "store/scorerfile.h"
#include "store/season.h"

#include <QString>
#include <QVector>

#include <array>

namespace golazium {

class SeasonChange;

namespace scorers {

// The text shown for a goal whose scorer is not known.
inline const QString kUnknown = QStringLiteral("inconnu");

// The record added at the end of BUTEURS, as one change of its own.
WriteResult addRecord(const Season &season, const ScorerRecord &record);
// Index of the last record of that fixture and side, -1 when there is none.
qsizetype lastOf(const QVector<ScorerRecord> &records, int day, int fixture, int side);
// A goal taken back: the file without the last record of that fixture and side goes into the
// change. False, with nothing staged, when there is no such record (or no file).
bool stageTakeBack(SeasonChange &change, const SeasonStore &store, int day, int fixture, int side);

struct ScorerLine {
    int rank = 0;
    QString player;
    QString club;
    int goals = 0;
    int penalties = 0;
    int headers = 0;
    int others = 0;
    QVector<int> days; // the match days he scored on, each once, in order
};

struct OwnGoalLine {
    QString forClub; // the club the goal counted for
    QString player;
    QString playerClub;
    int day = 0;
};

struct ClubTotals {
    QString club;
    int goals = 0;                            // every goal of the club that stands
    std::array<int, kGoalKinds + 1> byKind{}; // [0]: kind not known
    int ownGoalsFor = 0;                      // own goals of the other side among them
    int unknown = 0;                          // scorer not known among them
};

struct Ranking {
    QVector<ScorerLine> scorers;
    QVector<OwnGoalLine> ownGoals;
    QVector<ClubTotals> clubs; // in the order of EQUIPES
};

struct RankingFilter {
    QString club;             // empty: every club
    int upToDay = kMatchDays; // the match days 1 to this one
};

// The goals that stand: of the records of a fixture and side, only as many as the match-day
// file counts (the first ones), so that a record outliving its goal never counts.
// days holds match days 1 to 34 (index 0 for day 1); clubs the 18 names of EQUIPES, squads the
// 540 names of JOUEURS.
Ranking buildRanking(const QVector<ScorerRecord> &records, const QVector<MatchDay> &days,
                     const QStringList &clubs, const QStringList &squads, const RankingFilter &filter);

// The goal kinds 1..10 as the scorer entry names them.
const QStringList &kindCaptions();

// The records that stand for the goals of one side of a fixture (indexes into records, in file
// order): the first `goals` of them, fewer when some goals have no record.
QVector<qsizetype> goalRecords(const QVector<ScorerRecord> &records, int day, int fixture, int side,
                               int goals);
// Goal `goal` (1-based) of record.side gets the record's scorer and kind; goals before it that have
// no record get one "inconnu" (of sideClub, the scoring side's club) first, so that the file keeps
// one record per goal in order.
void setGoalScorer(QVector<ScorerRecord> &records, const ScorerRecord &record, int goal,
                   const QString &sideClub);

// A postponed match's result entered later (fixture as its match-day file held it): records left
// from before it was postponed stand for no goal and go, and each goal of the result comes with a
// record "inconnu". A match that was not postponed follows its new score as a correction does.
void followLateResult(QVector<ScorerRecord> &records, int day, const Fixture &held, int newHome, int newAway);

// A player's goals this season by kind (index 0: kind not known), own goals left out.
std::array<int, kGoalKinds + 1> playerGoals(const QVector<ScorerRecord> &records, const QString &club,
                                            int slot);

} // namespace scorers
} // namespace golazium
