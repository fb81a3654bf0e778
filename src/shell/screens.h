// The screens of the program as every layer may know them: their names, and the registration
// entry each one has in screens/registry.cpp (its maker, the console's menu entries that open it
// and what the console tells it first). Declared here, below every screen, so that the console
// reads the entries without including the screens.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <span>

namespace golazium {

class DesktopServices;
class Screen;
class SeasonStore;

// A screen's name. Constant-initialised, so that a table built before main() may name screens too.
class ScreenName {
public:
    constexpr explicit ScreenName(QStringView name) : m_name(name) {}
    operator QString() const { return m_name.toString(); }
    constexpr QStringView view() const { return m_name; }
    friend bool operator==(const QString &a, ScreenName b) { return a == b.m_name; }
    friend bool operator==(ScreenName a, ScreenName b) { return a.m_name == b.m_name; }

private:
    QStringView m_name;
};

namespace screens {

inline constexpr ScreenName kConsole{u"DEMARRE"};
inline constexpr ScreenName kRankings{u"GENERAL"};
inline constexpr ScreenName kArchivedTables{u"CLASSE"};
inline constexpr ScreenName kScoresGrid{u"TABSCORES"};
inline constexpr ScreenName kArchivedScores{u"SCORES"};
inline constexpr ScreenName kMatchDays{u"VOIR"};
inline constexpr ScreenName kCalendar{u"SAISON"};
inline constexpr ScreenName kClubInfos{u"INFOS"};
inline constexpr ScreenName kPlayers{u"JOUEURS"};
inline constexpr ScreenName kEurope{u"EUROPE"};
inline constexpr ScreenName kPostponedSelection{u"REPORTER"};
inline constexpr ScreenName kLateEntry{u"REPJOUR"};
inline constexpr ScreenName kCorrections{u"MODIFIER"};
inline constexpr ScreenName kPostponedCorrection{u"MODIFREP"};
inline constexpr ScreenName kChampionshipEstimate{u"ESTIMATION"};
inline constexpr ScreenName kPoolsEstimate{u"LOTOFOOT"};
inline constexpr ScreenName kScorers{u"BUTEURS"};
inline constexpr ScreenName kScorerCorrections{u"MODIFBUTEURS"};
inline constexpr ScreenName kSuccessRates{u"REUSSITES"};
inline constexpr ScreenName kIndices{u"INDICES"};
inline constexpr ScreenName kBalances{u"BILANS"};
inline constexpr ScreenName kRuns{u"SERIES"};
inline constexpr ScreenName kCurrentRuns{u"SERIESGEN"}; // from GENERAL, back to it
inline constexpr ScreenName kRecords{u"RECORDS"};
inline constexpr ScreenName kRankingsRecords{u"RECORDSGEN"}; // from GENERAL, back to it
inline constexpr ScreenName kFavouriteChoice{u"FAVORI"};
inline constexpr ScreenName kFavouriteStats{u"STATSFAVORI"};
inline constexpr ScreenName kRankingsChart{u"COURBEGEN"}; // from GENERAL, back to it
inline constexpr ScreenName kLastSeasons{u"DIXSAISONS"};
inline constexpr ScreenName kHonours{u"PALMARES"};
inline constexpr ScreenName kRankingsHonours{u"PALMARESGEN"}; // from GENERAL, back to it

// What the console does when one of its menu entries opens the screen.
enum class HandOver {
    Plain,       // the console hides and the screen opens
    Rankings,    // RETOUR gets 1 and the match day, SUITE whether one is in progress
    MatchDays,   // ENCOUR: the fixtures the view may show, once a match day is launched
    ScoresGrid,  // SUITE, and ENCOUR with the fixture last touched
    Squads,      // refused while the scorer entry is open
    Calendar,    // refused while a match day is entered; the console closes
    Corrections, // only between two match days (one under way is cancelled); the console closes
    Statistics,  // SUITE: a match day under way counts with its scores now
};

using Maker = std::unique_ptr<Screen> (*)(const SeasonStore &, DesktopServices &);

template <class T> std::unique_ptr<Screen> makeOf(const SeasonStore &store, DesktopServices &services) {
    return std::make_unique<T>(store, services);
}

// One screen's registration line.
struct Entry {
    ScreenName name;
    Maker make = nullptr;
    // The console's menu entries that open it (control names); none: another screen opens it.
    QStringList openedBy = {};
    HandOver handOver = HandOver::Plain;
    // Opened while the scorer list is shown, it brings the console back to that list.
    bool backToScorerList = true;
};

// Every screen, in the order of screens/registry.cpp (defined there, above every screen; built at
// its first use).
std::span<const Entry> all();
// The screen a console control opens, or null.
const Entry *openedBy(QStringView control);
// The screen of that name, or null.
const Entry *find(QStringView name);

} // namespace screens

} // namespace golazium
