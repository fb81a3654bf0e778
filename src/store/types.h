// Plain records of the season store, as they stand in the data directory's files.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <optional>

namespace golazium {

inline constexpr int kClubs = 18;
inline constexpr int kFixtures = 9;
inline constexpr int kMatchDays = 34;
inline constexpr int kArchiveClubs = 20;
inline constexpr int kPostponedCapacity = 20;
inline constexpr int kPlayersPerClub = 30;

// One club's line of a league table. Figures are whole numbers; the writers decide their form.
struct StandingsRow {
    QString club;
    int points = 0;
    int played = 0;
    int won = 0;
    int drawn = 0;
    int lost = 0;
    int goalsFor = 0;
    int goalsAgainst = 0;
    int difference = 0;

    friend bool operator==(const StandingsRow &, const StandingsRow &) = default;
};

using ArchivedRow = StandingsRow;

struct Fixture {
    int number = 0; // 1..9
    QString homeClub;
    QString awayClub;
    int homeGoals = 0;
    int awayGoals = 0;
    int status = 0; // first decimal digit gives the kind

    // 0 ordinary, 1 postponed, 2/3 postponed match entered later, 4 played in advance.
    int kind() const;
    friend bool operator==(const Fixture &, const Fixture &) = default;
};

struct MatchDay {
    int number = 0; // 0 stands for the initial state (JOURINIT)
    QString dateLabel;
    std::array<Fixture, kFixtures> fixtures;
    std::optional<QVector<StandingsRow>> table; // ranking order, absent when the file has none

    // Club place p (1..18): home club of fixture (p+1)/2 when odd, away club of p/2 when even.
    QString clubAt(int place) const;
    int goalsAt(int place) const;
    friend bool operator==(const MatchDay &, const MatchDay &) = default;
};

// CLASSE and CLASREP.
struct StoredTable {
    int matchDay = 0;
    QVector<StandingsRow> rows; // empty for the short form (single line)
    friend bool operator==(const StoredTable &, const StoredTable &) = default;
};

struct PostponedEntry {
    int matchDay = 0;
    int kind = 0; // 0, 1 or 2
    QString homeClub;
    int homeGoals = 0;
    QString awayClub;
    int awayGoals = 0;
    friend bool operator==(const PostponedEntry &, const PostponedEntry &) = default;
};

struct PostponedList {
    QVector<PostponedEntry> entries;
    // " LISTE VIDE ", "LISTE EN ATTENTE" or "LISTE PLEINE".
    QString stateText() const;
    friend bool operator==(const PostponedList &, const PostponedList &) = default;
};

struct AdvancedMarks {
    int matchDay = 0; // 0: none recorded, no fixture lines
    std::array<int, kFixtures> flags{};
    friend bool operator==(const AdvancedMarks &, const AdvancedMarks &) = default;
};

struct SelectedMatch {
    int matchDay = 0;
    QString homeClub;
    int homeGoals = 0;
    QString awayClub;
    int awayGoals = 0;
    friend bool operator==(const SelectedMatch &, const SelectedMatch &) = default;
};

struct PostponedSelection {
    QVector<SelectedMatch> matches;
    friend bool operator==(const PostponedSelection &, const PostponedSelection &) = default;
};

// MODIFREP: every line is written as text.
struct CorrectionHandover {
    QString matchDay;
    QString homeClub;
    int homeGoals = 0;
    QString awayClub;
    int awayGoals = 0;
    friend bool operator==(const CorrectionHandover &, const CorrectionHandover &) = default;
};

// CLA archives: final table of a past season.
struct ArchivedTable {
    int matchDayCount = 0;
    QVector<ArchivedRow> rows; // 20
    friend bool operator==(const ArchivedTable &, const ArchivedTable &) = default;
};

// SCO archives: 20 names, 400 cell texts (row-major, home clubs in rows).
struct ScoreArchive {
    QStringList clubs;
    QStringList cells;
    friend bool operator==(const ScoreArchive &, const ScoreArchive &) = default;
};

struct IntertotoEntry {
    QString club;
    int state = 0; // 0 undecided, 1 qualified, 2 eliminated
    friend bool operator==(const IntertotoEntry &, const IntertotoEntry &) = default;
};

} // namespace golazium
