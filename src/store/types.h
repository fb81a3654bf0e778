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

// What a fixture is: the first decimal digit of its stored status. A digit with no name here is
// kept as it was read.
enum class FixtureKind : int {
    Ordinary = 0,
    Postponed = 1,
    EnteredAfterLaterDay = 2, // a postponed match entered once a later match day was closed
    EnteredAfterOwnDay = 3,   // a postponed match entered while its own day was the last closed
    Advanced = 4,
};

// A fixture's status as its match-day file holds it. The named values are the whole codes of
// their kinds; the code 2ddhh of a late entry (latestatus.h) has no name, and any other number read
// is kept as it stands.
enum class FixtureStatus : int {
    Ordinary = 0,
    Postponed = 1,
    EnteredAfterOwnDay = 3,
    Advanced = 4,
};

FixtureKind kindOf(FixtureStatus status);

// A postponed entry's kind in REPORT, which tells whether its score or "/" is shown.
enum class PostponementKind : int {
    DuringPlay = 0,            // stopped while its match day was under way: its score stays
    BeforeLaunch = 1,          // marked before its match day was launched
    DuringPlayAfterUnmark = 2, // under way, after an earlier mark on the fixture was removed
};

// A club's line in TOTO.
enum class IntertotoState : int {
    Undecided = 0,
    Qualified = 1,
    Eliminated = 2,
};

// The stored number of each code and back: the one codec of each, for the file layouts. Every
// number reads back as itself, named or not.
namespace stored {
constexpr int number(FixtureStatus status) {
    return static_cast<int>(status);
}
constexpr int number(PostponementKind kind) {
    return static_cast<int>(kind);
}
constexpr int number(IntertotoState state) {
    return static_cast<int>(state);
}
constexpr FixtureStatus fixtureStatus(int number) {
    return static_cast<FixtureStatus>(number);
}
constexpr PostponementKind postponementKind(int number) {
    return static_cast<PostponementKind>(number);
}
constexpr IntertotoState intertotoState(int number) {
    return static_cast<IntertotoState>(number);
}
} // namespace stored

struct Fixture {
    int number = 0; // 1..9
    QString homeClub;
    QString awayClub;
    int homeGoals = 0;
    int awayGoals = 0;
    FixtureStatus status = FixtureStatus::Ordinary;

    FixtureKind kind() const { return kindOf(status); }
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
    PostponementKind kind = PostponementKind::DuringPlay;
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
    IntertotoState state = IntertotoState::Undecided;
    friend bool operator==(const IntertotoEntry &, const IntertotoEntry &) = default;
};

} // namespace golazium
