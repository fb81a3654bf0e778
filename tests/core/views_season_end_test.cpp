// Every view on a season whose last match day is closed: the 34 match days played through the
// console, then the console started again on the finished season and each view opened from it.
#include "console/consolemodel.h"
#include "shared/crosstable.h"
#include "shared/crosstableids.h"
#include "shared/matchdayids.h"
#include "standings/standingsids.h"
#include "support/fakeservices.h"
#include "support/playedseason.h"
#include "views/archivedscores.h"
#include "views/archivedscoresids.h"
#include "views/archivedtables.h"
#include "views/archivedtablesids.h"
#include "views/matchdaybrowser.h"
#include "views/rankings.h"
#include "views/rankingsids.h"
#include "views/scoresgridids.h"
#include "views/scoresgridmodel.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::TempSeason;

// Plays the season once for the whole suite and gives each test its own copy of the resulting
// files, so a test may rewrite them without touching the next one. The console is started on that
// copy, as in a new run after the last day.
class SeasonOver : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Held by pointer because the season must exist before the first test object and outlast
        // the last one: the constructor below copies from it.
        finished = new TempSeason(TempSeason::shipped());
        test::playMatchDays(*finished, kMatchDays);
    }
    static void TearDownTestSuite() {
        delete finished;
        finished = nullptr;
    }

    SeasonOver() : season(TempSeason::shipped()) {
        // The finished season's files are laid over a shipped season, under the same names, before
        // anything reads them.
        for (const QString &name : finished->files())
            season.write(name, finished->bytes(name));
        // Built here and not in the initializer list, since the console has to start on the files
        // copied just above. Started earlier, it would have read the shipped season.
        console = std::make_unique<ConsoleModel>(season.store(), services);
        console->start();
        services.clear();
    }

    // The console's entry, the hand-over it writes, then the view on what it left.
    template <class View> std::unique_ptr<View> openFromConsole(const QString &entry) {
        console->click(entry, 0);
        const auto nav = console->takeNavigation();
        // EXPECT and not ASSERT: GoogleTest's ASSERT macros need a function returning void. A
        // missing navigation is recorded as a failure and the view is opened all the same.
        EXPECT_TRUE(nav) << entry.toStdString();
        auto view = std::make_unique<View>(season.store(), services);
        view->open();
        return view;
    }

    // Shared by the tests of the suite and read by them, not written; a test changes its own
    // season instead.
    static TempSeason *finished;
    TempSeason season;
    FakeServices services;
    // Declared last, so it is destroyed before the season and the services it was given.
    std::unique_ptr<ConsoleModel> console;
};

TempSeason *SeasonOver::finished = nullptr;

TEST_F(SeasonOver, TheFilesSayTheLastDayIsClosed) {
    // A closed last day leaves 34 in the standings file, 0 in SUITE and nine zeros in ENCOUR. The
    // standings number alone does not tell a closed day 34 from one still waiting, as the last
    // test of this suite shows.
    const Season s = season.season();
    EXPECT_TRUE(console->context().state.seasonOver);
    EXPECT_EQ(s.readStandingsDay(), kMatchDays);
    EXPECT_EQ(s.readNumber(u"SUITE"_s), 0);
    EXPECT_EQ(s.readNumbers(u"ENCOUR"_s, kFixtures), QVector<int>(kFixtures, 0));
}

TEST_F(SeasonOver, TheScoresGridShowsTheLastDayAndCountsIt) {
    auto grid = openFromConsole<ScoresGridModel>(u"Tableau"_s);
    EXPECT_EQ(grid->controls()(ids::scoresgrid::JOUR).caption, u"34 Journées"_s);
    const QStringList clubs = season.season().readClubFile(u"EQUIPES"_s, kClubs);
    const MatchDay last = season.season().readMatchDay(kMatchDays, false);
    for (const Fixture &f : last.fixtures) {
        const auto goals = test::sampleScore(kMatchDays, f.number);
        // indexOf counts from 0 and the grid from 1, hence the + 1 on both. The home club gives
        // the row and the away club the column.
        const int cell =
            crosstable::cellIndex(int(clubs.indexOf(f.homeClub)) + 1, int(clubs.indexOf(f.awayClub)) + 1);
        EXPECT_EQ(grid->controls()(ids::crosstable::SCORE, cell).caption,
                  QString::number(goals[0]) + u" - "_s + QString::number(goals[1]))
            << f.homeClub.toStdString() << " - " << f.awayClub.toStdString();
    }
    // The expected total comes from the sample scores themselves, over 34 days of 9 fixtures, and
    // not from the files the grid reads.
    int total = 0, shown = 0;
    for (int d = 1; d <= kMatchDays; ++d)
        for (int k = 1; k <= kFixtures; ++k)
            total += test::sampleScore(d, k)[0] + test::sampleScore(d, k)[1];
    for (int r = 1; r <= kClubs; ++r)
        for (int x = 1; x <= kClubs; ++x)
            shown += grid->controls()(ids::crosstable::SCORE, crosstable::cellIndex(r, x))
                         .caption.contains(u" - "_s);
    // 18 x 17 = 306 cells off the diagonal, the same number as 34 days x 9 fixtures, so each
    // pairing must have found its own cell.
    EXPECT_EQ(shown, kClubs * (kClubs - 1)) << "every match of the season, none left as \"/\"";
    EXPECT_EQ(grid->goalTotal(), total);
    EXPECT_TRUE(services.messages.isEmpty());
}

TEST_F(SeasonOver, TheBrowserShowsTheLastDaysResultsBesideItsTable) {
    auto browser = openFromConsole<MatchDayBrowserModel>(u"Calendrier"_s);
    const ControlTable &c = browser->controls();
    EXPECT_EQ(browser->currentDay(), kMatchDays);
    EXPECT_EQ(c(ids::matchday::NUMJOUR).caption, u"34"_s);
    int goals = 0;
    for (int k = 1; k <= kFixtures; ++k) {
        SCOPED_TRACE(k);
        const auto score = test::sampleScore(kMatchDays, k);
        goals += score[0] + score[1];
        EXPECT_FALSE(c(ids::matchday::PASJOUER, k).visible);
        EXPECT_TRUE(c(ids::matchday::BUT, 2 * k).visible);
        EXPECT_EQ(c(ids::matchday::BUT, 2 * k - 1).caption, QString::number(score[0]));
        EXPECT_EQ(c(ids::matchday::BUT, 2 * k).caption, QString::number(score[1]));
        // The star marks an away win: 0 - 1 shows it, while 1 - 0 and a draw leave it hidden.
        EXPECT_EQ(c(ids::matchday::ETOILE, k).visible, score[1] > score[0]);
    }
    EXPECT_EQ(c(ids::scoresgrid::BUTS).caption, QString::number(goals));
    const QVector<StandingsRow> table = *season.season().readMatchDay(kMatchDays).table;
    // Rows count from 0 and controls from 1. No sort is made here, so the check needs the leader
    // to stand first in the stored table.
    EXPECT_EQ(c(ids::standings::CLUBS, 1).caption, table[0].club);
    EXPECT_EQ(c(ids::standings::JOUES, 1).caption, u"34"_s);
    EXPECT_TRUE(services.messages.isEmpty());
}

TEST_F(SeasonOver, TheRankingsAndTheArchivesOpenOnTheFinishedSeason) {
    auto rankings = openFromConsole<RankingsModel>(u"class"_s);
    EXPECT_EQ(rankings->lastAvailableDay(), kMatchDays);
    EXPECT_EQ(rankings->selectedDay(), kMatchDays);
    EXPECT_EQ(rankings->controls()(ids::standings::JOUES, 18).caption, u"34"_s);
    // Home and away together make the whole season of the club on each row.
    for (int r = 1; r <= kClubs; ++r)
        EXPECT_EQ(rankings->controls()(ids::rankings::JOUESDOM, r).caption.toInt() +
                      rankings->controls()(ids::rankings::JOUESEXT, r).caption.toInt(),
                  34)
            << r;

    // The two archive views are built straight on the store, without a console entry and so
    // without a hand-over.
    ArchivedTablesModel tables(season.store(), services);
    tables.open();
    EXPECT_EQ(tables.controls()(ids::archivedtables::CLA).caption, u"SAISON 1996 / 1997"_s);
    ArchivedScoresModel scores(season.store(), services);
    scores.open();
    EXPECT_EQ(scores.controls()(ids::archivedscores::SCO).caption, u"SAISON 1996 / 1997"_s);
    EXPECT_TRUE(services.messages.isEmpty());
}

// The files of a console running on day 34 before its launch: CLASSE holds 34 there too (the
// console saves the table under the day it opens on), but the table counts 33 days.
TEST_F(SeasonOver, TheLastDayWaitingForItsLaunchIsNotShownAsPlayed) {
    const Season s = season.season();
    // Taken before the writes below, as this table goes both under day 34 and into the standings
    // file.
    const QVector<StandingsRow> after33 = *s.readMatchDay(kMatchDays - 1).table;
    MatchDay last = s.readMatchDay(kMatchDays);
    // Back to a day not played: no goals and an ordinary status, while the clubs stay so that the
    // pairings can still be looked up.
    for (Fixture &f : last.fixtures) {
        f.homeGoals = f.awayGoals = 0;
        f.status = FixtureStatus::Ordinary;
    }
    last.table = after33;
    s.writeMatchDay(last);
    // The two halves disagree on purpose: the number says 34, the rows count 33 days. The grid has
    // to go by the rows to answer 33 below.
    s.writeStandings(StoredTable{kMatchDays, after33});
    s.writeInProgress(0);
    s.writeShownFixtures({});

    ScoresGridModel grid(season.store(), services);
    grid.open();
    EXPECT_EQ(grid.controls()(ids::scoresgrid::JOUR).caption, u"33 Journées"_s);
    const QStringList clubs = s.readClubFile(u"EQUIPES"_s, kClubs);
    for (const Fixture &f : last.fixtures) {
        const int cell =
            crosstable::cellIndex(int(clubs.indexOf(f.homeClub)) + 1, int(clubs.indexOf(f.awayClub)) + 1);
        EXPECT_EQ(grid.controls()(ids::crosstable::SCORE, cell).caption, u"/"_s) << f.homeClub.toStdString();
    }
    MatchDayBrowserModel browser(season.store(), services);
    browser.open();
    // The browser still opens on day 34, the day under way for it, although the grid counts 33
    // days played.
    EXPECT_EQ(browser.currentDay(), kMatchDays);
    for (int k = 1; k <= kFixtures; ++k)
        EXPECT_TRUE(browser.controls()(ids::matchday::PASJOUER, k).visible) << k;
    EXPECT_TRUE(services.messages.isEmpty());
}

} // namespace
} // namespace golazium
