// The scores grid, the archived score grids and the match-day browser, driven through their
// models over a season with closed match days, a postponed match, matches entered later, a match
// played in advance and a match day under way.
#include "shared/crosstable.h"
#include "shared/crosstableids.h"
#include "shared/matchdayids.h"
#include "standings/standingsids.h"
#include "store/layouts.h"
#include "support/fakeservices.h"
#include "support/seasonfixture.h"
#include "support/viewsseason.h"
#include "views/archivedscores.h"
#include "views/archivedscoresids.h"
#include "views/matchdaybrowser.h"
#include "views/scoresgridids.h"
#include "views/scoresgridmodel.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::TempSeason;

// Club indexes in the order of EQUIPES.
enum Club {
    // Counted from 1 like rows, columns and control indexes, so a name can be passed straight to
    // cell() or c(). The values rest on the order of the lines in EQUIPES: LENS is 8 and MONACO
    // 12, and a club moved in that file has to move here too.
    AUXERRE = 1,
    BASTIA,
    BORDEAUX,
    CANNES,
    CHATEAUROUX,
    GUINGAMP,
    LE_HAVRE,
    LENS,
    LYON,
    MARSEILLE,
    METZ,
    MONACO,
    MONTPELLIER,
    NANTES,
    PARIS,
    RENNES,
    STRASBOURG,
    TOULOUSE
};

// Marks a match played in advance, in the grid and in the browser alike.
constexpr Rgb kBlue = 0x0000FF;
// The browser's colour for a match entered on a later day; the grid writes the same match in red.
constexpr Rgb kDarkOrange = 0xC04000;
// The title the scores grid takes while minimised, compared space for space.
const QString kScoresMinimised = u"     S     C     O     R     E     S     "_s;

// Common ground of the three views' tests. The constructor plays the season but opens no view, so
// a test can first damage or rewrite files and then call open() to see what the model makes of
// them.
template <class Model> class ViewTest : public ::testing::Test {
protected:
    ViewTest() : season(TempSeason::shipped()) { test::playViewsSeason(season); }

    // Builds a new model on the same store. What the store remembers, such as the damaged files
    // already told, carries over from one open() to the next; openInNewRun() is the way to forget
    // it.
    Model &open() {
        model = std::make_unique<Model>(season.store(), services);
        model->open();
        return *model;
    }
    // The same files in a new run of the program: what an earlier run told is told again.
    Model &openInNewRun() {
        // The old model goes first, since it may have been given the very store that the next line
        // destroys.
        model.reset();
        run = std::make_unique<SeasonStore>(season.path());
        model = std::make_unique<Model>(*run, services);
        model->open();
        return *model;
    }
    // Needs an open model. The reference belongs to that model's controls, so it must not be kept
    // across another open().
    Control &c(ControlId name, int index = 0) { return model->controls()(name, index); }
    // The row is the home club and the column the away club, so cell(MONACO, LENS) and cell(LENS,
    // MONACO) are two different matches.
    QString cell(int row, int column) {
        return c(ids::crosstable::SCORE, crosstable::cellIndex(row, column)).caption;
    }
    Control &cellControl(int row, int column) {
        return c(ids::crosstable::SCORE, crosstable::cellIndex(row, column));
    }
    void click(ControlId name, int index = 0) { model->click(name.toString(), index); }
    void write(const QString &name, const QByteArray &bytes) { season.write(name, bytes); }
    // A file cut after its first lines.
    void cut(const QString &name, int lines) {
        // Splitting takes the line ends away and joining puts them back between lines only, hence
        // the last one added by hand. Cutting EQUIPES to 17 lines leaves 17 whole lines and loses
        // the 18th club, TOULOUSE.
        const QList<QByteArray> all = season.bytes(name).split('\n');
        write(name, all.mid(0, lines).join('\n') + '\n');
    }

    TempSeason season;
    FakeServices services;
    // Declared before model so that it is destroyed after it: a model opened by openInNewRun()
    // works on this store.
    std::unique_ptr<SeasonStore> run;
    std::unique_ptr<Model> model;
};

// ---------------------------------------------------------------- TABSCORES

using ScoresGrid = ViewTest<ScoresGridModel>;

TEST_F(ScoresGrid, ShowsEveryMatchOfTheClosedDaysAndTheShownOnesOfTheCurrentDay) {
    open();
    struct Case {
        int home, away;
        QString text;
        Rgb fore;
    };
    // The text and the colour are checked apart, because the colour carries the status: black for
    // ordinary, red for postponed or entered on a later day, white for entered on its own day,
    // blue for played in advance.
    const Case cases[] = {
        {MONACO, LENS, u"2 - 1"_s, colour::Black},             // day 1, ordinary
        {NANTES, BORDEAUX, u"1 - 3"_s, colour::Black},         // day 1, away win
        {MARSEILLE, MONTPELLIER, u"REMIS"_s, colour::Red},     // day 1, postponed
        {TOULOUSE, NANTES, u"1 - 2"_s, colour::Red},           // day 2, entered on a later day
        {MONTPELLIER, CHATEAUROUX, u"0 - 1"_s, colour::White}, // day 2, entered on its own day
        {MARSEILLE, CANNES, u"1 - 1"_s, colour::Black},        // day 3
        {LYON, MARSEILLE, u"1 - 1"_s, colour::Black},          // day 4, shown
        {GUINGAMP, LE_HAVRE, u"2 - 0"_s, kBlue},               // day 4, played in advance
        {BORDEAUX, MONACO, u"/"_s, colour::Black},             // day 4, not shown yet
        {METZ, LENS, u"/"_s, colour::Black},                   // day 4, not shown yet
        {LENS, MONACO, u"/"_s, colour::Black},                 // the return match, to come
        {MONACO, MONACO, u"X"_s, colour::Orange},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.text.toStdString() + " " + std::to_string(k.home) + "/" + std::to_string(k.away));
        EXPECT_EQ(cell(k.home, k.away), k.text);
        EXPECT_EQ(cellControl(k.home, k.away).fore, k.fore);
    }
    int scores = 0, postponed = 0;
    for (int r = 1; r <= kClubs; ++r)
        for (int x = 1; x <= kClubs; ++x) {
            // contains() gives 0 or 1, so this counts the cells that hold a score; REMIS, X and
            // the slash have no dash between spaces.
            scores += cell(r, x).contains(u" - "_s);
            postponed += cell(r, x) == ids::matchday::REMIS;
            // The stripes follow the column, not the row: odd columns are orange, even ones
            // salmon, and the diagonal is grey whatever its column.
            EXPECT_EQ(cellControl(r, x).back, r == x  ? colour::Grey
                                              : x % 2 ? colour::Orange
                                                      : colour::Salmon);
        }
    // Three closed days of nine make 27, less the postponed match 26. Day 4 adds two: the fixture
    // shown and the one played in advance.
    EXPECT_EQ(scores, 26 + 2);
    EXPECT_EQ(postponed, 1);
    EXPECT_EQ(c(ids::crosstable::club, MONACO).caption, u"MONACO"_s);
    EXPECT_EQ(c(ids::matchday::EQUIPE, TOULOUSE).caption, u"TOULOUSE"_s);
    // Built from the same row and column as the cell: home club, away club, then the caption.
    EXPECT_EQ(model->accessibleName(u"SCORE"_s, crosstable::cellIndex(MONACO, LENS)),
              u"MONACO - LENS : 2 - 1"_s);
    // EQUIPE 2 takes the salmon of the cells in column 2, while club 2 has a colour of its own.
    EXPECT_EQ(c(ids::matchday::EQUIPE, 2).back, colour::Salmon);
    EXPECT_EQ(c(ids::crosstable::club, 2).back, colour::Teal);
    // The goals of the current day count as stored, shown or not; the postponed match's do not.
    EXPECT_EQ(c(ids::scoresgrid::BUTS).caption, u"63"_s);
    // With several goals the caption is the bare word; at 0 goals, in the fresh season below, it
    // has a space before it.
    EXPECT_EQ(c(ids::scoresgrid::NBUTS).caption, ids::scoresgrid::BUTS);
    EXPECT_EQ(c(ids::scoresgrid::JOUR).caption, u"4 Journées"_s);
    EXPECT_EQ(c(ids::crosstable::JOURDATE).caption, u"07 SEPTEMBRE 1997"_s);
    EXPECT_EQ(model->window().title, u"CHAMPIONNAT  DE  FRANCE  DE  FOOTBALL  DE  PREMIERE  DIVISION"_s +
                                         QString(25, u' ') + u"TABLEAU DES SCORES"_s + QString(26, u' ') +
                                         u"SAISON 1997-98"_s);
    EXPECT_TRUE(services.messages.isEmpty());
}

TEST_F(ScoresGrid, CountsTheDaysPlayedFromTheConsolesState) {
    struct Case {
        int stored, inProgress;
        QString days;
        // Defaults to 0, no match in advance, so that just the last case has to give it.
        int advanced = 0;
    };
    // CLASSE on 34 with a table of three days: day 34 waits for its launch, as it does while advanced
    // matches of it wait (a closed day 34 is in SeasonOver).
    for (const Case &k :
         {Case{4, 0, u"3 Journées"_s}, Case{2, 0, u"1 Journée"_s}, Case{1, 1, u"1 Journée"_s},
          Case{1, 0, u"0 Journée"_s}, Case{0, 0, u"0 Journée"_s}, Case{34, 0, u"33 Journées"_s},
          Case{34, 1, u"34 Journées"_s}, Case{33, 0, u"32 Journées"_s}, Case{34, 0, u"33 Journées"_s, 34}}) {
        // Changes the day number alone. The rows still count three days, which is why 34 here
        // means a day that waits and gives 33, not a season that is over.
        StoredTable t = season.season().readStandings();
        t.matchDay = k.stored;
        season.season().writeStandings(t);
        // With 1 the stored day counts itself, so 1 gives 1. With 0 it has yet to be played, so 4
        // gives 3, and a stored 0 stays at 0 instead of going below.
        season.season().writeInProgress(k.inProgress);
        // Written for each case, also with day 0, so that no marks from another case or from the
        // played season remain.
        AdvancedMarks marks;
        marks.matchDay = k.advanced;
        if (k.advanced)
            marks.flags = {1, 0, 0, 0, 0, 0, 0, 0, 0};
        season.season().writeAdvancedMarks(marks);
        open();
        EXPECT_EQ(c(ids::scoresgrid::JOUR).caption, k.days)
            << k.stored << " " << k.inProgress << " " << k.advanced;
    }
}

TEST_F(ScoresGrid, BeforeAnyLaunchTheGridHoldsOnlyCrossesAndSlashes) {
    // A season of its own, because the fixture's constructor has already played matches in the
    // other one.
    TempSeason fresh = TempSeason::shipped();
    StoredTable t = fresh.season().readStandings();
    // Day 1 with nothing launched: the grid takes one off and counts 0 days.
    t.matchDay = 1;
    fresh.season().writeStandings(t);
    model = std::make_unique<ScoresGridModel>(fresh.store(), services);
    model->open();
    // ASSERT stops at the first wrong cell; a fault common to the grid would otherwise be reported
    // 324 times.
    for (int r = 1; r <= kClubs; ++r)
        for (int x = 1; x <= kClubs; ++x)
            ASSERT_EQ(cell(r, x), r == x ? u"X"_s : u"/"_s) << r << "/" << x;
    EXPECT_EQ(c(ids::scoresgrid::JOUR).caption, u"0 Journée"_s);
    EXPECT_EQ(c(ids::scoresgrid::BUTS).caption, u"0"_s);
    EXPECT_EQ(c(ids::scoresgrid::NBUTS).caption, u" BUTS"_s);
}

TEST_F(ScoresGrid, LeavesByItsTwoWaysAndKeepsTheConventions) {
    open();
    EXPECT_TRUE(model->window().centreRequested);
    EXPECT_EQ(model->window().centreOffsetTwips, 120);
    EXPECT_FALSE(model->hasCloseBox());
    // Kept before minimising, to compare with what comes back on restoring.
    const QString title = model->window().title;
    click(ids::scoresgrid::MINIMISER);
    EXPECT_TRUE(model->window().minimiseRequested);
    EXPECT_EQ(model->window().title, kScoresMinimised);
    // A tick with false leaves the minimised title alone; one with true brings the full title
    // back.
    model->tick(false);
    EXPECT_EQ(model->window().title, kScoresMinimised);
    model->tick(true);
    EXPECT_EQ(model->window().title, title);
    EXPECT_EQ(c(ids::scoresgrid::HORLOGE).caption, u"20:30:00"_s);
    click(ids::scoresgrid::IMP);
    EXPECT_EQ(services.printed, QStringList{u"TABSCORES"_s});
    // Printing asks for no navigation, and neither did minimising before it.
    EXPECT_FALSE(model->takeNavigation());

    click(ids::scoresgrid::Precedentes);
    auto nav = model->takeNavigation();
    ASSERT_TRUE(nav);
    EXPECT_EQ(nav->target, u"SCORES"_s);
    EXPECT_EQ(nav->leave, Leave::Close);
    click(ids::scoresgrid::MENU);
    nav = model->takeNavigation();
    ASSERT_TRUE(nav);
    EXPECT_EQ(nav->target, u"DEMARRE"_s);
    EXPECT_EQ(nav->leave, Leave::Close);
    // Four buttons were clicked but two sounds came, so two of them are silent.
    EXPECT_EQ(services.sounds, (QStringList{u"CLICK"_s, u"CLICK"_s}));
}

TEST_F(ScoresGrid, AClubTheDirectoryDoesNotKnowIsToldOnceAndTheRestIsShown) {
    MatchDay day2 = season.season().readMatchDay(2);
    // One letter too many makes a name that EQUIPES lacks. Just this fixture loses its place in
    // the grid; the other matches of day 2 keep theirs.
    day2.fixtures[0].homeClub = u"BORDEAUXX"_s; // BORDEAUX - RENNES
    season.season().writeMatchDay(day2);
    open();
    ASSERT_EQ(services.messages.size(), 1);
    EXPECT_TRUE(services.messages[0].text.startsWith(u"Le fichier JOUR2 est endommagé ou absent."_s));
    EXPECT_EQ(services.messages[0].icon, Icon::Exclamation);
    // The cell keeps the slash of a match to come, since no result could be placed there.
    EXPECT_EQ(cell(BORDEAUX, RENNES), u"/"_s);
    EXPECT_EQ(cell(METZ, AUXERRE), u"2 - 2"_s); // the same file's other matches
    EXPECT_EQ(cell(MONACO, LENS), u"2 - 1"_s);
}

TEST_F(ScoresGrid, AMissingOrShortMatchDayFileIsToldAndItsMatchesLeftOut) {
    // Missing, or cut inside fixture 5 (places 1 to 9 hold three lines each): before its home
    // club, or just before the goals of its away club (LE HAVRE - LYON, lines 26 to 30).
    for (const int lines : {0, 25, 29}) {
        SCOPED_TRACE(lines);
        const bool missing = lines == 0;
        // The round before may have removed or cut the file, so it is put back as shipped and the
        // season played again before the next damage.
        season.write(u"JOUR3"_s, test::shippedBytes(u"JOUR3"_s));
        test::playViewsSeason(season);
        if (missing)
            QFile::remove(season.filePath(u"JOUR3"_s));
        else
            cut(u"JOUR3"_s, lines);
        services.clear();
        // A new run is needed in each round: the store remembers that JOUR3 was told and would
        // stay silent from the second round on.
        openInNewRun();
        ASSERT_EQ(services.messages.size(), 1);
        EXPECT_TRUE(services.messages[0].text.startsWith(u"Le fichier JOUR3 est"_s));
        // A match of day 3 in the last column of the case table above reads 1 - 1 when the file is
        // whole; here its fixture lies beyond the cut.
        EXPECT_EQ(cell(MARSEILLE, CANNES), u"/"_s);
        EXPECT_EQ(cell(LE_HAVRE, LYON), u"/"_s) << "a fixture not read whole is not placed";
        EXPECT_EQ(cell(MONACO, LENS), u"2 - 1"_s);
        // Day 3 counted only for the fixtures read whole: 0-0, 1-2, 2-1, 4-0 when cut.
        EXPECT_EQ(c(ids::scoresgrid::BUTS).caption, missing ? u"42"_s : u"52"_s);
    }
}

TEST_F(ScoresGrid, AShortClubDirectoryMarksTheUnknownClubsCells) {
    // Takes away the last of the 18 clubs, TOULOUSE.
    cut(u"EQUIPES"_s, 17);
    open();
    // Only the directory is blamed: the match-day files name a club it lost.
    ASSERT_EQ(services.messageTexts().size(), 1);
    EXPECT_TRUE(services.messages[0].text.startsWith(u"Le fichier EQUIPES est"_s));
    EXPECT_EQ(c(ids::crosstable::club, TOULOUSE).caption, u"?"_s);
    EXPECT_EQ(c(ids::matchday::EQUIPE, TOULOUSE).caption, u"?"_s);
    // This match was played and its result is in JOUR2, yet with its row unnamed the cell is
    // marked instead of filled.
    EXPECT_EQ(cell(TOULOUSE, NANTES), u"?"_s);
    EXPECT_EQ(cell(CHATEAUROUX, TOULOUSE), u"?"_s);
    // The diagonal needs no name, so its cross stays even for a club that is not known.
    EXPECT_EQ(cell(TOULOUSE, TOULOUSE), u"X"_s);
    EXPECT_EQ(cell(MONACO, LENS), u"2 - 1"_s);
}

// ---------------------------------------------------------------- SCORES

using ArchivedScores = ViewTest<ArchivedScoresModel>;

// The goals of an archive as its cells hold them.
int archiveGoals(const QByteArray &bytes) {
    // Reads the first and last character of a cell as the two counts: "2 - 1" gives 2 + 1 = 3. A
    // cross or a question mark is its own first and last character and adds 0. The cells must not
    // be empty, as front() and back() need a character.
    const ScoreArchive a = layout::parseScoreArchive(bytes, u"SCO"_s, nullptr);
    int goals = 0;
    for (const QString &cell : a.cells)
        for (const QChar ch : {cell.front(), cell.back()})
            goals += ch.isDigit() ? ch.digitValue() : 0;
    return goals;
}

TEST_F(ArchivedScores, OpensOnTheSeasonBeforeTheCurrentOne) {
    open();
    // The current season is 1997-98, so the archive to open is the one that ended as it began.
    const ScoreArchive archive = season.season().readScoreArchive(u"SCO96-97"_s);
    for (int i = 1; i <= kArchiveClubs; ++i) {
        EXPECT_EQ(c(ids::crosstable::club, i).caption, archive.clubs[i - 1]);
        EXPECT_EQ(c(ids::matchday::EQUIPE, i).caption, archive.clubs[i - 1]);
    }
    // The archive's cells run row after row from 0, the controls from 1, hence i - 1. ASSERT keeps
    // a shifted grid from filling the report with one failure per cell.
    for (int i = 1; i <= kArchiveClubs * kArchiveClubs; ++i)
        ASSERT_EQ(c(ids::crosstable::SCORE, i).caption, archive.cells[i - 1]) << i;
    EXPECT_EQ(cell(1, 1), u"X"_s);
    EXPECT_EQ(cellControl(20, 20).back, colour::Grey);
    EXPECT_EQ(cellControl(3, 20).back, colour::Salmon);
    EXPECT_EQ(c(ids::scoresgrid::BUTS).caption, QString::number(archiveGoals(season.bytes(u"SCO96-97"_s))));
    // Twenty clubs meet home and away: 2 x 19 = 38 days, against 34 for the eighteen clubs of the
    // current season.
    EXPECT_EQ(c(ids::scoresgrid::JOUR).caption, u"38 Journées"_s);
    EXPECT_EQ(c(ids::scoresgrid::NBUTS).caption, u" BUTS"_s);
    EXPECT_EQ(c(ids::archivedscores::SCO).caption, u"SAISON 1996 / 1997"_s);
    EXPECT_EQ(model->window().title, u"CHAMPIONNAT  DE  FRANCE  DE  FOOTBALL  DE  PREMIERE  DIVISION"_s +
                                         QString(35, u' ') + u"TABLEAU DES SCORES"_s + QString(36, u' ') +
                                         u"SAISON 1996 / 1997"_s);
    EXPECT_TRUE(services.messages.isEmpty());
    click(ids::scoresgrid::MENU);
    const auto nav = model->takeNavigation();
    ASSERT_TRUE(nav);
    // The same button leads back to the current scores grid here, and to DEMARRE from that grid.
    EXPECT_EQ(nav->target, u"TABSCORES"_s);
    EXPECT_EQ(nav->leave, Leave::Close);
}

TEST_F(ArchivedScores, TheArrowsMoveThePanelOnlyAndThePanelLoads) {
    // Sets the upper end of the panel: in May 2000 the latest season that is over is 1998 / 1999.
    services.clock = QDateTime(QDate(2000, 5, 1), QTime(12, 0));
    open();
    const QString goals = c(ids::scoresgrid::BUTS).caption;
    const QString title = model->window().title;
    // Already at the earliest season, so this click changes nothing.
    click(ids::archivedscores::BAS);
    EXPECT_EQ(c(ids::archivedscores::SCO).caption, u"SAISON 1996 / 1997"_s); // the earliest season
    click(ids::archivedscores::HAUT);
    click(ids::archivedscores::HAUT);
    EXPECT_EQ(c(ids::archivedscores::SCO).caption, u"SAISON 1998 / 1999"_s);
    click(ids::archivedscores::HAUT); // 1999 / 2000 is not over in May 2000
    EXPECT_EQ(c(ids::archivedscores::SCO).caption, u"SAISON 1998 / 1999"_s);
    // Three steps of the panel have left the total, the title and the cells on 1996 / 1997; the
    // season is loaded when SCO itself is clicked.
    EXPECT_EQ(c(ids::scoresgrid::BUTS).caption, goals);
    EXPECT_EQ(model->window().title, title);
    EXPECT_EQ(cell(1, 2), season.season().readScoreArchive(u"SCO96-97"_s).cells[1]);
    EXPECT_TRUE(services.messages.isEmpty());

    // SCO98-99 is not in the season: every cell marked, the file named once.
    click(ids::archivedscores::SCO);
    EXPECT_TRUE(model->window().title.endsWith(u"SAISON 1998 / 1999"_s));
    EXPECT_EQ(cell(1, 2), u"?"_s);
    EXPECT_EQ(c(ids::crosstable::club, 1).caption, u"?"_s);
    // Question marks count for no goals, so the total falls to 0 and keeps nothing of the season
    // shown before.
    EXPECT_EQ(c(ids::scoresgrid::BUTS).caption, u"0"_s);
    ASSERT_EQ(services.messages.size(), 1);
    EXPECT_TRUE(services.messages[0].text.startsWith(u"Le fichier SCO98-99 est endommagé ou absent."_s));

    // Back to the first season: loading it twice gives the same total.
    click(ids::archivedscores::BAS);
    // Two steps down from 1998 / 1999 reach 1996 / 1997 again.
    click(ids::archivedscores::BAS);
    click(ids::archivedscores::SCO);
    EXPECT_EQ(c(ids::scoresgrid::BUTS).caption, goals);
    // Loads the season already on screen: a total that was added to and not reset would double
    // here.
    click(ids::archivedscores::SCO);
    EXPECT_EQ(c(ids::scoresgrid::BUTS).caption, goals);
    EXPECT_EQ(model->window().title, title);
    EXPECT_EQ(services.messages.size(), 1);
    // One sound for each of the nine clicks, the two refused steps at the ends of the range
    // included.
    EXPECT_EQ(services.sounds.size(), 9);
}

TEST_F(ArchivedScores, SeasonsEndingIn2000OrLaterFollowTheCenturyRule) {
    struct Case {
        QString label, file, shown;
    };
    // The label holds the current season and the view opens the one before: 2000-01 gives the file
    // SCO99-00 and the title 1999 / 2000, where the two years fall in different centuries.
    const Case cases[] = {
        {u"SAISON 1998-99"_s, u"SCO97-98"_s, u"SAISON 1997 / 1998"_s},
        {u"SAISON 2000-01"_s, u"SCO99-00"_s, u"SAISON 1999 / 2000"_s},
        {u"SAISON 2001-02"_s, u"SCO00-01"_s, u"SAISON 2000 / 2001"_s},
        {u"SAISON 2024-25"_s, u"SCO23-24"_s, u"SAISON 2023 / 2024"_s},
    };
    const QByteArray archive = season.bytes(u"SCO96-97"_s);
    for (const Case &k : cases) {
        SCOPED_TRACE(k.label.toStdString());
        write(u"SAISON"_s, k.label.toLatin1() + "\r\n");
        // The same archive goes under each name, so the expected goals stay equal and a case can
        // fail on the season alone.
        write(k.file, archive);
        services.clear();
        open();
        EXPECT_TRUE(services.messages.isEmpty());
        EXPECT_TRUE(model->window().title.endsWith(k.shown));
        EXPECT_EQ(c(ids::archivedscores::SCO).caption, k.shown) << "the panel names the season shown";
        // Panel and grid have to agree right after opening, or the first arrow would start from
        // another season than the one on screen.
        EXPECT_EQ(model->panelEnd(), model->shownEnd());
        EXPECT_EQ(c(ids::scoresgrid::BUTS).caption, QString::number(archiveGoals(archive)));
        // The arrows go on from the season shown.
        click(ids::archivedscores::BAS);
        EXPECT_EQ(model->panelEnd(), model->shownEnd() - 1);
    }
}

TEST_F(ArchivedScores, AShortArchiveOrAMissingSeasonIsToldAndMarked) {
    // The names of the 20 clubs come first, one to a line, so 400 lines leave 380 cells and the
    // last 20 are marked.
    cut(u"SCO96-97"_s, 400);
    open();
    ASSERT_EQ(services.messages.size(), 1);
    EXPECT_TRUE(services.messages[0].text.startsWith(u"Le fichier SCO96-97 est"_s));
    EXPECT_EQ(c(ids::crosstable::SCORE, 380).caption,
              season.season().readScoreArchive(u"SCO96-97"_s).cells[379]);
    for (int i = 381; i <= 400; ++i)
        EXPECT_EQ(c(ids::crosstable::SCORE, i).caption, u"?"_s) << i;

    QFile::remove(season.filePath(u"SAISON"_s));
    // Clears the recorded messages but not the store's own memory of what it has told.
    services.clear();
    open();
    // The archive was told in this run: only the news.
    ASSERT_EQ(services.messages.size(), 1);
    EXPECT_TRUE(services.messages[0].text.startsWith(u"Le fichier SAISON est"_s));
    services.clear();
    // The new run tells both files again, gathered in a single message with the plural wording.
    openInNewRun();
    ASSERT_EQ(services.messages.size(), 1);
    EXPECT_TRUE(services.messages[0].text.startsWith(u"Les fichiers SAISON, SCO96-97 sont"_s));
    // Without SAISON the view still settles on 1996 / 1997.
    EXPECT_TRUE(model->window().title.endsWith(u"SAISON 1996 / 1997"_s));
}

// ---------------------------------------------------------------- VOIR

using Browser = ViewTest<MatchDayBrowserModel>;

TEST_F(Browser, OpensOnTheCurrentDayAndShowsOnlyWhatTheConsoleLetsThrough) {
    open();
    EXPECT_EQ(model->currentDay(), 4);
    EXPECT_EQ(c(ids::matchday::NUMJOUR).caption, u"4"_s);
    EXPECT_EQ(c(ids::matchday::NUMJOUR).fore, colour::LightCyan);
    // The current day keeps its own colour in the row of days, whichever day is on screen.
    EXPECT_EQ(c(ids::matchday::jour, 4).back, colour::LightCyan);
    EXPECT_NE(c(ids::matchday::jour, 3).back, colour::LightCyan);
    EXPECT_EQ(c(ids::matchday::dates).caption, u"16 AOUT 1997"_s);
    EXPECT_EQ(c(ids::matchday::EQUIPE, 1).caption, u"LYON"_s);
    EXPECT_EQ(c(ids::matchday::EQUIPE, 2).caption, u"MARSEILLE"_s);
    EXPECT_EQ(c(ids::matchday::BUT, 1).caption, u"1"_s);
    // A fixture k has its counts at 2k - 1 and 2k: fixture 1 uses 1 and 2, fixture 2 uses 3 and 4,
    // fixture 3 uses 5 and 6.
    EXPECT_TRUE(c(ids::matchday::BUT, 1).visible);
    EXPECT_FALSE(c(ids::matchday::PASJOUER, 1).visible);
    // Played in advance: blue on black, shown.
    EXPECT_EQ(c(ids::matchday::BUT, 3).caption, u"2"_s);
    EXPECT_EQ(c(ids::matchday::BUT, 3).fore, kBlue);
    EXPECT_EQ(c(ids::matchday::BUT, 4).back, colour::Black);
    // Not let through: "/" over hidden counts, and no star although the away side leads.
    EXPECT_TRUE(c(ids::matchday::PASJOUER, 3).visible);
    EXPECT_FALSE(c(ids::matchday::BUT, 5).visible);
    EXPECT_FALSE(c(ids::matchday::BUT, 6).visible);
    EXPECT_FALSE(c(ids::matchday::ETOILE, 3).visible);
    // The total goes by the stored goals: 1 - 1 and 2 - 0 make 4, and the fifth belongs to a
    // fixture whose counts are still hidden.
    EXPECT_EQ(c(ids::scoresgrid::BUTS).caption, u"5"_s);
    // The table stored with the day, sorted, zones fixed.
    const MatchDay day = season.season().readMatchDay(4);
    EXPECT_EQ(c(ids::standings::CLUBS, 1).caption, day.table->at(0).club);
    EXPECT_EQ(c(ids::standings::PLACE, 1).back, colour::White);
    // Places 15 and 16 stand on either side of a zone border, so a zone moved by one row shows
    // here.
    EXPECT_EQ(c(ids::standings::PLACE, 15).back, colour::Orange);
    EXPECT_EQ(c(ids::standings::PLACE, 16).back, colour::Red);
    EXPECT_EQ(model->window().title, u" CHAMPIONNAT  DE  FRANCE  DE  FOOTBALL  DE  PREMIERE  DIVISION    "_s
                                     u"SAISON 1997-98               JOURNEE N ° 4      MATCHS  ALLER "_s);
    EXPECT_TRUE(services.messages.isEmpty());
}

TEST_F(Browser, AClosedDayShowsItsResultsMarksAndTable) {
    open();
    click(ids::matchday::jour, 1);
    // Yellow for a day other than the current one, which has light cyan.
    EXPECT_EQ(c(ids::matchday::NUMJOUR).fore, colour::Yellow);
    EXPECT_EQ(c(ids::matchday::dates).caption, u"2 AOUT 1997"_s);
    // Postponed: REMIS, no counts, no star, its goals left out.
    EXPECT_TRUE(c(ids::matchday::REMIS, 3).visible);
    EXPECT_FALSE(c(ids::matchday::BUT, 5).visible);
    EXPECT_FALSE(c(ids::matchday::PASJOUER, 3).visible);
    EXPECT_FALSE(c(ids::matchday::ETOILE, 3).visible);
    // Away lead: the star; home win and draw: none.
    EXPECT_TRUE(c(ids::matchday::ETOILE, 4).visible);
    EXPECT_EQ(c(ids::matchday::ETOILE, 4).fore, colour::Magenta);
    EXPECT_FALSE(c(ids::matchday::ETOILE, 1).visible);
    EXPECT_FALSE(c(ids::matchday::ETOILE, 5).visible);
    // On a closed day no fixture has the slash, the postponed one included: that one is covered by
    // REMIS.
    for (int k = 1; k <= kFixtures; ++k)
        EXPECT_EQ(c(ids::matchday::PASJOUER, k).visible, false) << k;
    EXPECT_EQ(c(ids::scoresgrid::BUTS).caption, u"20"_s);

    QVector<StandingsRow> rows = *season.season().readMatchDay(1).table;
    // The stored rows are put in order by the same sort before comparing, so the test does not
    // depend on the order they have in the file.
    standings::sortRows(rows);
    for (int r = 1; r <= kClubs; ++r) {
        EXPECT_EQ(c(ids::standings::CLUBS, r).caption, rows[r - 1].club);
        EXPECT_EQ(c(ids::standings::POINTS, r).caption, QString::number(rows[r - 1].points));
    }
    EXPECT_EQ(c(ids::standings::POINTS, 1).back, colour::White); // the most points of the column

    // Entered later: dark orange; on its own day: white; both on black, the star too.
    click(ids::matchday::PLUS);
    EXPECT_EQ(c(ids::matchday::BUT, 9).fore, kDarkOrange);
    EXPECT_EQ(c(ids::matchday::BUT, 10).back, colour::Black);
    // The away side won 1 - 2. Fixture 5 of day 1 had no star, so the step must also switch stars
    // on again.
    EXPECT_TRUE(c(ids::matchday::ETOILE, 5).visible);
    EXPECT_EQ(c(ids::matchday::ETOILE, 5).fore, kDarkOrange);
    EXPECT_EQ(c(ids::matchday::BUT, 11).fore, colour::White);
    EXPECT_EQ(c(ids::matchday::ETOILE, 6).fore, colour::White);
    // An ordinary match next to the coloured ones: the colours must not spread over the whole day.
    EXPECT_EQ(c(ids::matchday::BUT, 1).fore, colour::Black);
    EXPECT_EQ(c(ids::scoresgrid::BUTS).caption, u"17"_s);
    EXPECT_TRUE(services.messages.isEmpty());
}

TEST_F(Browser, ADayToComeShowsSlashesNoGoalsAndTheCurrentTable) {
    open();
    click(ids::matchday::jour, 20);
    EXPECT_EQ(c(ids::scoresgrid::BUTS).caption, u"0"_s);
    for (int k = 1; k <= kFixtures; ++k) {
        EXPECT_TRUE(c(ids::matchday::PASJOUER, k).visible) << k;
        EXPECT_FALSE(c(ids::matchday::BUT, 2 * k).visible) << k;
    }
    // A day not played has no table of its own to show, so the rows come from the current
    // standings.
    const StoredTable stored = season.season().readStandings();
    EXPECT_EQ(c(ids::standings::CLUBS, 1).caption, stored.rows[0].club);
    EXPECT_EQ(c(ids::standings::JOUES, 1).caption, QString::number(stored.rows[0].played));
    EXPECT_TRUE(model->window().title.endsWith(u"JOURNEE N ° 20      MATCHS  RETOUR"_s));
    // Back to a closed day: everything reset.
    click(ids::matchday::jour, 3);
    // The slashes of day 20 must not stay behind on a day whose results are known.
    for (int k = 1; k <= kFixtures; ++k)
        EXPECT_FALSE(c(ids::matchday::PASJOUER, k).visible) << k;
    // The trailing space gives ALLER the width of RETOUR; the comparison needs it.
    EXPECT_TRUE(model->window().title.endsWith(u"JOURNEE N ° 3      MATCHS  ALLER "_s));
}

TEST_F(Browser, ThePlusAndMinusArrowsGoRound) {
    open();
    click(ids::matchday::jour, 34);
    click(ids::matchday::PLUS);
    // The days form a ring: after 34 comes 1, and before 1 comes 34.
    EXPECT_EQ(model->day(), 1);
    click(ids::matchday::MOINS);
    EXPECT_EQ(model->day(), 34);
    // The first half of the season ends at day 17, so 18 is the first RETOUR and one step back
    // gives ALLER.
    click(ids::matchday::jour, 18);
    EXPECT_TRUE(model->window().title.endsWith(u"MATCHS  RETOUR"_s));
    click(ids::matchday::MOINS);
    EXPECT_TRUE(model->window().title.endsWith(u"MATCHS  ALLER "_s));
    EXPECT_EQ(c(ids::matchday::NUMJOUR).caption, u"17"_s);
    // Three arrows and two days clicked, one sound each.
    EXPECT_EQ(services.sounds.size(), 5);

    // Minimised, then restored: the title of the day shown comes back.
    const QString title = model->window().title;
    click(ids::scoresgrid::MINIMISER);
    EXPECT_EQ(model->window().title, u"C   A   L   E   N   D   R   I   E   R"_s);
    model->tick(true);
    EXPECT_EQ(model->window().title, title);
    click(ids::scoresgrid::IMP);
    EXPECT_EQ(services.printed, QStringList{u"VOIR"_s});
    // The name of a count is its club and its caption, so it changes with the day and the score.
    EXPECT_EQ(model->accessibleName(ids::matchday::BUT.toString(), 1),
              c(ids::matchday::EQUIPE, 1).caption + u" : "_s + c(ids::matchday::BUT, 1).caption);
}

TEST_F(Browser, TheCurrentDayComesFromTheAdvancedMatchesOrTheStoredTable) {
    struct Case {
        int advanced, stored, current;
    };
    // A day with advanced matches goes before the stored one, so 6 wins over 5. Without it the
    // stored day is held between 1 and 34: 0 becomes 1 and 35 becomes 34.
    for (const Case &k : {Case{6, 5, 6}, Case{0, 5, 5}, Case{0, 0, 1}, Case{0, 35, 34}}) {
        AdvancedMarks marks;
        marks.matchDay = k.advanced;
        if (k.advanced)
            marks.flags = {0, 1, 0, 0, 0, 0, 0, 0, 0};
        season.season().writeAdvancedMarks(marks);
        StoredTable t = season.season().readStandings();
        t.matchDay = k.stored;
        season.season().writeStandings(t);
        open();
        EXPECT_EQ(model->currentDay(), k.current) << k.advanced << " " << k.stored;
        EXPECT_EQ(model->shownDay(), k.current);
        EXPECT_EQ(c(ids::matchday::jour, k.current).back, colour::LightCyan);
    }
}

TEST_F(Browser, TheRankingsOpenOnTheDayShownButNeverLaterThanTheCurrentOne) {
    open();
    click(ids::matchday::jour, 2);
    click(ids::standings::CLASSEMENT);
    // The second number is the day the rankings are to open on; here day 2 lies before the current
    // day 4 and passes unchanged.
    EXPECT_EQ(season.season().readNumbers(u"RETOUR"_s, 2), (QVector<int>{2, 2}));
    auto nav = model->takeNavigation();
    ASSERT_TRUE(nav);
    EXPECT_EQ(nav->target, u"GENERAL"_s);
    EXPECT_EQ(nav->leave, Leave::Hide);

    click(ids::matchday::jour, 9);
    click(ids::standings::CLASSEMENT);
    // Day 9 is still to come, so the second number is held at the current day, 4. The first stays
    // 2.
    EXPECT_EQ(season.season().readNumbers(u"RETOUR"_s, 2), (QVector<int>{2, 4}));
    ASSERT_TRUE(model->takeNavigation());
    // Day 9 stays on screen; the arrows go on from the current day.
    model->showAgain();
    EXPECT_EQ(model->shownDay(), 9);
    EXPECT_EQ(c(ids::matchday::NUMJOUR).caption, u"9"_s);
    click(ids::matchday::PLUS);
    // Counted from day 4 and not from the 9 on screen: 4 + 1 = 5.
    EXPECT_EQ(model->shownDay(), 5);

    click(ids::scoresgrid::MENU);
    nav = model->takeNavigation();
    ASSERT_TRUE(nav);
    EXPECT_EQ(nav->target, u"DEMARRE"_s);
    EXPECT_EQ(nav->leave, Leave::Close);
}

TEST_F(Browser, DamagedMatchDayFilesAreMarkedAndEachToldOnce) {
    // The three files are damaged before opening, so no model has read them whole.
    QFile::remove(season.filePath(u"JOUR2"_s));
    // One line stands before the places, and the first nine places take three lines each: 1 + 6 x
    // 3 = 19.
    cut(u"JOUR3"_s, 19); // places 1 to 6 with their goals, up to the status of fixture 6
    // One line, nine places of three lines and nine of two: 1 + 27 + 18 = 46, just where the table
    // would begin.
    cut(u"JOUR1"_s, 46); // the fixtures without their table
    open();
    // A day's file is told when that day is shown. The view opens on day 4, whose file is whole.
    EXPECT_TRUE(services.messages.isEmpty());

    click(ids::matchday::jour, 2);
    ASSERT_EQ(services.messages.size(), 1);
    EXPECT_TRUE(services.messages[0].text.startsWith(u"Le fichier JOUR2 est endommagé ou absent."_s));
    EXPECT_EQ(c(ids::matchday::dates).caption, u"?"_s);
    EXPECT_EQ(c(ids::matchday::EQUIPE, 1).caption, u"?"_s);
    EXPECT_EQ(c(ids::matchday::BUT, 18).caption, u"?"_s);
    // The fixtures are marked but the table is left blank, as no row of it is known.
    EXPECT_EQ(c(ids::standings::CLUBS, 1).caption, QString());
    EXPECT_EQ(c(ids::standings::POINTS, 1).caption, QString());
    // Leaves the damaged day and comes back to it, so that it is read a second time.
    click(ids::matchday::jour, 4);
    click(ids::matchday::jour, 2);
    EXPECT_EQ(services.messages.size(), 1) << "told once";

    click(ids::matchday::PLUS);
    ASSERT_EQ(services.messages.size(), 2);
    EXPECT_TRUE(services.messages[1].text.startsWith(u"Le fichier JOUR3 est"_s));
    EXPECT_EQ(c(ids::matchday::EQUIPE, 6).caption, u"BORDEAUX"_s);
    EXPECT_EQ(c(ids::matchday::BUT, 6).caption, u"1"_s);
    // Fixture 2 reads 1 - 2, an away win, so the star works on the part of the file that was kept.
    EXPECT_TRUE(c(ids::matchday::ETOILE, 2).visible);
    EXPECT_EQ(c(ids::matchday::EQUIPE, 7).caption, u"?"_s);
    EXPECT_EQ(c(ids::matchday::EQUIPE, 18).caption, u"?"_s);
    EXPECT_EQ(c(ids::matchday::BUT, 7).caption, u"?"_s);
    // With its clubs and goals lost, fixture 4 has no leader to mark.
    EXPECT_FALSE(c(ids::matchday::ETOILE, 4).visible);
    EXPECT_EQ(c(ids::scoresgrid::BUTS).caption, u"6"_s); // 0-0, 1-2, 2-1: what could be read

    click(ids::matchday::jour, 1);
    ASSERT_EQ(services.messages.size(), 3);
    EXPECT_TRUE(services.messages[2].text.startsWith(u"Le fichier JOUR1 est"_s));
    EXPECT_EQ(c(ids::matchday::EQUIPE, 1).caption, u"MONACO"_s);
    // The cut took the table alone: the fixtures appear as usual beside blank rows, and the file
    // is told all the same.
    EXPECT_EQ(c(ids::standings::CLUBS, 1).caption, QString());
}

} // namespace
} // namespace golazium
