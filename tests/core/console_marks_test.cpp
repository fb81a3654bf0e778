// Postponed and advanced fixtures marked on the console: what each mark does to the fixture line,
// the live table and the files, the refusals (which leave every file as it was), and the road of
// advanced matches across three runs, checked against a table computed independently.
#include "console/consoleids.h"
#include "console/consolelayout.h"
#include "console/consolemodel.h"
#include "console/markslayout.h"
#include "store/filechange.h"
#include "support/consolemarks.h"
#include "support/fakeservices.h"
#include "support/scriptedfilesystem.h"
#include "support/seasonfixture.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QSet>

#include <cerrno>
#include <functional>
#include <unistd.h>

namespace id = golazium::ids::console;

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::TempSeason;

// Match day 5 of the shipped season, by fixture: AUXERRE - MONTPELLIER, MARSEILLE - GUINGAMP,
// CHATEAUROUX - LYON, LENS - BORDEAUX, MONACO - TOULOUSE, NANTES - CANNES, RENNES - BASTIA,
// STRASBOURG - METZ, PARIS - LE HAVRE.
constexpr int kDay = 5;
// Message titles are compared with this text behind a run of blanks whose length belongs to the
// message: 49 blanks for the empty list, 68 or 67 for the erase question depending on the digits
// of the day.
const QString kTitle = u"GOLAZIUM 98"_s;

// Every file of the data directory with its bytes: a refusal must leave all of them as they were.
QMap<QString, QByteArray> everyFile(const TempSeason &season) {
    // Two such maps are equal only when names and bytes both agree, so a file created or removed
    // by a refused operation shows up just like one that was rewritten.
    QMap<QString, QByteArray> files;
    for (const QString &name : season.files())
        files.insert(name, season.bytes(name));
    return files;
}

// A table of the last closed match day with figures of all kinds, ranked as stored.
QVector<StandingsRow> startingTable(const TempSeason &season) {
    // The clubs come from the season's own table and keep their names; the loop below overwrites
    // the figures.
    QVector<StandingsRow> rows = season.season().readStandings().rows;
    for (int i = 0; i < rows.size(); ++i) {
        StandingsRow &r = rows[i];
        // The figures depend on the row index, so rows differ and can be recomputed by hand. Row 0
        // gets 2 won, 0 drawn, 2 lost, 6 points, goals 9-2; row 17 gets 0 won, 2 drawn, 2 lost, 2
        // points, goals 4-6, a difference of -2.
        r.played = 4;
        r.won = (17 - i) / 6;
        r.drawn = i % 3;
        // Won and drawn each reach 2 at most, so their sum stays within the 4 matches played and
        // the cut at zero does not come into play; row 2 is such a limit, with 2 won, 2 drawn and
        // 0 lost.
        r.lost = 4 - r.won - r.drawn < 0 ? 0 : 4 - r.won - r.drawn;
        r.points = 3 * r.won + r.drawn;
        r.goalsFor = 9 - i / 3;
        r.goalsAgainst = 2 + i / 4;
        r.difference = r.goalsFor - r.goalsAgainst;
    }
    // The figures were handed out in the old order, so the rows have to be ranked again before
    // they can stand as a stored table.
    standings::sortRows(rows);
    return rows;
}

// The table after some results, computed from scratch.
struct Result {
    QString home;
    QString away;
    int homeGoals;
    int awayGoals;
};
// Rows are keyed by club, so the result says nothing about rank; the order is checked separately
// by expectSameTable. An empty list of results gives back the start table, which is how the tests
// state that nothing has counted.
QMap<QString, StandingsRow> expectedTable(const QVector<StandingsRow> &start,
                                          const QVector<Result> &results) {
    QMap<QString, StandingsRow> t;
    for (const StandingsRow &r : start)
        t.insert(r.club, r);
    // Books one match for one club, seen from its own side. Each result goes through it twice with
    // the goals swapped: a 2-1 gives the home club 3 points and +1, the away club 0 points and -1.
    const auto count = [&](const QString &club, int own, int other) {
        // A club name that is not in the start table would create a new row here, and the
        // comparison of sizes in expectSameTable would then fail.
        StandingsRow &r = t[club];
        r.played += 1;
        r.goalsFor += own;
        r.goalsAgainst += other;
        // Taken from the totals rather than adjusted by the match, so it cannot drift from
        // goalsFor and goalsAgainst.
        r.difference = r.goalsFor - r.goalsAgainst;
        if (own > other) {
            r.won += 1;
            r.points += 3;
        } else if (own == other) {
            r.drawn += 1;
            r.points += 1;
        } else {
            r.lost += 1;
        }
    };
    for (const Result &m : results) {
        count(m.home, m.homeGoals, m.awayGoals);
        count(m.away, m.awayGoals, m.homeGoals);
    }
    return t;
}

// Compares values club by club, then order. A failed ASSERT leaves this function but not the test
// that called it, so the checks after the call still run; the text in where tells several calls of
// one test apart.
void expectSameTable(const QVector<StandingsRow> &actual, const QMap<QString, StandingsRow> &expected,
                     const char *where) {
    SCOPED_TRACE(where);
    ASSERT_EQ(actual.size(), expected.size());
    for (const StandingsRow &r : actual) {
        ASSERT_TRUE(expected.contains(r.club)) << r.club.toStdString();
        EXPECT_EQ(r, expected.value(r.club)) << r.club.toStdString();
    }
    // Looks at neighbours only: no row may rank higher than the one just above it. Rows that rank
    // equal pass in either order.
    for (int i = 1; i < actual.size(); ++i)
        EXPECT_FALSE(standings::ranksHigher(actual[i], actual[i - 1])) << "sorted, rank " << i + 1;
}

// One run of the console on the season directory, on match day 5 unless the files say otherwise.
class ConsoleRun {
public:
    // The season is held by reference, so a second run built on it finds the files as the first
    // one left them. Letting the object go without quit() stands for a process that died.
    explicit ConsoleRun(TempSeason &copy) : season(copy), console(copy.store(), services) {
        console.start();
        // What the start itself recorded is dropped, so that a test counts only the messages and
        // sounds of its own clicks. A test that needs the start's messages has to build the
        // ConsoleModel itself.
        services.clear();
    }

    ConsoleState &s() { return console.context().state; }
    // Returns the live control, not a copy: a test can also write to it, for instance to enable a
    // button or to plant a caption.
    Control &c(ControlId name, int index = 0) { return console.controls()(name, index); }
    void click(const QString &name, int index = 0) { console.click(name, index); }
    // Places run from 1 and go two by two: fixture k has its home club at 2k - 1 and its away club
    // at 2k. CHATEAUROUX - LYON, fixture 3, is places 5 and 6.
    QString club(int place) { return c(id::EQUIPE, place).caption; }
    // Looked up by name because the position of a club depends on its rank. The club must be in
    // the table, as the index found is used directly.
    const TableLine &line(const QString &club) {
        const StandingsTable &t = console.context().table;
        return t.lines[t.indexOf(club)];
    }
    QVector<StandingsRow> current() { return console.context().table.currentRows(); }
    // Reads the result from the screen, so k = 3 takes names and goals from places 5 and 6. A
    // caption that is not a number counts as 0.
    Result result(int k) {
        return {club(2 * k - 1), club(2 * k), c(id::BUT, 2 * k - 1).caption.toInt(),
                c(id::BUT, 2 * k).caption.toInt()};
    }

    // The launch button is used from the menu, and postpone() can leave the postponed panel open,
    // so that panel is left first.
    void launch() {
        if (c(id::REPORTE).visible)
            click(id::MODIFIERREPORT.toString());
        click(id::LANCEMENT.toString());
    }
    // One click on a club is one goal for it. If the click opens the scorer panel, the panel is
    // cancelled, which keeps the goal without a scorer and frees the board for the next click.
    void goal(int place) {
        click(id::EQUIPE.toString(), place);
        if (console.parts().scorer.isOpen())
            click(id::annulbuteur.toString());
    }
    // Works as a switch: the first call postpones fixture k, the second on the same fixture takes
    // the postponement back.
    void postpone(int k) { test::clickPostponed(console, k); }
    // When this returns the selection is already validated and stored in AVANCE, but not launched;
    // launch() is a separate step.
    void advance(std::initializer_list<int> fixtures) { test::selectAdvanced(console, fixtures); }
    // Leaves by the ordinary way and checks that the program ends. It finds its way back to the
    // menu from the score board alone, so a test standing on the postponed panel must click
    // MODIFIERREPORT first.
    void quit() {
        // Replaces any answers still queued, so the question asked on quitting gets Ok whatever
        // the test had prepared.
        services.answers = {Answer::Ok};
        if (c(id::TableauScores).visible)
            click(id::RETOURMENU.toString());
        console.hover(id::QUIT.toString(), 0);
        click(id::QUIT.toString());
        ASSERT_TRUE(console.programEnds());
    }

    TempSeason &season;
    // Must stay declared before the console: members are built in this order, and the console's
    // constructor is handed these services. It also makes the console go away first.
    FakeServices services;
    ConsoleModel console;
};

// Each test gets a new object of this class and thus its own copy of the season, so files changed
// by one test are not seen by another.
class Marks : public ::testing::Test {
protected:
    Marks() {
        start = startingTable(season);
        // Match day 4 is stored as the last closed one, which is why a console started on these
        // files opens on match day 5.
        StoredTable t{kDay - 1, start};
        season.season().writeStandings(t);
        // The stored table of the last closed day, as the erase of a begun day reads it.
        MatchDay previous = season.season().readMatchDay(kDay - 1);
        previous.table = start;
        season.season().writeMatchDay(previous);
    }
    // Replaces the whole stored list. It writes the file behind the back of a console that is
    // already running, which some tests use to see that the list is read again.
    void writeList(const QVector<PostponedEntry> &entries) { season.season().writePostponedList({entries}); }
    PostponedList list() { return season.season().readPostponedList(); }
    // Makes n entries of invented clubs on match days 1 to 4, so all are earlier than match day 5.
    // Entry 5, for example, is match day 2, CLUB5 2 - 1 AUTRE5. Twenty of them fill the list.
    static QVector<PostponedEntry> fullList(int n) {
        QVector<PostponedEntry> e;
        for (int i = 0; i < n; ++i)
            e.append({1 + i % 4, PostponementKind::DuringPlay, u"CLUB"_s + QString::number(i), i % 3,
                      u"AUTRE"_s + QString::number(i), 1});
        return e;
    }

    TempSeason season = TempSeason::shipped();
    QVector<StandingsRow> start;
};

// ---- postponed fixtures ----

TEST_F(Marks, APostponementBeforeTheLaunchWaitsInTheListAtNoScore) {
    ConsoleRun r(season);
    r.postpone(3);
    // A match not yet begun has no score, so both sides are stored at 0 and the kind tells this
    // 0-0 from one that was really played.
    EXPECT_EQ(list().entries, (QVector<PostponedEntry>{{kDay, PostponementKind::BeforeLaunch,
                                                        u"CHATEAUROUX"_s, 0, u"LYON"_s, 0}}));
    EXPECT_EQ(r.c(id::LISTENMR).caption, u"1 MATCH REPORTE"_s);
    EXPECT_EQ(r.c(id::MATCHREPORT).caption, u"LISTE EN ATTENTE"_s);
    EXPECT_TRUE(r.c(id::REMIS, 3).visible);
    // A fixture cannot be postponed and advanced at once: while it is postponed, both controls
    // that would advance it are closed.
    EXPECT_FALSE(r.c(id::AVANCE, 3).enabled);
    EXPECT_FALSE(r.c(id::AVAMATCH, 3).enabled);
    // Fixtures in a stored day count from 0 while the controls count from 1, so fixture 3 is
    // element 2.
    EXPECT_EQ(season.season().readMatchDay(kDay).fixtures[2].status, FixtureStatus::Postponed);
    // No results are passed, so CLASSE must still hold the start table.
    expectSameTable(season.season().readStandings().rows, expectedTable(start, {}), "CLASSE");

    // The launch leaves it out: its clubs get no provisional draw.
    r.launch();
    // Places 5 and 6 are the two clubs of fixture 3, the postponed one.
    EXPECT_FALSE(r.c(id::EQUIPE, 5).enabled);
    EXPECT_FALSE(r.c(id::BUT, 6).visible);
    EXPECT_EQ(r.line(u"LYON"_s).current, r.line(u"LYON"_s).before);
    // AUXERRE plays in a fixture that was not postponed, so the launch has given it one match more
    // through its provisional 0-0.
    EXPECT_EQ(r.line(u"AUXERRE"_s).current.played, r.line(u"AUXERRE"_s).before.played + 1);
}

TEST_F(Marks, AMatchStoppedDuringPlayKeepsItsScoreAndLeavesTheTable) {
    ConsoleRun r(season);
    r.launch();
    // Gives CHATEAUROUX - LYON 2-1 and AUXERRE - MONTPELLIER 1-0, four goals in all.
    for (int place : {5, 5, 6, 1})
        r.goal(place);
    ASSERT_EQ(r.c(id::BUTS).caption, u"4"_s);
    r.postpone(3);
    // Unlike a postponement before the launch, the entry carries the score reached, 2-1, and the
    // other kind.
    EXPECT_EQ(list().entries, (QVector<PostponedEntry>{
                                  {kDay, PostponementKind::DuringPlay, u"CHATEAUROUX"_s, 2, u"LYON"_s, 1}}));
    for (const QString &club : {u"CHATEAUROUX"_s, u"LYON"_s})
        EXPECT_EQ(r.line(club).current, r.line(club).before) << "back to its value before the day";
    // The three goals of the stopped match leave the day's total with it: 4 - 3 = 1.
    EXPECT_EQ(r.c(id::BUTS).caption, u"1"_s);
    const MatchDay day = season.season().readMatchDay(kDay);
    EXPECT_EQ(day.fixtures[2].status, FixtureStatus::Postponed);
    // The score also stays in the stored day. The status is what keeps it out of the table, so the
    // unmark can bring it back.
    EXPECT_EQ(day.fixtures[2].homeGoals, 2);
    EXPECT_EQ(day.fixtures[2].awayGoals, 1);
    // The table expected holds the 1-0 of fixture 1 and seven provisional 0-0 draws, eight results
    // without fixture 3.
    QVector<Result> played = {r.result(1)};
    for (int k : {2, 4, 5, 6, 7, 8, 9})
        played.append({r.club(2 * k - 1), r.club(2 * k), 0, 0});
    expectSameTable(season.season().readStandings().rows, expectedTable(start, played),
                    "after the postponement");
    // The reasons that only a day not begun can give are gone.
    for (int reason = 1; reason <= kReasons; ++reason)
        EXPECT_EQ(r.c(id::resrep, reason).enabled, !(QList<int>{2, 3, 6, 8}.contains(reason))) << reason;

    // Unmarked: the entry leaves the list, the score comes back and counts again, the match is over.
    r.postpone(3);
    EXPECT_TRUE(list().entries.isEmpty());
    EXPECT_EQ(r.c(id::BUT, 5).caption, u"2"_s);
    EXPECT_EQ(r.c(id::BUT, 6).caption, u"1"_s);
    EXPECT_EQ(r.c(id::BUTS).caption, u"4"_s);
    EXPECT_FALSE(r.c(id::EQUIPE, 5).enabled) << "no longer entered until the next start";
    // The 2-1 read back from the screen becomes the ninth result, so all the fixtures now count.
    played.append(r.result(3));
    expectSameTable(season.season().readStandings().rows, expectedTable(start, played), "after the unmark");
    EXPECT_EQ(season.season().readMatchDay(kDay).fixtures[2].status, FixtureStatus::Ordinary);
}

// The same click is made twice on fixture 4 with no launch in between. List, stored day and screen
// must all be back to an ordinary fixture, without waiting for a quit or a new start.
TEST_F(Marks, UnmarkedBeforeTheLaunchTheFilesAgreeAtOnce) {
    ConsoleRun r(season);
    r.postpone(4);
    r.postpone(4);
    EXPECT_TRUE(list().entries.isEmpty());
    EXPECT_EQ(season.season().readMatchDay(kDay).fixtures[3].status, FixtureStatus::Ordinary)
        << "the day no longer calls it postponed";
    EXPECT_TRUE(r.c(id::EQUIPE, 7).enabled);
    EXPECT_TRUE(r.c(id::AVANCE, 4).enabled);
    // The kind does not return to BeforeLaunch: the mark remembers that it was taken back, even
    // though the day was never launched.
    EXPECT_EQ(r.s().marks[3].postponementKind, PostponementKind::DuringPlayAfterUnmark);
}

// The list holds 20 entries at most. One more tick has to be undone on the screen and must leave
// no half of itself in the list or in the stored day.
TEST_F(Marks, TheTwentyFirstPostponementIsWithdrawnAndNoFileChanges) {
    writeList(fullList(20));
    ConsoleRun r(season);
    r.click(id::MATCH_REPORTES.toString());
    EXPECT_EQ(r.c(id::MATCHREPORT).caption, u"LISTE PLEINE"_s);
    // Taken after the panel has opened, so the comparison at the end concerns the tick alone.
    const auto before = everyFile(season);
    // The tick is clicked directly instead of through postpone(), because the reason panel it
    // opens is to be looked at before anything closes it.
    r.click(id::REPORT.toString(), 2);
    EXPECT_TRUE(r.c(id::raisreport).visible) << "the reason panel still shows for that tick";
    EXPECT_FALSE(r.c(id::REPORT, 2).checked);
    EXPECT_FALSE(r.c(id::REMIS, 2).visible);
    EXPECT_TRUE(r.c(id::EQUIPE, 3).enabled) << "the fixture stays as it was";
    // This caption counts the fixtures of the current day only. The 20 entries of days 1 to 4 do
    // not show in it.
    EXPECT_EQ(r.c(id::LISTENMR).caption, u"PAS DE MATCHS REPORTES"_s);
    EXPECT_TRUE(r.services.messages.isEmpty());
    EXPECT_EQ(everyFile(season), before);
}

TEST_F(Marks, CountsOfPostponedFixtures) {
    ConsoleRun r(season);
    const QStringList expected = {
        u"1 MATCH REPORTE"_s,   u"2 MATCHS REPORTES"_s, u"3 MATCHS REPORTES"_s,
        u"4 MATCHS REPORTES"_s, u"5 MATCHS REPORTES"_s, u"6 MATCHS REPORTES"_s,
        u"7 MATCHS REPORTES"_s, u"8 MATCHS REPORTES"_s, u"LA JOURNEE EST REPORTEE"_s};
    // Goes through the three wordings: singular for 1, plural for 2 to 8, and a sentence about the
    // whole day for 9.
    for (int k = 1; k <= kFixtures; ++k) {
        r.postpone(k);
        EXPECT_EQ(r.c(id::LISTENMR).caption, expected[k - 1]);
        // With one fixture left there is still something to launch or to advance. At the ninth
        // postponement both ways are closed.
        EXPECT_EQ(r.c(id::LANCEMENT).enabled, k < kFixtures) << k;
        EXPECT_EQ(r.c(id::AVANCER).enabled, k < kFixtures) << k;
    }
    EXPECT_EQ(list().entries.size(), kFixtures);
    // Back to the menu first, since quit() does not leave the postponed panel by itself.
    r.click(id::MODIFIERREPORT.toString());
    r.quit();
    EXPECT_TRUE(r.services.messages.last().text.contains(u"La journée n ° 5 est reportée."_s));
    ConsoleRun next(season);
    // A day postponed as a whole is closed by the quit although it was never launched, so the next
    // start moves on to match day 6.
    EXPECT_EQ(next.s().dayNumber, kDay + 1);
}

// The reason panel can be closed by choosing a reason or by declining to give one. Neither may
// write anything, because the postponement is already stored when the panel appears.
TEST_F(Marks, AReasonOrNoneLeavesNoTrace) {
    for (const QString &close : {u"resrep"_s, u"retsairep"_s}) {
        SCOPED_TRACE(close.toStdString());
        ConsoleRun r(season);
        r.click(id::MATCH_REPORTES.toString());
        r.click(id::REPORT.toString(), 6);
        ASSERT_TRUE(r.c(id::raisreport).visible);
        EXPECT_EQ(r.c(id::REPDOM).caption, u"NANTES"_s);
        EXPECT_EQ(r.c(id::REPEXT).caption, u"CANNES"_s);
        // Taken between the tick and the closing of the panel: the files already contain the
        // postponement, and the choice of a reason must add nothing.
        const auto before = everyFile(season);
        r.services.clear();
        // The reasons are an array of controls, of which number 8 is clicked; the button that
        // declines is a single control and has index 0.
        r.click(close, close == u"resrep"_s ? 8 : 0);
        EXPECT_EQ(everyFile(season), before);
        EXPECT_FALSE(r.c(id::raisreport).visible);
        EXPECT_TRUE(r.c(id::REPORTE).visible);
        EXPECT_EQ(r.c(id::Message).caption, QString());
        EXPECT_EQ(r.services.sounds, close == u"resrep"_s ? QStringList{} : QStringList{u"CLICK"_s});
        r.postpone(6); // unmarked for the next round
    }
}

// ---- advanced fixtures ----

TEST_F(Marks, TheAdvancedPanelRefusesOnceOtherMatchesHaveBegun) {
    ConsoleRun r(season);
    r.launch();
    // Place 7 is LENS, at home in fixture 4. One goal in a match that is not marked as advanced is
    // enough for the panel to refuse.
    r.goal(7);
    r.click(id::RETOURMENU.toString());
    const auto before = everyFile(season);
    r.services.clear();
    r.click(id::AVANCER.toString());
    ASSERT_EQ(r.services.messages.size(), 1);
    const auto &box = r.services.messages[0];
    EXPECT_EQ(box.title, QString(68, u' ') + kTitle);
    // The message is a single string laid out by runs of blanks instead of line breaks, so the
    // number of blanks is part of what is compared.
    EXPECT_EQ(box.text, QString(23, u' ') + u"Pour respecter l'ordre chronologique d'une journée,"_s +
                            QString(54, u' ') +
                            u"Les matchs avancés doivent êtres saisis avant les autres."_s +
                            QString(60, u' ') + u"1 :   Annulez les scores des matchs en cours."_s +
                            QString(68, u' ') + u"2 :            Saisissez les matchs avancés."_s);
    EXPECT_EQ(box.icon, Icon::Question);
    EXPECT_EQ(box.buttons, Buttons::Ok);
    EXPECT_FALSE(r.c(id::MATCHS_AVANCER).visible);
    EXPECT_TRUE(r.c(id::Menu).visible);
    EXPECT_FALSE(r.s().advancedMode);
    EXPECT_EQ(everyFile(season), before);
}

// Here the day is launched but no goal has been scored, so the panel opens. Ticking one fixture
// must then take back the draws that the launch gave to the eight others.
TEST_F(Marks, TickedDuringTheDayTheOthersWaitWithoutTheirDraw) {
    ConsoleRun r(season);
    r.launch();
    r.click(id::RETOURMENU.toString());
    r.click(id::AVANCER.toString());
    r.click(id::AVANCE.toString(), 4);
    r.click(id::resava.toString(), 2);
    for (int k = 1; k <= kFixtures; ++k) {
        SCOPED_TRACE(k);
        // Fixture 4 alone can be entered; the other eight show PASJOUER in its place.
        EXPECT_EQ(r.c(id::EQUIPE, 2 * k).enabled, k == 4);
        EXPECT_EQ(r.c(id::PASJOUER, k).visible, k != 4);
        const TableLine &home = r.line(r.club(2 * k - 1));
        // LENS keeps its provisional draw, one match and one point more than before the day. The
        // home clubs of the other fixtures are back to their values from before it.
        EXPECT_EQ(home.current.played, home.before.played + (k == 4 ? 1 : 0));
        EXPECT_EQ(home.current.points, home.before.points + (k == 4 ? 1 : 0));
    }
    QVector<Result> draw = {{u"LENS"_s, u"BORDEAUX"_s, 0, 0}};
    // The files must follow the tick at once: CLASSE holds the 0-0 of LENS - BORDEAUX and nothing
    // else.
    expectSameTable(season.season().readStandings().rows, expectedTable(start, draw), "saved");
}

// While a selection waits for its launch, FERMER takes the place of QUIT, so the program cannot be
// left by the ordinary button. The guard must go away with the last tick.
TEST_F(Marks, CountsOfAdvancedFixturesAndTheQuitGuard) {
    ConsoleRun r(season);
    r.click(id::AVANCER.toString());
    EXPECT_EQ(r.c(id::LISTENMA).caption, u"PAS DE MATCHS AVANCES"_s);
    EXPECT_TRUE(r.s().advancedMode);
    const QStringList expected = {u"1 MATCH AVANCE"_s,   u"2 MATCHS AVANCES"_s, u"3 MATCHS AVANCES"_s,
                                  u"4 MATCHS AVANCES"_s, u"5 MATCHS AVANCES"_s, u"6 MATCHS AVANCES"_s,
                                  u"7 MATCHS AVANCES"_s, u"8 MATCHS AVANCES"_s, u"LA JOURNEE EST AVANCEE"_s};
    for (int k = 1; k <= kFixtures; ++k) {
        r.click(id::AVANCE.toString(), k);
        // Each tick opens the reason panel; it is closed without a reason before the next fixture
        // is ticked.
        r.click(id::RETSAIAVA.toString());
        EXPECT_EQ(r.c(id::LISTENMA).caption, expected[k - 1]);
        EXPECT_EQ(r.s().advancedCount, k);
        EXPECT_TRUE(r.c(id::FERMER).visible);
        EXPECT_FALSE(r.c(id::QUIT).visible);
    }
    // Unticked one by one: the last one gives the ordinary day back.
    for (int k = kFixtures; k >= 1; --k)
        r.click(id::AVAMATCH.toString(), k);
    EXPECT_EQ(r.c(id::LISTENMA).caption, u"PAS DE MATCHS AVANCES"_s);
    EXPECT_FALSE(r.c(id::FERMER).visible);
    EXPECT_TRUE(r.c(id::QUIT).visible);
    // Taking away the last tick leaves no trace of the selection: the day is not launched, its
    // launch caption is the ordinary one and all fixtures are open again.
    EXPECT_FALSE(r.s().launched);
    EXPECT_EQ(r.c(id::LANCEMENT).caption, u"Lancement de la journée n° 5"_s);
    for (int k = 1; k <= kFixtures; ++k) {
        EXPECT_FALSE(r.c(id::PASJOUER, k).visible) << k;
        EXPECT_TRUE(r.c(id::EQUIPE, 2 * k).enabled) << k;
    }
}

TEST_F(Marks, OK2RecordsTheSelectionAndShowsTodayInRed) {
    // Pairs the fixtures ticked, counted from 1, with the content expected in AVANCE. Ticking 2
    // and 5 sets the second and fifth of the nine flags and records match day 1.
    struct Case {
        QVector<int> ticked;
        AdvancedMarks avance;
    };
    // Nothing ticked records nothing: AVANCE keeps its empty form.
    const Case cases[] = {
        {{}, AdvancedMarks{}},
        {{2, 5}, {1, {0, 1, 0, 0, 1, 0, 0, 0, 0}}},
    };
    for (const Case &k : cases) {
        // A new shipped season is used instead of the one prepared by the class, so this console
        // opens on match day 1 and not on day 5.
        TempSeason fresh = TempSeason::shipped();
        ConsoleRun r(fresh);
        // Set after the console has started, so the date expected below has to be read when OK2 is
        // clicked.
        r.services.clock = QDateTime(QDate(1997, 11, 5), QTime(21, 0));
        r.click(id::AVANCER.toString());
        for (int f : k.ticked) {
            r.click(id::AVANCE.toString(), f);
            r.click(id::resava.toString(), 12);
        }
        r.click(id::OK2.toString());
        EXPECT_EQ(fresh.season().readAdvancedMarks(), k.avance);
        // The date of today is written with two digits for the day, 05, and in red. The day's own
        // label, checked below, has no leading zero.
        EXPECT_EQ(r.c(id::dates).caption, u"05 NOVEMBRE 1997"_s);
        EXPECT_EQ(r.c(id::dates).fore, OptRgb(colour::Red));
        EXPECT_EQ(fresh.season().readMatchDay(1).dateLabel, u"2 AOUT 1997"_s) << "the day keeps its own date";
        EXPECT_TRUE(r.c(id::Menu).visible);
        EXPECT_EQ(r.s().advancedMode, !k.ticked.isEmpty());
    }
}

// Ticking an advanced fixture puts the day back to not begun for the others, so a postponement
// that was stopped during play has to become one made before the launch. Postponements of other
// days must not be touched.
TEST_F(Marks, AnAdvancedMarkMakesTheDaysPostponementsWaitUnbegun) {
    ConsoleRun r(season);
    r.launch();
    r.postpone(6); // NANTES - CANNES stopped at 0-0 during the day: kind 0
    ASSERT_EQ(list().entries.value(0).kind, PostponementKind::DuringPlay);
    r.click(id::MODIFIERREPORT.toString());
    // Adds an entry of match day 3 directly to the file while the console runs. It must survive
    // the tick, which shows that the change is applied to the stored list and not to an older
    // copy.
    writeList(list().entries +
              QVector<PostponedEntry>{{3, PostponementKind::DuringPlay, u"LENS"_s, 1, u"METZ"_s, 1}});
    r.click(id::AVANCER.toString());
    // The panel opens although the day is launched, because no goal has been scored. If it
    // refuses, the failure shows the messages it gave.
    ASSERT_TRUE(r.c(id::MATCHS_AVANCER).visible) << r.services.messageTexts().join(u'|').toStdString();
    r.click(id::AVANCE.toString(), 1);
    // NANTES - CANNES, of the current day, changes kind. LENS - METZ, of day 3, keeps both its
    // kind and its 1-1.
    EXPECT_EQ(list().entries,
              (QVector<PostponedEntry>{{kDay, PostponementKind::BeforeLaunch, u"NANTES"_s, 0, u"CANNES"_s, 0},
                                       {3, PostponementKind::DuringPlay, u"LENS"_s, 1, u"METZ"_s, 1}}));
}

// ---- the list ----

TEST_F(Marks, TheListShowsEachEntryAsItWasPostponed) {
    // slash and star say whether joupas and ETOILES are expected. In these rows the slash goes
    // with a match postponed before the launch at 0-0, the star with a match stopped during play
    // after at least one goal, and the others have neither.
    struct Row {
        PostponedEntry entry;
        bool slash;
        bool star;
    };
    const Row rows[] = {
        {{3, PostponementKind::BeforeLaunch, u"MONACO"_s, 0, u"LENS"_s, 0}, true, false},
        {{3, PostponementKind::BeforeLaunch, u"NANTES"_s, 1, u"METZ"_s, 0}, false, false},
        {{4, PostponementKind::DuringPlay, u"PARIS"_s, 0, u"LYON"_s, 0}, false, false},
        {{4, PostponementKind::DuringPlayAfterUnmark, u"RENNES"_s, 0, u"BASTIA"_s, 0}, false, false},
        {{4, PostponementKind::DuringPlay, u"CANNES"_s, 0, u"AUXERRE"_s, 2}, false, true},
    };
    QVector<PostponedEntry> entries;
    for (const Row &row : rows)
        entries.append(row.entry);
    writeList(entries);
    ConsoleRun r(season);
    const auto before = everyFile(season);
    r.click(id::listedesmatchsreportes.toString());
    EXPECT_TRUE(r.c(id::LISTE).visible);
    EXPECT_FALSE(r.c(id::Menu).visible);
    EXPECT_EQ(r.c(id::NOMBREREP).caption, u"5 MATCHS REPORTES"_s);
    // The goals of all the entries together: 0 + 1 + 0 + 0 + 2.
    EXPECT_EQ(r.c(id::totbut).caption, u"3"_s);
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        const Row &row = rows[k - 1];
        EXPECT_EQ(r.c(id::JOUR, k).caption, QString::number(row.entry.matchDay));
        EXPECT_EQ(r.c(id::MATCH, k).caption, row.entry.homeClub + u"  -  "_s + row.entry.awayClub);
        EXPECT_EQ(r.c(id::joupas, k).visible, row.slash);
        // Where the slash is shown it takes the place of the first score, MARQUE 2k - 1. The
        // second score keeps its caption in every row.
        EXPECT_EQ(r.c(id::MARQUE, 2 * k - 1).visible, !row.slash);
        EXPECT_EQ(r.c(id::MARQUE, 2 * k).caption, QString::number(row.entry.awayGoals));
        EXPECT_EQ(r.c(id::ETOILES, k).visible, row.star);
    }
    // Rows beyond the fifth entry are disabled and blank instead of showing zeros.
    for (int k = 6; k <= kListRows; ++k) {
        EXPECT_FALSE(r.c(id::JOUR, k).enabled) << k;
        EXPECT_FALSE(r.c(id::MARQUE, 2 * k).enabled) << k;
        EXPECT_TRUE(r.c(id::MATCH, k).caption.isEmpty()) << k;
    }
    EXPECT_EQ(everyFile(season), before) << "looking changes nothing";
}

TEST_F(Marks, TheListCountsOneTwelveAndTwentyAndForgetsItsRows) {
    writeList(fullList(20));
    ConsoleRun r(season);
    r.click(id::listedesmatchsreportes.toString());
    EXPECT_EQ(r.c(id::NOMBREREP).caption, u"20 MATCHS REPORTES"_s);
    // Twenty entries fill every row there is, so the shorter lists that follow have something to
    // clear away.
    for (int k = 1; k <= kListRows; ++k)
        EXPECT_TRUE(r.c(id::MATCH, k).enabled) << k;
    r.click(id::RETLISTE.toString());
    // The lengths go down, 19, 12, then 1, so each opening finds rows filled by a longer list. Row
    // n + 1 is the first that must be empty again: 20, then 13, then 2.
    for (const auto &[n, text] :
         {std::pair{19, u"19 MATCHS REPORTES"_s}, std::pair{12, u"12 MATCHS REPORTES"_s},
          std::pair{1, u"1 MATCH REPORTE"_s}}) {
        // The file changes while the console is running, so the next opening must read it anew.
        writeList(fullList(n));
        r.click(id::listedesmatchsreportes.toString());
        EXPECT_EQ(r.c(id::NOMBREREP).caption, text);
        EXPECT_TRUE(r.c(id::MATCH, n + 1).caption.isEmpty()) << n;
        EXPECT_FALSE(r.c(id::MATCH, n + 1).enabled) << n;
        r.click(id::RETLISTE.toString());
    }
}

// With nothing to list, the click ends in a message: the menu stays, the list does not open and no
// file is touched.
TEST_F(Marks, AnEmptyListIsToldAndNothingChanges) {
    ConsoleRun r(season);
    const auto before = everyFile(season);
    r.click(id::listedesmatchsreportes.toString());
    ASSERT_EQ(r.services.messages.size(), 1);
    EXPECT_EQ(r.services.messages[0].title, QString(49, u' ') + kTitle);
    EXPECT_EQ(r.services.messages[0].text, QString(174, u' ') + u"La liste des matchs reportés est vide."_s);
    EXPECT_EQ(r.services.messages[0].icon, Icon::Information);
    EXPECT_FALSE(r.c(id::LISTE).visible);
    EXPECT_TRUE(r.c(id::Menu).visible);
    EXPECT_EQ(everyFile(season), before);
}

TEST_F(Marks, TheListReturnsWhereItWasOpened) {
    writeList(fullList(2));
    // from names the place, go leads there from the menu, label and help are what the return
    // button must say, and shownAgain is the control hidden by the list and visible again after
    // the return.
    struct Case {
        const char *from;
        std::function<void(ConsoleRun &)> go;
        QString label;
        QString help;
        ControlId shownAgain;
    };
    const Case cases[] = {
        {"menu", [](ConsoleRun &) {}, u"MENU"_s, u"Retour au menu"_s, id::Menu},
        {"postponed panel", [](ConsoleRun &r) { r.click(id::MATCH_REPORTES.toString()); }, u"RETOUR"_s,
         u"Retour saisies reports"_s, id::REPORTE},
        {"score board", [](ConsoleRun &r) { r.click(id::LANCEMENT.toString()); }, u"Retour Saisies Scores"_s,
         u"Retour Saisies Scores"_s, id::TableauScores},
        {"score help",
         [](ConsoleRun &r) {
             r.click(id::LANCEMENT.toString());
             r.click(id::InfosButs.toString());
         },
         u"Retour Infos Scores"_s, u"Retour Infos Scores"_s, id::TableauScores},
        {"advanced panel", [](ConsoleRun &r) { r.click(id::AVANCER.toString()); }, u"MENU"_s,
         u"Retour au menu"_s, id::MATCHS_AVANCER},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.from);
        // Each case starts from untouched files, so that a launch made by one of them does not
        // decide what the next one opens on.
        TempSeason fresh = TempSeason::shipped();
        fresh.season().writePostponedList({fullList(2)});
        ConsoleRun r(fresh);
        k.go(r);
        // The postponed panel has its own button for the list, MATCHREPORT; the other places use
        // the common one. The comparison goes through std::string so that it compares the text and
        // not two pointers.
        r.click(k.from == std::string("postponed panel") ? u"MATCHREPORT"_s : u"listedesmatchsreportes"_s);
        ASSERT_TRUE(r.c(id::LISTE).visible);
        EXPECT_FALSE(r.c(k.shownAgain).visible);
        EXPECT_EQ(r.c(id::RETLISTE).caption, k.label);
        EXPECT_EQ(r.console.hoverText(id::RETLISTE.toString(), 0), k.help);
        // The button that opened the list changes its help text while the list is shown, and takes
        // the first text back after the return.
        EXPECT_EQ(r.console.hoverText(id::listedesmatchsreportes.toString(), 0),
                  u"La liste des matchs reportés est affichée"_s);
        // Drops what the opening recorded, so that the silence of the second click can be checked.
        r.services.clear();
        r.click(id::listedesmatchsreportes.toString());
        EXPECT_TRUE(r.services.sounds.isEmpty()) << "already shown: nothing";
        r.click(id::RETLISTE.toString());
        EXPECT_FALSE(r.c(id::LISTE).visible);
        EXPECT_TRUE(r.c(k.shownAgain).visible);
        EXPECT_EQ(r.console.hoverText(id::listedesmatchsreportes.toString(), 0),
                  u"Liste des matchs reportés"_s);
    }
}

// ---- the update of postponed matches ----

TEST_F(Marks, TheUpdateRefusesWithoutAPlayableMatch) {
    // A postponed match can be played only if its match day comes before the current one. The
    // second case therefore uses day 5 itself and day 7, a list that is not empty but has nothing
    // to offer.
    struct Case {
        const char *what;
        QVector<PostponedEntry> entries;
        int blanks;
        QString text;
    };
    const Case cases[] = {
        {"empty", {}, 40, QString(174, u' ') + u"La liste des matchs reportés est vide."_s},
        {"all of this day or later",
         {{kDay, PostponementKind::BeforeLaunch, u"NANTES"_s, 0, u"CANNES"_s, 0},
          {kDay + 2, PostponementKind::BeforeLaunch, u"LENS"_s, 0, u"METZ"_s, 0}},
         36,
         u"Aucun match reporté n'est jouable pour l'instant."_s},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        // Written before the console starts, as the start decides from the list whether REPLISTE
        // is enabled.
        writeList(k.entries);
        ConsoleRun r(season);
        r.click(id::Modif.toString());
        r.c(id::REPLISTE).enabled = true; // disabled at start with an empty list
        // Taken after the start and the way to the button, so what is compared is the effect of
        // the refusal alone.
        const auto before = everyFile(season);
        r.services.clear();
        r.click(id::REPLISTE.toString());
        ASSERT_EQ(r.services.messages.size(), 1);
        EXPECT_EQ(r.services.messages[0].title, QString(k.blanks, u' ') + kTitle);
        EXPECT_EQ(r.services.messages[0].text, k.text);
        EXPECT_EQ(r.services.messages[0].icon, Icon::Information);
        EXPECT_EQ(everyFile(season), before);
        // A refusal must not ask for another screen either.
        EXPECT_FALSE(r.console.takeNavigation().has_value());
    }
}

// The only entry belongs to match day 2, earlier than day 5, so the update is possible. Since day
// 5 is not begun, there is nothing to erase and no question to ask.
TEST_F(Marks, AnUpdateBeforeTheLaunchStoresTheLastClosedDayWithoutAsking) {
    writeList({{2, PostponementKind::DuringPlay, u"NANTES"_s, 1, u"CANNES"_s, 1}});
    ConsoleRun r(season);
    ASSERT_TRUE(r.c(id::REPLISTE).enabled);
    r.click(id::Modif.toString());
    r.click(id::REPLISTE.toString());
    const StoredTable classe = season.season().readStandings();
    // CLASSE must stay on match day 4: the selection screen has to find the table as it was before
    // the current day.
    EXPECT_EQ(classe.matchDay, kDay - 1);
    expectSameTable(classe.rows, expectedTable(start, {}), "CLASSE");
    EXPECT_TRUE(r.services.messages.isEmpty()) << "no question: the selection screen opens";
    // Taking the request also removes it from the console, so it is kept here and examined in two
    // steps.
    const auto nav = r.console.takeNavigation();
    ASSERT_TRUE(nav.has_value());
    EXPECT_EQ(nav->target, u"REPORTER"_s) << "the console closes for the selection of the matches to play";
    EXPECT_EQ(nav->leave, Leave::Close);
    // The marker file must be gone although the console was not left through QUIT: closing for
    // another screen counts as a proper end.
    EXPECT_FALSE(season.exists(LaunchQuit::runMarkerName()));
}

// Builds the question for a day number given as text. A number of one digit gets one blank more in
// each run: the first run is 26 blanks for "5" and 25 for "12". The title follows the same rule,
// with 68 and 67.
QString eraseQuestion(const QString &t) {
    const int x = t.size() == 1 ? 1 : 0;
    const auto b = [x](int n) { return QString(x + n, u' '); };
    return b(25) + u"D'après l'ordre chronologique des rencontres,"_s + b(50) + u"la journée n ° "_s + t +
           u" doit d’abord être effacée pour lancer une mise à jour."_s + b(42) +
           u"Vous devrez recommencer la saisie de la journée n ° "_s + t + b(52) +
           u"après avoir saisi les matchs reportés qui ont eu lieu avant."_s + b(30) +
           u"Cliquez sur \"OK\" pour lancer la mise à jour, (la journée n ° "_s + t + u" serra effacée)."_s +
           b(62) + u"Sinon cliquez sur \"Annuler\"."_s;
}

// The day holds goals, a launched table and a postponement of its own, so that the erase has
// something to undo in each file. The question is first refused, then accepted, in the same run.
TEST_F(Marks, ABegunDayIsErasedFirstOnlyWhenTheUserAgrees) {
    writeList({{2, PostponementKind::DuringPlay, u"NANTES"_s, 1, u"CANNES"_s, 1}});
    ConsoleRun r(season);
    r.launch();
    // One goal for AUXERRE and two for GUINGAMP, so fixtures 1 and 2 stand at 1-0 and 0-2 before
    // the erase.
    r.goal(1);
    r.goal(4);
    r.goal(4);
    r.postpone(7); // RENNES - BASTIA, 0-0, kind 0
    r.click(id::MODIFIERREPORT.toString());
    r.click(id::Modif.toString());

    // Cancel (also what Return gives): nothing changes.
    const auto before = everyFile(season);
    // Removes the messages of the preceding clicks, so that the question is the only one counted.
    r.services.clear();
    r.services.answers = {Answer::Cancel};
    r.click(id::REPLISTE.toString());
    ASSERT_EQ(r.services.messages.size(), 1);
    EXPECT_EQ(r.services.messages[0].title, QString(68, u' ') + kTitle);
    EXPECT_EQ(r.services.messages[0].text, eraseQuestion(u"5"_s));
    EXPECT_EQ(r.services.messages[0].icon, Icon::Question);
    // The default button is Cancel, so a key pressed without reading does not erase the day.
    EXPECT_EQ(r.services.messages[0].buttons, Buttons::OkCancelDefaultCancel);
    EXPECT_EQ(everyFile(season), before);
    EXPECT_FALSE(r.console.takeNavigation().has_value());

    // The same button again: the refusal has left the console able to ask a second time.
    r.services.answers = {Answer::Ok};
    r.click(id::REPLISTE.toString());
    const MatchDay day = season.season().readMatchDay(kDay);
    // The day goes back to the form it has before being played: no table of its own, no goals, no
    // postponed status. The date label and the clubs stay.
    EXPECT_FALSE(day.table.has_value());
    EXPECT_EQ(day.dateLabel, u"23 AOUT 1997"_s);
    for (const Fixture &f : day.fixtures) {
        EXPECT_EQ(f.homeGoals + f.awayGoals, 0);
        EXPECT_EQ(f.status, FixtureStatus::Ordinary);
    }
    EXPECT_EQ(day.fixtures[0].homeClub, u"AUXERRE"_s);
    // This is the empty form of the file, compared as bytes.
    EXPECT_EQ(season.bytes(u"AVANCE"_s), QByteArray(" 0 \r\n"));
    // The entry made for RENNES - BASTIA goes with the erased day. The older one, which is what
    // the update is for, must remain.
    EXPECT_EQ(list().entries,
              (QVector<PostponedEntry>{{2, PostponementKind::DuringPlay, u"NANTES"_s, 1, u"CANNES"_s, 1}}));
    const StoredTable classe = season.season().readStandings();
    // The table goes back to the last closed day, without the provisional draws and goals of match
    // day 5.
    EXPECT_EQ(classe.matchDay, kDay - 1);
    expectSameTable(classe.rows, expectedTable(start, {}), "the table of match day 4");
    EXPECT_EQ(r.console.takeNavigation()->target, u"REPORTER"_s);

    // A new start must open the erased day as one never begun: same number, ordinary launch
    // caption, no tick left from the postponement.
    ConsoleRun next(season);
    EXPECT_EQ(next.s().dayNumber, kDay);
    EXPECT_EQ(next.c(id::LANCEMENT).caption, u"Lancement de la journée n° 5"_s);
    EXPECT_FALSE(next.c(id::REPORT, 7).checked);
}

TEST(MarksUpdate, TheQuestionLaysOutTwoDigitDaysWithOneBlankLess) {
    TempSeason season = TempSeason::shipped();
    StoredTable t = season.season().readStandings();
    // With day 11 closed the console opens on day 12, a number of two digits.
    t.matchDay = 11;
    season.season().writeStandings(t);
    season.season().writePostponedList({{{9, PostponementKind::DuringPlay, u"NANTES"_s, 0, u"LENS"_s, 0}}});
    FakeServices services;
    ConsoleModel console(season.store(), services);
    console.start();
    // The launch makes day 12 a begun day. Without it the update would not ask anything.
    console.click(id::LANCEMENT.toString(), 0);
    console.click(id::RETOURMENU.toString(), 0);
    console.click(id::Modif.toString(), 0);
    services.clear();
    services.answers = {Answer::Cancel};
    console.click(id::REPLISTE.toString(), 0);
    ASSERT_EQ(services.messages.size(), 1);
    EXPECT_EQ(services.messages[0].title, QString(67, u' ') + kTitle);
    EXPECT_EQ(services.messages[0].text, eraseQuestion(u"12"_s));
}

// A validated selection counts as a begun day even before its launch: the update has to ask, and
// the erase has to empty AVANCE as well as the table.
TEST_F(Marks, AnAdvancedSelectionNotLaunchedIsErasedToo) {
    writeList({{2, PostponementKind::DuringPlay, u"NANTES"_s, 1, u"CANNES"_s, 1}});
    ConsoleRun r(season);
    // Validates fixtures 2 and 5 without launching them, so no goal and no provisional draw
    // exists.
    r.advance({2, 5});
    ASSERT_EQ(r.c(id::LANCEMENT).caption, u"Lancement de la journée n° 5"_s);
    r.click(id::Modif.toString());
    r.services.clear();
    r.services.answers = {Answer::Ok};
    r.click(id::REPLISTE.toString());
    ASSERT_EQ(r.services.messages.size(), 1);
    EXPECT_EQ(r.services.messages[0].text, eraseQuestion(u"5"_s));
    // Compared with a default object, which is what an empty AVANCE reads as.
    EXPECT_EQ(season.season().readAdvancedMarks(), AdvancedMarks{});
    ConsoleRun next(season);
    EXPECT_FALSE(next.s().openedOnAdvanced);
    EXPECT_TRUE(next.c(id::EQUIPE, 3).enabled);
}

// ---- help lines of the panels ----

TEST_F(Marks, HelpLinesOfThePanels) {
    writeList({{2, PostponementKind::DuringPlay, u"NANTES"_s, 1, u"CANNES"_s, 1}});
    ConsoleRun r(season);
    // Several help lines depend on the state prepared here: fixture 3 is postponed for the line of
    // REMIS, and the tick on fixture 6 gives AVADOM and AVAEXT the names NANTES and CANNES.
    r.postpone(3);
    r.click(id::MODIFIERREPORT.toString());
    r.click(id::AVANCER.toString());
    r.click(id::AVANCE.toString(), 6);
    // An empty text means that the hover must clear the help line.
    const struct {
        QString control;
        int index;
        QString text;
    } rows[] = {
        {u"REMIS"_s, 3, u"Le match CHATEAUROUX - LYON est reporté."_s},
        {u"AVADOM"_s, 0, u"Consulter les matchs avancés de NANTES"_s},
        {u"AVAEXT"_s, 0, u"Consulter les matchs avancés de CANNES"_s},
        {u"AVADOM2"_s, 0, u"Consulter les matchs avancés de NANTES"_s},
        {u"resava"_s, 2, u"Match de coupe"_s},
        {u"resava"_s, 1, QString()},
        {u"resrep"_s, 6, u"Retransmission  TV"_s},
        {u"resrep"_s, 9, QString()},
        {u"raisavance"_s, 0, QString()},
        {u"RETSAIAVA"_s, 0, u"Pour ne pas saisir la raison du match avancé"_s},
        {u"retsairep"_s, 0, u"Pour ne pas saisir la raison du match reporté"_s},
        {u"OK2"_s, 0, u"Retour Menu"_s},
        {u"MODIFIERREPORT"_s, 0, u"Retour Menu"_s},
        {u"AVANCER"_s, 0, u"Uniquement si matchs Avancés de la journée n° 5"_s},
        {u"MATCH_REPORTES"_s, 0, u"Uniquement si matchs Reportés de la journée n° 5"_s},
        {u"REPLISTE"_s, 0, u"Mise à jour de matchs reportés"_s},
        {u"FERMER"_s, 0, u"Verifiez la sélection de matchs avancés non joués."_s},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.control.toStdString());
        // A known text is planted before each hover. Without it, a control that clears the line
        // could not be told from one that leaves it alone.
        r.c(id::Message).caption = u"avant"_s;
        r.console.hover(row.control, row.index);
        EXPECT_EQ(r.c(id::Message).caption, row.text);
    }
    // The rows of a panel leave the help line and name their clubs instead.
    r.click(id::RETSAIAVA.toString());
    r.c(id::Message).caption = u"avant"_s;
    // Row 8 is STRASBOURG - METZ. The planted text must still be there afterwards, while the two
    // club controls take the names.
    r.console.hover(id::AVAMATCH.toString(), 8);
    EXPECT_EQ(r.c(id::Message).caption, u"avant"_s);
    EXPECT_EQ(r.c(id::AVADOM2).caption, u"STRASBOURG"_s);
    EXPECT_EQ(r.c(id::AVAEXT2).caption, u"METZ"_s);
    r.console.hover(id::REPORT.toString(), 9);
    EXPECT_EQ(r.c(id::REPDOM2).caption, u"PARIS"_s);
    EXPECT_EQ(r.c(id::REPEXT2).caption, u"LE HAVRE"_s);
    // The club in this help line was put there by the hover of row 9 just before, so the order of
    // the two hovers matters.
    r.console.hover(id::REPDOM2.toString(), 0);
    EXPECT_EQ(r.c(id::Message).caption, u"Consulter les matchs reportés de PARIS"_s);
}

// ---- across runs ----

// Advanced matches entered in run 1 and left; run 2 opens with them locked and their results in
// the table, and plays the rest of the day; run 3 opens on the next day. The table is checked
// against an independent computation at every step.
TEST_F(Marks, AdvancedMatchesAcrossThreeRuns) {
    // Kept outside the blocks: the results entered in run 1 are needed to compute the table of the
    // later runs. Each block is one run, and its console is gone before the next one starts.
    QVector<Result> advanced;
    {
        ConsoleRun r(season);
        r.advance({2, 5});
        EXPECT_TRUE(r.c(id::FERMER).visible);
        r.launch();
        // Place 1 belongs to fixture 1, which is not in the selection, so the launch leaves it
        // closed.
        EXPECT_FALSE(r.c(id::EQUIPE, 1).enabled);
        // MARSEILLE - GUINGAMP becomes 2-1 and MONACO - TOULOUSE 0-1, four goals in all.
        for (int place : {3, 3, 4, 10})
            r.goal(place);
        advanced = {r.result(2), r.result(5)};
        ASSERT_EQ(advanced[0].homeGoals, 2);
        expectSameTable(r.current(), expectedTable(start, advanced), "run 1, on screen");
        // The file is checked as well as the screen, since it is the file that run 2 will open.
        expectSameTable(season.season().readStandings().rows, expectedTable(start, advanced),
                        "run 1, CLASSE");
        r.click(id::RETOURMENU.toString());
        EXPECT_FALSE(r.c(id::FERMER).visible) << "the quit is open once the selection is launched";
        r.quit();
        EXPECT_TRUE(
            r.services.messages.last().text.contains(u"Les matchs avancés en cours de la journée n ° 5"_s));
    }
    QVector<Result> all = advanced;
    {
        ConsoleRun r(season);
        ASSERT_EQ(r.s().dayNumber, kDay);
        // The day already has results, so the button speaks of a return to it although this run
        // has launched nothing yet.
        EXPECT_EQ(r.c(id::LANCEMENT).caption, u"Retour à la journée n° 5"_s);
        for (int k : {2, 5}) {
            // Locked means already played in an earlier run: both clubs are closed and the fixture
            // can no longer be postponed.
            EXPECT_EQ(r.s().marks[k - 1].advancedLocked, 1) << k;
            EXPECT_FALSE(r.c(id::EQUIPE, 2 * k).enabled) << k;
            EXPECT_FALSE(r.c(id::REPORT, k).enabled) << k;
            for (const QString &club : {r.club(2 * k - 1), r.club(2 * k)})
                EXPECT_EQ(r.line(club).before, r.line(club).current)
                    << "the result belongs to the before values";
        }
        EXPECT_EQ(r.c(id::BUT, 3).caption, u"2"_s);
        EXPECT_EQ(r.c(id::BUT, 10).caption, u"1"_s);
        // The goals of the earlier run count in the day's total from the start: 2 + 1 + 0 + 1.
        EXPECT_EQ(r.c(id::BUTS).caption, u"4"_s);
        expectSameTable(r.current(), expectedTable(start, advanced), "run 2, at start");

        r.launch();
        // The launch of the rest adds seven provisional draws to the two advanced results. A
        // locked match must not count a second time.
        QVector<Result> draws = advanced;
        for (int k : {1, 3, 4, 6, 7, 8, 9})
            draws.append({r.club(2 * k - 1), r.club(2 * k), 0, 0});
        expectSameTable(r.current(), expectedTable(start, draws), "run 2, launched");
        // Gives 1-0 in fixture 1, 0-2 in fixture 3, 1-0 in fixture 6, 0-1 in fixture 7 and 3-0 in
        // fixture 9; fixtures 4 and 8 stay at 0-0.
        for (int place : {1, 6, 6, 11, 14, 17, 17, 17})
            r.goal(place);
        for (int k : {1, 3, 4, 6, 7, 8, 9})
            all.append(r.result(k));
        expectSameTable(r.current(), expectedTable(start, all), "run 2, on screen");
        r.quit();
        EXPECT_TRUE(r.services.messages.last().text.contains(u"La journée n ° 5 est terminée."_s));
    }
    // Once the day is closed the selection must be emptied, or the next day would open with
    // fixtures of the old one marked.
    EXPECT_EQ(season.season().readAdvancedMarks(), AdvancedMarks{});
    const StoredTable classe = season.season().readStandings();
    EXPECT_EQ(classe.matchDay, kDay);
    expectSameTable(classe.rows, expectedTable(start, all), "after run 2, CLASSE");
    {
        ConsoleRun r(season);
        EXPECT_EQ(r.s().dayNumber, kDay + 1);
        expectSameTable(r.current(), expectedTable(start, all), "run 3, on screen");
        // Nothing of match day 6 has been played, so for every club the value before the day and
        // the current one are the same.
        for (const TableLine &l : r.console.context().table.lines)
            EXPECT_EQ(l.before, l.current) << l.current.club.toStdString();
    }
}

// A run that dies (the model is dropped without any end) right after a marking operation: the
// next start opens into the state the marks stand for.
TEST_F(Marks, KilledRightAfterAPostponementBeforeTheLaunch) {
    {
        ConsoleRun r(season);
        r.postpone(3);
    }
    // The block above ended without quit(), so this start finds only what the mark itself had
    // written.
    ConsoleRun next(season);
    EXPECT_EQ(next.s().dayNumber, kDay);
    EXPECT_TRUE(next.c(id::REPORT, 3).checked);
    EXPECT_TRUE(next.c(id::REMIS, 3).visible);
    EXPECT_FALSE(next.c(id::AVANCE, 3).enabled);
    // The day is opened again with its mark, and that must not enter the fixture in the list a
    // second time.
    EXPECT_EQ(list().entries.size(), 1);
    EXPECT_EQ(next.c(id::LANCEMENT).caption, u"Lancement de la journée n° 5"_s);
    next.launch();
    // The expected table is computed after the launch with eight draws; fixture 3 is left out
    // because its mark came back from the files.
    expectSameTable(
        next.current(),
        [&] {
            QVector<Result> draws;
            for (int k : {1, 2, 4, 5, 6, 7, 8, 9})
                draws.append({next.club(2 * k - 1), next.club(2 * k), 0, 0});
            return expectedTable(start, draws);
        }(),
        "launched");
}

TEST_F(Marks, KilledRightAfterAPostponementDuringTheDay) {
    QVector<Result> played;
    {
        ConsoleRun r(season);
        r.launch();
        // CHATEAUROUX leads 1-0 when its match is stopped, and MONTPELLIER wins 0-1 in fixture 1.
        r.goal(5);
        r.goal(2);
        r.postpone(3);
        // Read from the screen while the first run still exists; fixture 3 is skipped because it
        // no longer counts.
        for (int k : {1, 2, 4, 5, 6, 7, 8, 9})
            played.append(r.result(k));
    }
    ConsoleRun next(season);
    EXPECT_EQ(next.s().dayNumber, kDay + 1) << "a launched day counts as played";
    EXPECT_EQ(list().entries, (QVector<PostponedEntry>{
                                  {kDay, PostponementKind::DuringPlay, u"CHATEAUROUX"_s, 1, u"LYON"_s, 0}}));
    EXPECT_EQ(season.season().readMatchDay(kDay).fixtures[2].status, FixtureStatus::Postponed);
    expectSameTable(season.season().readStandings().rows, expectedTable(start, played), "CLASSE");
}

// Between the validation and the launch nothing has been played. The next start must show the
// selection again, open to change, and not take the two matches for finished ones.
TEST_F(Marks, KilledRightAfterOK2TheSelectionWaitsForItsLaunch) {
    {
        ConsoleRun r(season);
        r.advance({2, 5});
    }
    ConsoleRun next(season);
    EXPECT_EQ(next.s().dayNumber, kDay);
    for (int k = 1; k <= kFixtures; ++k) {
        SCOPED_TRACE(k);
        const bool selected = k == 2 || k == 5;
        EXPECT_EQ(next.c(id::AVANCE, k).checked, selected);
        EXPECT_TRUE(next.c(id::AVANCE, k).enabled) << "not locked: never played";
        EXPECT_EQ(next.s().marks[k - 1].advancedLocked, 0);
        EXPECT_EQ(next.c(id::PASJOUER, k).visible, !selected);
    }
    EXPECT_TRUE(next.c(id::FERMER).visible);
    EXPECT_EQ(next.c(id::LANCEMENT).caption, u"Lancement de la journée n° 5"_s);
    expectSameTable(next.current(), expectedTable(start, {}), "nothing played");
    // CLASSE is still on match day 4, as the validation writes no result.
    EXPECT_EQ(next.s().storedDayNumber, kDay - 1);

    next.launch();
    EXPECT_TRUE(next.c(id::EQUIPE, 3).enabled);
    EXPECT_FALSE(next.c(id::EQUIPE, 1).enabled);
    // Place 9 is MONACO, at home in fixture 5, which becomes 1-0; fixture 2 keeps the 0-0 of the
    // launch.
    next.goal(9);
    expectSameTable(
        next.current(),
        expectedTable(start, {{u"MARSEILLE"_s, u"GUINGAMP"_s, 0, 0}, {u"MONACO"_s, u"TOULOUSE"_s, 1, 0}}),
        "the selection played");
}

// Unticking the last advanced match takes the day back to not launched: a kill then must not be
// settled as a day of advanced matches played.
TEST_F(Marks, KilledRightAfterTheLastAdvancedMatchWasUnticked) {
    {
        ConsoleRun r(season);
        r.advance({2});
        r.launch();
        // A goal is entered on purpose: it must disappear with the tick and not return at the next
        // start.
        r.goal(3);
        r.click(id::RETOURMENU.toString());
        r.click(id::AVANCER.toString());
        // The second click on the same fixture takes its tick away. It was the only one, so the
        // day stops being launched.
        r.click(id::AVANCE.toString(), 2);
        ASSERT_FALSE(r.s().launched);
    }
    ConsoleRun next(season);
    EXPECT_EQ(next.s().dayNumber, kDay);
    EXPECT_TRUE(next.services.messages.isEmpty()) << "nothing played to tell about";
    EXPECT_EQ(next.s().marks[1].advancedLocked, 0) << "not locked as played";
    EXPECT_EQ(next.c(id::LANCEMENT).caption, u"Lancement de la journée n° 5"_s);
    expectSameTable(next.current(), expectedTable(start, {}), "nothing played");
}

// ---- one change per mark ----

using test::ScriptedFileSystem;
using Files = QMap<QString, QByteArray>;

// Files that the target already holds under other names are left there, so it is called on a
// season just created. Each run of a loop can then start from the same bytes.
void copyInto(const TempSeason &from, const TempSeason &to) {
    for (const QString &name : from.files())
        to.write(name, from.bytes(name));
}

// Every control of the console, in the layout's order.
QVector<Control> screenOf(ConsoleModel &console) {
    QVector<Control> out;
    // The copies are taken by value in the order of the layout, so two pictures of the screen can
    // be compared position by position. Every entry of the layout must have its control, as the
    // pointer found is used at once.
    for (const LayoutEntry &e : consoleLayout())
        out.append(*console.controls().find(e.name, e.index));
    return out;
}

// Serves the failure messages: it names what differs, for example REPORT(3), instead of leaving
// two long lists to compare. Both vectors must come from screenOf, since position i is taken for
// entry i of the layout.
QString differingControls(const QVector<Control> &a, const QVector<Control> &b) {
    QStringList names;
    const LayoutTable &layout = consoleLayout();
    for (qsizetype i = 0; i < layout.size() && i < a.size() && i < b.size(); ++i)
        if (!(a[i] == b[i]))
            names.append(layout[i].name + u'(' + QString::number(layout[i].index) + u')');
    return names.join(u' ');
}

// Like differingControls, but for files; the names are sorted because a QSet has no fixed order.
QString differingFiles(const Files &a, const Files &b) {
    QStringList names;
    // Goes over the names of both sides. A missing file reads as empty bytes, so the presence is
    // compared too; otherwise a file that vanished would pass for an empty one.
    for (const QString &k : QSet<QString>(a.keyBegin(), a.keyEnd()) | QSet<QString>(b.keyBegin(), b.keyEnd()))
        if (a.value(k) != b.value(k) || a.contains(k) != b.contains(k))
            names.append(k);
    names.sort();
    return names.join(u' ');
}

// Dies as ScriptedFileSystem does, then lets go of its descriptors as the system does for a
// process that died.
class Dying : public ScriptedFileSystem {
public:
    explicit Dying(int call) : ScriptedFileSystem(Mode::Die, call) {}
    // Closes what the killed operation had left open, straight through the system call and not
    // through the scripted one. Without it, each round of the loop would leave descriptors open in
    // the test process.
    ~Dying() override {
        for (const int fd : std::as_const(m_open))
            ::close(fd);
    }
    int open(const char *path, int flags, mode_t permissions) override {
        const int fd = ScriptedFileSystem::open(path, flags, permissions);
        // Only descriptors really obtained are remembered; a failed open returns a negative
        // number.
        if (fd >= 0)
            m_open.insert(fd);
        return fd;
    }
    int close(int fd) override {
        // Forgotten before it is closed, so the destructor cannot close the same number again
        // after the system has given it to another file.
        m_open.remove(fd);
        return ScriptedFileSystem::close(fd);
    }

private:
    QSet<int> m_open;
};

// One mark on its panel: what the user did before it, then the click that makes it.
struct MarkRoad {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char *name;
    // These steps run on a disk that does not fail and are not counted; only the calls made by
    // mark are made to die or fail.
    std::function<void(ConsoleRun &)> before;
    std::function<void(ConsoleRun &)> mark;
};
// Found by GoogleTest through the namespace of MarkRoad; it shows the road by its name in the
// reports.
void PrintTo(const MarkRoad &road, std::ostream *os) {
    *os << road.name;
}

// The reason panel is closed within the same step, so the screen compared afterwards is the panel
// of advanced matches with its new tick.
void tickAdvanced(ConsoleRun &r, int k) {
    r.click(id::AVANCE.toString(), k);
    if (r.c(id::raisavance).visible)
        r.click(id::resava.toString(), 12);
}

// Each road brings the console onto the right panel before the mark. A change that fails must
// leave the screen as it was before the mark, so the way to the panel cannot be part of the mark
// itself.
const MarkRoad kMarkRoads[] = {
    {"postponed_before_the_launch", [](ConsoleRun &r) { r.click(id::MATCH_REPORTES.toString()); },
     [](ConsoleRun &r) { r.postpone(3); }},
    {"postponed_during_the_day",
     [](ConsoleRun &r) {
         r.launch();
         // A score of 2-1 in fixture 3 and 1-0 in fixture 1, so the mark has to change the table
         // and the goals along with the list and the day.
         for (int place : {5, 5, 6, 1})
             r.goal(place);
         r.click(id::RETOURMENU.toString());
         r.click(id::MATCH_REPORTES.toString());
     },
     [](ConsoleRun &r) { r.postpone(3); }},
    {"unmarked_before_the_launch", [](ConsoleRun &r) { r.postpone(4); },
     [](ConsoleRun &r) { r.postpone(4); }},
    {"unmarked_during_the_day",
     [](ConsoleRun &r) {
         r.launch();
         r.goal(5);
         r.goal(6);
         r.postpone(3);
     },
     [](ConsoleRun &r) { r.postpone(3); }},
    // The day's postponement stopped during play takes kind 1: the list is in the change too.
    {"advanced_during_the_day",
     [](ConsoleRun &r) {
         r.launch();
         r.postpone(6);
         r.click(id::MODIFIERREPORT.toString());
         r.click(id::AVANCER.toString());
     },
     [](ConsoleRun &r) { tickAdvanced(r, 1); }},
    {"advanced_selection_validated",
     [](ConsoleRun &r) {
         r.click(id::AVANCER.toString());
         tickAdvanced(r, 2);
     },
     [](ConsoleRun &r) { r.click(id::OK2.toString()); }},
};

// Runs the tests below once per road, each time on the season prepared by Marks, with match day 4
// closed.
class MarkChanges : public Marks, public ::testing::WithParamInterface<MarkRoad> {
protected:
    // The road once on a sound disk.
    struct Sound {
        // Files before and after the mark on a disk that works: the two states that are allowed
        // after a kill or a failure.
        Files before, after;
        int calls = 0;
        QVector<Control> screen; // after the mark
    };
    Sound soundRun() {
        Sound out;
        TempSeason copy;
        copyInto(season, copy);
        // Serves the start and the steps before the mark. The store keeps only a pointer to it, so
        // it must live until another file system is set.
        ScriptedFileSystem quick;
        copy.store().setFileSystem(&quick);
        ConsoleRun r(copy);
        GetParam().before(r);
        out.before = everyFile(copy);
        // A new object just for the mark, so calls is the number of file operations of the mark
        // alone. The tests use it as the upper limit of their loops.
        ScriptedFileSystem counter;
        copy.store().setFileSystem(&counter);
        GetParam().mark(r);
        // Puts the store back on its own file system before the final reading, so that reading
        // adds nothing to the count.
        copy.store().setFileSystem(nullptr);
        out.calls = counter.calls;
        out.after = everyFile(copy);
        out.screen = screenOf(r.console);
        return out;
    }
};

// Killed at every call the mark makes: after the next start's recovery every file is as before
// the mark or every one as after it; never the list without the day's status, nor the reverse.
TEST_P(MarkChanges, KilledAtAnyCallTheFilesAreAllOldOrAllNew) {
    const Sound sound = soundRun();
    // A road that changed no file would make the comparison below pass whatever happened.
    ASSERT_NE(sound.before, sound.after);
    int old = 0, made = 0;
    // Call numbers start at 1 and go up to the last one of the sound run. Each round repeats the
    // whole road on new files with the death one call later.
    for (int n = 1; n <= sound.calls; ++n) {
        SCOPED_TRACE("killed at call " + std::to_string(n) + " of " + std::to_string(sound.calls));
        TempSeason copy;
        copyInto(season, copy);
        {
            ScriptedFileSystem quick;
            copy.store().setFileSystem(&quick);
            ConsoleRun r(copy);
            GetParam().before(r);
            // The call numbers of the sound run fit this copy only if the road has led to exactly
            // the same files.
            ASSERT_EQ(everyFile(copy), sound.before);
            Dying dying(n);
            copy.store().setFileSystem(&dying);
            // The exception leaves the click where the process would have died. Every n up to the
            // number counted must be reached, so a round without it is an error.
            EXPECT_THROW(GetParam().mark(r), ScriptedFileSystem::Killed);
            copy.store().setFileSystem(nullptr);
        }
        // A separate store on the same directory plays the next start: it finishes or discards the
        // change that was under way, knowing only the files.
        ASSERT_TRUE(SeasonStore(copy.path()).recover());
        const Files now = everyFile(copy);
        EXPECT_TRUE(now == sound.before || now == sound.after)
            << "not as before: " << differingFiles(now, sound.before).toStdString()
            << "; not as after: " << differingFiles(now, sound.after).toStdString();
        (now == sound.before ? old : made) += 1;
    }
    // Both outcomes must occur: an early death takes the mark back, a late one completes it. If
    // one were missing, the kills would not have covered both sides of the decisive step.
    EXPECT_GT(old, 0);
    EXPECT_GT(made, 0);
}

// Every call failing, once or for good: a change not made leaves every file, the screen and the
// table as before the click, and says so once in French; a change past its point of no return is
// the mark made.
TEST_P(MarkChanges, AFailedChangeLeavesTheMarkAsItWasAndSaysSo) {
    const Sound sound = soundRun();
    int kept = 0;
    // With one failure, the calls that follow it work again; with a lasting one, even the attempts
    // to tidy up fail. The outcome must be correct in both cases.
    for (const auto mode : {ScriptedFileSystem::Mode::FailOnce, ScriptedFileSystem::Mode::FailForGood}) {
        for (int n = 1; n <= sound.calls; ++n) {
            SCOPED_TRACE(std::string(mode == ScriptedFileSystem::Mode::FailOnce ? "once" : "for good") +
                         ", call " + std::to_string(n) + " of " + std::to_string(sound.calls));
            TempSeason copy;
            copyInto(season, copy);
            ScriptedFileSystem quick;
            copy.store().setFileSystem(&quick);
            ConsoleRun r(copy);
            GetParam().before(r);
            // Screen and table are copied after the preparation and before the failing disk is
            // set, as the state that a refused mark must give back.
            const QVector<Control> screenBefore = screenOf(r.console);
            const QVector<TableLine> tableBefore = r.console.context().table.lines;
            r.services.clear();
            ScriptedFileSystem failing(mode, n, EIO);
            copy.store().setFileSystem(&failing);
            // Unlike a kill, an error is returned to the console, which has to deal with it and go
            // on; no exception is expected here.
            GetParam().mark(r);
            copy.store().setFileSystem(nullptr);
            QStringList told;
            // Keeps only the messages about saving or about the data directory, so that other
            // messages of the road do not enter the count.
            for (const QString &t : r.services.messageTexts())
                if (t.contains(u"L'enregistrement du fichier"_s) || t.contains(u"Le dossier des données"_s))
                    told.append(t);
            // What the next start finds, once it has completed or thrown away what the failure left.
            ASSERT_TRUE(SeasonStore(copy.path()).recover());
            const Files now = everyFile(copy);
            // The files decide which case applies: if they are unchanged, the mark was not made,
            // and the user must be told once while screen and table go back.
            if (now == sound.before) {
                ++kept;
                ASSERT_EQ(told.size(), 1);
                EXPECT_TRUE(told[0].contains(u"Aucun fichier n'a été modifié"_s)) << told[0].toStdString();
                EXPECT_TRUE(screenOf(r.console) == screenBefore)
                    << differingControls(screenOf(r.console), screenBefore).toStdString();
                EXPECT_TRUE(r.console.context().table.lines == tableBefore);
            } else {
                EXPECT_TRUE(now == sound.after) << differingFiles(now, sound.after).toStdString();
                // The mark was made in spite of the error. One message is allowed but not
                // required, and the screen must be that of a mark without any failure.
                EXPECT_LE(told.size(), 1);
                EXPECT_TRUE(screenOf(r.console) == sound.screen)
                    << differingControls(screenOf(r.console), sound.screen).toStdString();
            }
        }
    }
    // At least one failure must have stopped a change; otherwise the branch for a refused mark was
    // never tried.
    EXPECT_GT(kept, 0);
}

// Each road becomes a test of its own, named after it, so a single road can be run or reported
// alone.
INSTANTIATE_TEST_SUITE_P(Roads, MarkChanges, ::testing::ValuesIn(kMarkRoads),
                         [](const auto &instance) { return std::string(instance.param.name); });

// An advanced selection confirmed empty, or emptied and confirmed again, records nothing: the
// day never looks begun, at this run's quit nor at the next one's.
TEST_F(Marks, AnEmptyAdvancedSelectionRecordsNothing) {
    struct Case {
        const char *name;
        std::function<void(ConsoleRun &)> select;
    };
    const Case cases[] = {
        {"nothing ticked",
         [](ConsoleRun &r) {
             r.click(id::AVANCER.toString());
             r.click(id::OK2.toString());
         }},
        {"ticked, validated, unticked",
         [](ConsoleRun &r) {
             r.advance({2});
             // Shows that the selection really was stored, so the confirmation that follows has
             // something to empty. A failure here leaves the lambda only, not the test.
             ASSERT_EQ(r.season.season().readAdvancedMarks().matchDay, kDay);
             r.click(id::AVANCER.toString());
             r.click(id::AVANCE.toString(), 2);
             r.click(id::OK2.toString());
         }},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        TempSeason copy;
        copyInto(season, copy);
        {
            ConsoleRun r(copy);
            k.select(r);
            EXPECT_EQ(copy.season().readAdvancedMarks(), AdvancedMarks{});
            EXPECT_TRUE(r.c(id::QUIT).visible);
            r.quit();
        }
        // The quit must not close match day 5: CLASSE stays on day 4.
        EXPECT_EQ(copy.season().readStandingsDay(), kDay - 1);
        {
            // The same check one run later. A trace left in the files could go unseen by the run
            // that made it and still make the next quit close the day.
            ConsoleRun r(copy);
            EXPECT_EQ(r.s().dayNumber, kDay);
            EXPECT_FALSE(r.s().openedOnAdvanced);
            EXPECT_EQ(r.c(id::LANCEMENT).caption, u"Lancement de la journée n° 5"_s);
            r.quit();
        }
        EXPECT_EQ(copy.season().readStandingsDay(), kDay - 1) << "a day never played";
        ConsoleRun third(copy);
        EXPECT_EQ(third.s().dayNumber, kDay);
    }
}

// One advanced match played and locked, the eight others postponed: nothing is left to launch,
// and the day closes in that run, whether by Quit, by another end, or by a kill settled at the
// next start. The table closed counts the advanced match alone.
TEST_F(Marks, AnAdvancedMatchAndEightPostponedCloseTheDayInTheSameRun) {
    // Quit goes through the button, Signal through endWithoutQuit(), and Kill has no branch of its
    // own: the console is simply dropped and the next start has to close the day.
    enum class End { Quit, Signal, Kill };
    const End ends[] = {End::Quit, End::Signal, End::Kill};
    for (const End end : ends) {
        SCOPED_TRACE(int(end));
        TempSeason copy;
        copyInto(season, copy);
        Result advanced;
        {
            ConsoleRun r(copy);
            r.advance({2});
            r.launch();
            // MARSEILLE - GUINGAMP ends 2-1, the only result that the day will have.
            for (int place : {3, 3, 4})
                r.goal(place);
            advanced = r.result(2);
            r.quit();
        }
        {
            ConsoleRun r(copy);
            ASSERT_EQ(r.s().marks[1].advancedLocked, 1);
            // Every fixture except the locked one. With these eight postponed and one played, none
            // is left open.
            for (int k : {1, 3, 4, 5, 6, 7, 8, 9})
                r.postpone(k);
            r.click(id::MODIFIERREPORT.toString());
            EXPECT_EQ(r.c(id::LISTENMR).caption, u"8 MATCHS REPORTES"_s);
            EXPECT_FALSE(r.c(id::LANCEMENT).enabled) << "nothing to launch";
            r.console.hover(id::QUIT.toString(), 0);
            // Announced before any end is chosen: the day already counts as finished at this
            // point.
            EXPECT_EQ(r.c(id::Message).caption, u"Golazium lancera la journée n ° 6"_s);
            if (end == End::Quit) {
                r.quit();
                EXPECT_EQ(r.services.messages.last().text,
                          QString(43, u' ') + u"Vous quittez GOLAZIUM."_s + QString(98, u' ') +
                              u"La journée n ° 5 est terminée."_s + QString(82, u' ') +
                              u"La journée n ° 6 est en attente de lancement."_s);
            } else if (end == End::Signal) {
                r.console.endWithoutQuit();
            }
        }
        // Whatever the end was, this start must find the same result: day 6, an empty selection,
        // and one 2-1 in the table.
        ConsoleRun next(copy);
        EXPECT_EQ(next.s().dayNumber, kDay + 1);
        EXPECT_FALSE(next.s().openedOnAdvanced);
        EXPECT_EQ(copy.season().readAdvancedMarks(), AdvancedMarks{});
        EXPECT_EQ(copy.season().readNumber(u"ACTUEL"_s), 0);
        expectSameTable(next.current(), expectedTable(start, {advanced}), "the day closed");
        const PostponedList waiting = copy.season().readPostponedList();
        // The eight matches stay in the list after the day is closed, still under match day 5, to
        // be played later.
        EXPECT_EQ(waiting.entries.size(), 8);
        for (const PostponedEntry &e : waiting.entries)
            EXPECT_EQ(e.matchDay, kDay);
        const MatchDay day = copy.season().readMatchDay(kDay);
        for (int k = 1; k <= kFixtures; ++k)
            EXPECT_EQ(day.fixtures[k - 1].status, k == 2 ? FixtureStatus::Advanced : FixtureStatus::Postponed)
                << k;
    }
}

// ---- damaged files ----

TEST(MarksDamage, TheConsoleOpensMarksWhatItCanAndNamesTheFileOnce) {
    struct Case {
        const char *what;
        const char *file;
        QByteArray bytes;
    };
    // The first REPORT announces 3 entries and holds 1; the second announces 1 and holds 2. Both
    // must show one match. The first AVANCE gives ten flags for nine fixtures, the second a match
    // day outside the season.
    const Case cases[] = {
        {"REPORT shorter than its count", "REPORT", " 3 \r\n 4 \r\n 1 \r\nNANTES\r\n 0 \r\nLENS\r\n 0 \r\n"},
        {"REPORT longer than its count", "REPORT",
         " 1 \r\n 4 \r\n 1 \r\nNANTES\r\n 0 \r\nLENS\r\n 0 \r\n 4 \r\n 1 \r\nMETZ\r\n 0 \r\nLYON\r\n 0 \r\n"},
        {"AVANCE of a tenth fixture", "AVANCE",
         "5\r\n 0 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\n"},
        {"AVANCE of match day 60", "AVANCE", "60\r\n 1 \r\n"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        TempSeason season = TempSeason::shipped();
        StoredTable t = season.season().readStandings();
        // Day 4 is stored as closed so that the console opens on day 5, the day named in the first
        // damaged AVANCE.
        t.matchDay = kDay - 1;
        season.season().writeStandings(t);
        season.write(QString::fromLatin1(k.file), k.bytes);
        FakeServices services;
        ConsoleModel console(season.store(), services);
        // The ConsoleModel is started directly because the message given at the start is what is
        // tested, and ConsoleRun would have cleared it.
        console.start();
        const QStringList told = services.messageTexts();
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].contains(QString::fromLatin1(k.file))) << told[0].toStdString();
        EXPECT_EQ(services.messages[0].icon, Icon::Exclamation);
        EXPECT_EQ(console.context().state.dayNumber, kDay);
        // The second flag is set, so fixture 2 is ticked. The tenth is dropped and must not slip
        // onto fixture 9.
        if (QByteArray(k.file) == "AVANCE" && k.bytes.startsWith("5")) {
            EXPECT_TRUE(console.controls()(id::AVANCE, 2).checked) << "the fixtures that exist are marked";
            EXPECT_FALSE(console.controls()(id::AVANCE, 9).checked);
        }
        if (QByteArray(k.file) == "REPORT") {
            // After the start's message is removed, opening the list reads the damaged file again
            // and must stay silent about it.
            services.clear();
            console.click(id::listedesmatchsreportes.toString(), 0);
            EXPECT_EQ(console.controls()(id::NOMBREREP).caption, u"1 MATCH REPORTE"_s);
            EXPECT_TRUE(services.messages.isEmpty()) << "told once";
        }
    }
}

TEST_F(Marks, AnErasedDayWithoutAStoredTableBeforeItKeepsEveryClub) {
    MatchDay previous = season.season().readMatchDay(kDay - 1);
    // Takes away the table stored with match day 4, which the erase of a begun day would otherwise
    // read.
    previous.table.reset();
    season.season().writeMatchDay(previous);
    writeList({{2, PostponementKind::DuringPlay, u"NANTES"_s, 1, u"CANNES"_s, 1}});
    ConsoleRun r(season);
    r.launch();
    r.goal(1);
    r.click(id::RETOURMENU.toString());
    r.services.answers = {Answer::Ok};
    r.click(id::REPLISTE.toString());
    const StoredTable classe = season.season().readStandings();
    EXPECT_EQ(classe.matchDay, kDay - 1);
    // The start table must come back all the same, with every club in it and without the goal and
    // the draws of the erased day.
    expectSameTable(classe.rows, expectedTable(start, {}), "the values before the day");
}

} // namespace
} // namespace golazium
