// A whole season as its data directory holds it: built in memory, written in one piece.
#pragma once

#include "seasontool/matchtimes.h"
#include "store/scorerfile.h"
#include "store/seasonyears.h"
#include "store/types.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <array>

namespace golazium {
class FileSystem;
}

namespace golazium::seasontool {

// What the tool refuses, in one French line.
struct ToolError {
    QString message;
};
[[noreturn]] void fail(const QString &message);

// The whole file; refuses in French with the file and the system's reason. what names the file
// in the message ("le fichier des clubs").
QByteArray readWholeFile(const QString &path, const QString &what);

// Every file that differs from one season to the next; the rest start in their initial form.
struct SeasonContent {
    QString edition;                       // VERSION
    QString label;                         // SAISON
    QStringList clubs;                     // EQUIPES, directory order
    std::array<MatchDay, kMatchDays> days; // JOUR1..JOUR34
    MatchDay initial;                      // JOURINIT: match day 1 as first entered
    StoredTable standings;                 // CLASSE
    PostponedList postponed;               // REPORT
    StoredTable postponedTable;            // CLASREP, one-line form when empty
    MatchTimes times;                      // HORAIRES, not written when empty
    QStringList squads;                    // JOUEURS when the import gives players; else all "?"
    QVector<ScorerRecord> scorers;         // BUTEURS, not written when empty
};

// "22 AOUT 2026", and back, read by position as the calendar screen reads it (an invalid date
// when it finds no month name where the day puts it, or no such day).
QString dateLabel(const QDate &date);
QDate parseDateLabel(const QString &label);

// The calendar screen's day grid: 1 July of the start year to 31 May of the end year, June left out.
bool inDayGrid(const QDate &date, const SeasonYears &years);
// Days of the grid no match day may be moved to (1-15 July, 24 December-9 January).
bool lockedDay(const QDate &date, const SeasonYears &years);

// Match day at its start: goals and statuses 0, a table block of the 18 clubs at zero in place order.
MatchDay unplayedDay(int number, const QDate &date, const QVector<QPair<QString, QString>> &fixtures);
// CLASSE of a season not started: 0, then the clubs of match day 1 in place order at zero.
StoredTable openingTable(const MatchDay &first);

// Checks a label such as "2026-27" (or "SAISON 2026-27") and gives the stored form "SAISON 2026-27".
QString seasonLabel(const QString &given);
// "GOLAZIUM 27" for the season ending in 2027.
QString defaultEdition(const SeasonYears &years);

// Creates target (missing or empty) holding the season: every file is written into a temporary
// folder beside it, which is renamed to target at the end. soundsFrom holds the wave files.
void createSeasonDirectory(const QString &target, const SeasonContent &content, const QString &soundsFrom);

// The season's record files as written by createSeasonDirectory, by file name.
QHash<QString, QByteArray> seasonFiles(const SeasonContent &content);

// What an existing data directory holds that the tool works with.
struct ExistingSeason {
    QString dir;
    QString edition;
    QString label;
    SeasonYears years;
    QStringList clubs;
    std::array<MatchDay, kMatchDays> days;
    StoredTable standings;
    int advancedDay = 0;           // AVANCE line 1
    MatchTimes times;              // HORAIRES, empty without the file
    QVector<ScorerRecord> scorers; // BUTEURS, empty without the file
    QStringList squads;            // JOUEURS, 30 a club in the order of EQUIPES
    // A match day that results, marks or the progress files have reached.
    bool played(int number) const;
};
// Refuses, naming the file, a folder that holds no season or a damaged one.
ExistingSeason readSeason(const QString &dir);

// Replaces some files of a season as one change of the store, in the folder itself.
void replaceSeasonFiles(const QString &dir, const QHash<QString, QByteArray> &files,
                        FileSystem *fs = nullptr);

// Removes the staged copies of the season folder that imports cut short left beside it; gives
// how many. Under the season's lock only.
int removeStagingLeftovers(const QString &dir);

// Refuses while a copy of the program has the season open.
class SeasonLock {
public:
    explicit SeasonLock(const QString &dir);
    ~SeasonLock();
    SeasonLock(const SeasonLock &) = delete;
    SeasonLock &operator=(const SeasonLock &) = delete;

private:
    struct Impl;
    Impl *m_impl;
};

} // namespace golazium::seasontool
