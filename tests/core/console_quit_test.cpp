// The quit of the console: the preview under the pointer, the six boxes to the character, the
// resets before the box, ACTUEL whatever the answer, and what OK and Cancel leave behind.
#include "console/consoleids.h"
#include "console/consolemodel.h"
#include "support/consolemarks.h"
#include "support/fakeservices.h"
#include "support/seasonfixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace id = golazium::ids::console;

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::TempSeason;

// A run of n spaces. The box texts contain long runs between their phrases, and writing the length
// as a number makes a wrong one visible in the tables below.
QString b(int n) {
    return QString(n, u' ');
}

// Holds the steps shared by the tests of this file. It does not derive from a gtest class, so it
// can be added as a second base both to the parameterised suites and to the plain ones. The
// console is created by start(), not by the constructor, because tests must first be able to
// change the season's files.
class QuitFixture {
public:
    QuitFixture() : season(TempSeason::shipped()) {}

    // CLASSE line 1 before the start: the console opens on the day after it.
    void storeDay(int day) {
        // Reads the table and writes it back with another day, so the other standings lines stay
        // as shipped. With 4 stored, the console opens on match day 5. Call it before start().
        StoredTable t = season.season().readStandings();
        t.matchDay = day;
        season.season().writeStandings(t);
    }
    // To be called before the helpers that use the console, since the pointer is null until then.
    // What the start recorded is dropped.
    void start() {
        console = std::make_unique<ConsoleModel>(season.store(), services);
        console->start();
        services.clear();
    }
    ConsoleState &state() { return console->context().state; }
    Control &c(ControlId name, int index = 0) { return console->controls()(name, index); }

    void postpone(int k) { test::markPostponed(*console, k); }
    void selectAdvanced(std::initializer_list<int> fixtures) { test::markAdvanced(*console, fixtures); }
    void launch() { console->click(id::LANCEMENT.toString(), 0); }
    // Clicks a team's place, from 1 to 18. If the choice of a scorer opens, it is cancelled so
    // that the next click finds it closed; the goal itself stays, as CancelKeepsTheConsoleWorking
    // shows with homeGoals at 1.
    void goal(int place) {
        console->click(id::EQUIPE.toString(), place);
        if (console->parts().scorer.isOpen())
            console->click(id::annulbuteur.toString(), 0);
    }
    // The pointer passes over the button before the click, as with a real mouse, so the preview
    // runs first. The answer is set after the clearing and is the one the box receives.
    void quit(Answer answer) {
        services.clear();
        services.answers = {answer};
        console->hover(id::QUIT.toString(), 0);
        console->click(id::QUIT.toString(), 0);
    }

    // Hand-over files holding something else than their reset form, to see whether they are reset.
    void dirtyHandOvers() {
        // Call it after the case has been played: a launch or a selection may write some of these
        // files itself, and the values put here must be the last ones before the quit.
        const Season s = season.season();
        s.writeReturnCode({5});
        s.writeInProgress(1);
        s.writeShownFixtures({1, 1, 1, 1, 1, 1, 1, 1, 1});
        StoredTable rep = s.readStandings();
        rep.matchDay = 3;
        s.writePostponedTable(rep);
        // Marks that already carry a match day are left in place, so an advanced selection made by
        // the case is not overwritten.
        if (s.readAdvancedMarks().matchDay == 0)
            s.writeAdvancedMarks(AdvancedMarks{7, {0, 0, 1, 0, 0, 0, 0, 0, 0}});
        // The cases expect 0 or 1 in ACTUEL, so a 7 found afterwards would mean the quit did not
        // write it.
        s.writeNumber(u"ACTUEL"_s, 7);
    }
    // Raw bytes rather than parsed values, so a difference in form counts too: one zero and three
    // zeros are not the same RETOUR. ACTUEL is left out because it changes whatever the answer and
    // is checked separately.
    QMap<QString, QByteArray> handOvers() const {
        QMap<QString, QByteArray> files;
        for (const auto &name : {u"RETOUR"_s, u"SUITE"_s, u"ENCOUR"_s, u"CLASREP"_s, u"AVANCE"_s})
            files.insert(name, season.bytes(name));
        return files;
    }
    // Built with the layout formatters, so the expected bytes follow the file format if it
    // changes.
    static QMap<QString, QByteArray> resetForm() {
        return {{u"RETOUR"_s, layout::formatNumbers({0})},
                {u"SUITE"_s, layout::formatNumbers({0})},
                {u"ENCOUR"_s, layout::formatNumbers(QVector<int>(9, 0))},
                {u"CLASREP"_s, layout::formatStoredTable(StoredTable{})},
                {u"AVANCE"_s, layout::formatAdvancedMarks(AdvancedMarks{})}};
    }

    // The console comes last so that it is destroyed first, before the services and the season it
    // was given.
    TempSeason season;
    FakeServices services;
    std::unique_ptr<ConsoleModel> console;
};

const QString kTitle = b(69) + u"GOLAZIUM 98"_s;
const QString kFirst = b(43) + u"Vous quittez GOLAZIUM."_s;

// One situation at the quit and what must follow. The expected values hold for both answers,
// except the last two, which apply to OK.
struct QuitCase {
    // Also ends up in the test name, so it must be unique and made of letters, digits or
    // underscores, as gtest requires.
    const char *name;
    int storedDay;               // CLASSE line 1 before the start
    // A plain function pointer: lambdas fit here as long as they capture nothing.
    void (*play)(QuitFixture &); // after the start, before the quit
    QString text;                // after "Vous quittez GOLAZIUM."
    Icon icon;
    // True when the hand-over files must be back in their reset form before the box is answered;
    // they then stay reset even after Cancel.
    bool resets;
    int actuel;
    int classeAfterOk;  // CLASSE line 1 once OK is answered
    bool moveOnAfterOk; // OK also writes ENCOUR and RETOUR for the next match day
};
// gtest finds this by the argument's namespace and prints the name in place of the bytes of the
// structure.
void PrintTo(const QuitCase &c, std::ostream *os) {
    *os << c.name;
}

void nothing(QuitFixture &) {}

// The rows differ by the state of the day. Those that find it over, closed or wholly postponed
// reset the files, ask with the Question icon and put 0 in ACTUEL; the others keep the files and
// inform. The run of spaces before each phrase differs from row to row and is part of what is
// tested.
const QuitCase kQuitCases[] = {
    {"SeasonOver", 34, nothing,
     b(109) + u"Fin de la saison."_s + b(87) + u"Golazium vous donne rendez-vous la saison prochaine."_s,
     Icon::Question, true, 0, 34, false},
    {"DayPostponed", 4,
     [](QuitFixture &f) {
         // All nine fixtures are postponed without a launch: stored day 4 opens day 5, and OK
         // moves CLASSE to 5 with day 6 waiting.
         for (int k = 1; k <= 9; ++k)
             f.postpone(k);
     },
     b(98) + u"La journée n ° 5 est reportée."_s + b(82) + u"La journée n ° 6 est en attente de lancement."_s,
     Icon::Question, true, 0, 5, false},
    {"LastDayPostponedWaitsOnItself", 33,
     [](QuitFixture &f) {
         // Stored day 33 opens day 34, the last one. There is no day 35 to wait for, so the text
         // names 34 twice.
         for (int k = 1; k <= 9; ++k)
             f.postpone(k);
     },
     b(98) + u"La journée n ° 34 est reportée."_s + b(82) +
         u"La journée n ° 34 est en attente de lancement."_s,
     Icon::Question, true, 0, 34, false},
    {"DayClosed", 4,
     [](QuitFixture &f) {
         // A launched day with a goal entered counts as closed. OK then also writes the files for
         // the next day, unlike the postponed case above.
         f.launch();
         f.goal(1);
     },
     b(98) + u"La journée n ° 5 est terminée."_s + b(82) + u"La journée n ° 6 est en attente de lancement."_s,
     Icon::Question, true, 0, 5, true},
    {"DayClosedEndsTheSeason", 33, [](QuitFixture &f) { f.launch(); },
     b(98) + u"La journée n ° 34 est terminée."_s + b(107) + u"Fin de la saison."_s, Icon::Question, true, 0,
     34, true},
    {"DayClosedWhenNineFixturesAreMarked", 4,
     [](QuitFixture &f) {
         // Five advanced fixtures and four postponed ones make nine, so the day counts as closed
         // and the files are reset. OK does not go on to write ENCOUR and RETOUR for the next day
         // here.
         f.selectAdvanced({5, 6, 7, 8, 9});
         f.launch();
         for (int k = 1; k <= 4; ++k)
             f.postpone(k);
     },
     b(98) + u"La journée n ° 5 est terminée."_s + b(82) + u"La journée n ° 6 est en attente de lancement."_s,
     Icon::Question, true, 0, 5, false},
    {"AdvancedMatchesDone", 4,
     [](QuitFixture &f) {
         // Place 3 is the home side of fixture 2, one of the two selected. The day stays
         // unfinished: no reset, and ACTUEL is 1, while CLASSE already stands at 5.
         f.selectAdvanced({2, 5});
         f.launch();
         f.goal(3);
     },
     b(70) + u"Les matchs avancés en cours de la journée n ° 5 sont terminés."_s + b(62) +
         u"Les autres matchs de cette journée,"_s + b(72) +
         u" pourront êtres saisis lors d'un prochain lancement."_s,
     Icon::Information, false, 1, 5, false},
    {"EntryUnfinished", 4, [](QuitFixture &f) { f.c(id::LANCEMENT).caption = u"Retour à la journée n° 5"_s; },
     b(70) + u"La saisie des matchs de la journée n ° 5 n'étant pas terminé,"_s + b(56) +
         u"pourra être continuée lors d'un prochain lancement."_s,
     Icon::Information, false, 1, 4, false},
    // A day not launched takes back the number found at start, an advanced selection pending too.
    {"EntryUnfinishedWithAdvancedPending", 4,
     [](QuitFixture &f) {
         // The day is not launched; the caption alone is set to the "Retour" form, and the box
         // then speaks of an entry begun but unfinished.
         f.c(id::LANCEMENT).caption = u"Retour à la journée n° 5"_s;
         f.selectAdvanced({3});
     },
     b(60) + u"La saisie des matchs avancés actuels de la journée n ° 5 n'étant pas terminé,"_s + b(37) +
         u"pourra être continuée lors d'un prochain lancement."_s,
     Icon::Information, false, 1, 4, false},
    {"NotStarted", 4, nothing,
     b(70) + u"La saisie des matchs de la journée n ° 5 n’ayant pas débuté,"_s + b(56) +
         u"pourra commencer lors d'un prochain lancement."_s,
     Icon::Information, false, 0, 4, false},
    {"NotStartedWithAdvancedPending", 4, [](QuitFixture &f) { f.selectAdvanced({3}); },
     b(70) + u"La saisie des matchs de la journée n ° 5 n’ayant pas débuté,"_s + b(37) +
         u"pourra commencer lors d'un prochain lancement."_s,
     Icon::Information, false, 0, 4, false},
    // Pending means an advanced box still enabled; a locked box with an open postponed box is not.
    {"NotStartedAdvancedBoxLocked", 4,
     [](QuitFixture &f) {
         // Fixture 3 is marks[2], as the marks count from 0 and the boxes from 1. With its
         // advanced box locked the selection is no longer pending, so the text has 56 spaces as in
         // NotStarted, and not the 37 of the row above.
         f.selectAdvanced({3});
         f.state().marks[2].postponed = true;
         f.c(id::AVANCE, 3).enabled = false;
     },
     b(70) + u"La saisie des matchs de la journée n ° 5 n’ayant pas débuté,"_s + b(56) +
         u"pourra commencer lors d'un prochain lancement."_s,
     Icon::Information, false, 0, 4, false},
};

class QuitBoxes : public ::testing::TestWithParam<std::tuple<QuitCase, Answer>>, public QuitFixture {};

// The order is essential: the day is stored before the start, the files are dirtied after the case
// is played, and the snapshots come last before the quit.
TEST_P(QuitBoxes, BoxResetsAndAnswer) {
    const auto &[q, answer] = GetParam();
    storeDay(q.storedDay);
    start();
    q.play(*this);
    dirtyHandOvers();
    const QMap<QString, QByteArray> before = handOvers();
    // Read after the play because a launch can already have moved CLASSE; Cancel must leave this
    // value, not the one stored at first.
    const int classeBefore = season.season().readStandingsDay();

    quit(answer);

    ASSERT_EQ(services.messages.size(), 1);
    const auto &box = services.messages[0];
    EXPECT_EQ(box.title, kTitle);
    EXPECT_EQ(box.text, kFirst + q.text);
    EXPECT_EQ(box.icon, q.icon);
    EXPECT_EQ(box.buttons, Buttons::OkCancel);
    // value(0) gives an empty string when nothing was played, so a missing click fails the
    // comparison without reading past the list.
    EXPECT_EQ(services.sounds.value(0), u"CLICK"_s);
    EXPECT_EQ(season.season().readNumber(u"ACTUEL"_s), q.actuel) << "written whatever the answer";

    // Without a reset the files must still hold the dirty bytes, which shows that the quit left
    // them alone.
    QMap<QString, QByteArray> expected = q.resets ? resetForm() : before;
    // Cancel undoes nothing that was done before the box, but the program goes on: no close
    // request, no applause, no change of screen size, and the run marker stays.
    if (answer == Answer::Cancel) {
        EXPECT_EQ(handOvers(), expected) << "the resets made before the box stay";
        EXPECT_EQ(season.season().readStandingsDay(), classeBefore);
        EXPECT_FALSE(console->programEnds());
        EXPECT_FALSE(console->window().closeRequested);
        EXPECT_FALSE(services.sounds.contains(u"APPLAUDI"_s));
        EXPECT_TRUE(services.sizeRequests.isEmpty());
        EXPECT_TRUE(season.exists(LaunchQuit::runMarkerName())) << "the run goes on";
        return;
    }
    // ENCOUR is nine zeros in the reset form as well, so RETOUR is what shows this step: three
    // zeros here against one after the reset.
    if (q.moveOnAfterOk) {
        expected[u"ENCOUR"_s] = layout::formatNumbers(QVector<int>(9, 0));
        expected[u"RETOUR"_s] = layout::formatNumbers({0, 0, 0});
    }
    EXPECT_EQ(handOvers(), expected);
    EXPECT_EQ(season.season().readStandingsDay(), q.classeAfterOk);
    EXPECT_EQ(services.sounds.last(), u"APPLAUDI"_s);
    ASSERT_FALSE(services.sizeRequests.isEmpty());
    EXPECT_EQ(services.sizeRequests.last(), QSize(1024, 768)) << "the size found at start";
    EXPECT_TRUE(console->programEnds());
    EXPECT_TRUE(console->window().closeRequested);
    EXPECT_FALSE(season.exists(LaunchQuit::runMarkerName()));
}

// Twelve situations with two answers each give 24 tests, named like DayClosed_Ok and
// DayClosed_Cancel.
INSTANTIATE_TEST_SUITE_P(SixCases, QuitBoxes,
                         ::testing::Combine(::testing::ValuesIn(kQuitCases),
                                            ::testing::Values(Answer::Ok, Answer::Cancel)),
                         [](const auto &instance) {
                             return std::string(std::get<0>(instance.param).name) +
                                    (std::get<1>(instance.param) == Answer::Ok ? "_Ok" : "_Cancel");
                         });

class QuitDetails : public ::testing::Test, public QuitFixture {};

// The click is answered with Cancel, so the change from 1 to 0 cannot come from the work that
// follows OK.
TEST_F(QuitDetails, TheEndOfTheSeasonTurnsTheGoalSoundOffBeforeTheBox) {
    storeDay(33);
    start();
    launch();
    ASSERT_EQ(season.season().readNumber(u"BUTWAV"_s), 1);
    services.answers = {Answer::Cancel};
    console->click(id::QUIT.toString(), 0);
    EXPECT_EQ(season.season().readNumber(u"BUTWAV"_s), 0);
}

// The preview alone leaves nextDayNumber at 34 for the same stored day
// (SeasonOverWithLaunchDisabled); the 35 found here comes from the click that follows it.
TEST_F(QuitDetails, SeasonOverDisablesTheLaunchAndLooksPastTheLastDay) {
    storeDay(34);
    start();
    quit(Answer::Cancel);
    EXPECT_FALSE(c(id::LANCEMENT).enabled);
    EXPECT_EQ(state().nextDayNumber, 35);
}

// After a refused quit the launched day 5 must still take goals: place 1 is the home side of the
// first fixture. A second quit, answered OK, must then end the program as usual.
TEST_F(QuitDetails, CancelKeepsTheConsoleWorking) {
    storeDay(4);
    start();
    launch();
    quit(Answer::Cancel);
    goal(1);
    EXPECT_EQ(season.season().readMatchDay(5).fixtures[0].homeGoals, 1);
    EXPECT_EQ(season.season().readStandingsDay(), 5);
    quit(Answer::Ok);
    EXPECT_TRUE(console->programEnds());
}

struct PreviewCase {
    const char *name;
    int storedDay;
    void (*play)(QuitFixture &);
    QString message;
    int nextDay;
};
void PrintTo(const PreviewCase &c, std::ostream *os) {
    *os << c.name;
}

// Stored day 4 means day 5 is on screen. Untouched, it is offered again; launched, the preview
// moves to 6; launched with advanced matches still open to change, it stays at 5. Launching day 34
// gives 35, past the end.
const PreviewCase kPreviews[] = {
    {"IdleRelaunchesTheSameDay", 4, nothing, u"Golazium relancera la journée n ° 5"_s, 5},
    {"LaunchedMovesOn", 4, [](QuitFixture &f) { f.launch(); }, u"Golazium lancera la journée n ° 6"_s, 6},
    {"LaunchedLastDayEndsTheSeason", 33, [](QuitFixture &f) { f.launch(); }, u"Fin de la saison."_s, 35},
    {"SeasonOverWithLaunchDisabled", 34, nothing, u"Fin de la saison."_s, 34},
    {"AdvancedStillChangeableStays", 4,
     [](QuitFixture &f) {
         f.selectAdvanced({2});
         f.launch();
     },
     u"Golazium relancera la journée n ° 5"_s, 5},
};

class QuitPreview : public ::testing::TestWithParam<PreviewCase>, public QuitFixture {};

// Hovers without clicking. The text must appear in the message line and also be what hoverText
// returns, so the two cannot drift apart.
TEST_P(QuitPreview, PointerOverQuit) {
    const PreviewCase &p = GetParam();
    storeDay(p.storedDay);
    start();
    p.play(*this);
    console->hover(id::QUIT.toString(), 0);
    EXPECT_EQ(c(id::Message).caption, p.message);
    EXPECT_EQ(state().nextDayNumber, p.nextDay);
    EXPECT_EQ(console->hoverText(id::QUIT.toString(), 0), p.message);
}

INSTANTIATE_TEST_SUITE_P(Quit, QuitPreview, ::testing::ValuesIn(kPreviews),
                         [](const auto &instance) { return std::string(instance.param.name); });

class Launch : public ::testing::Test, public QuitFixture {};

// Fixtures 2 and 5 fill places 3, 4, 9 and 10. Those four teams start level, which gives one match
// played and one point each; the other fourteen stay at zero and locked.
TEST_F(Launch, AdvancedSelectionOpensOnlyItsFixturesAndGivesThemTheDraw) {
    storeDay(4);
    start();
    selectAdvanced({2, 5});
    launch();
    const ConsoleContext &context = console->context();
    for (int k = 1; k <= 9; ++k) {
        const bool advanced = k == 2 || k == 5;
        EXPECT_EQ(state().marks[k - 1].advancedActive, advanced) << k;
        // Fixture k holds places 2k-1 and 2k, home side first.
        for (int p : {2 * k - 1, 2 * k}) {
            EXPECT_EQ(c(id::EQUIPE, p).enabled, advanced) << p;
            const TableLine &line = context.table.lines[context.table.indexOf(c(id::EQUIPE, p).caption)];
            EXPECT_EQ(line.current.played, advanced ? 1 : 0) << p;
            EXPECT_EQ(line.current.points, advanced ? 1 : 0) << p;
        }
    }
    EXPECT_EQ(c(id::LANCEMENT).caption, u"Retour à la journée n° 5"_s);
    EXPECT_TRUE(state().launched);
}

// The advanced match is written into day 5 before the start, so it is already there when the
// console loads the day. After the launch the loop finds all 18 places locked and their goals
// hidden, 7 and 8 of the stored match included.
TEST_F(Launch, AStoredAdvancedMatchClosesTheOtherFixtures) {
    storeDay(4);
    MatchDay day = season.season().readMatchDay(5);
    day.fixtures[3].status = FixtureStatus::Advanced;
    season.season().writeMatchDay(day, FigureForm::Number);
    start();
    launch();
    for (int p = 1; p <= 18; ++p) {
        EXPECT_FALSE(c(id::EQUIPE, p).enabled) << p;
        EXPECT_FALSE(c(id::BUT, p).visible) << p;
    }
}

TEST_F(Launch, OpensTheOrdinaryFixturesAndHidesTheirWaitingMarker) {
    storeDay(4);
    start();
    // Fixture 4 alone shows the waiting marker, and its two teams, places 7 and 8, are locked
    // below to match.
    for (int k = 1; k <= 9; ++k)
        c(id::PASJOUER, k).visible = k == 4;
    c(id::EQUIPE, 7).enabled = c(id::EQUIPE, 8).enabled = false;
    launch();
    EXPECT_FALSE(c(id::PASJOUER, 4).visible);
    EXPECT_TRUE(c(id::EQUIPE, 7).enabled);
    EXPECT_TRUE(c(id::BUT, 8).visible);
    const ConsoleContext &context = console->context();
    // Opening a fixture and crediting a draw are separate steps: the teams become clickable, yet
    // their line still counts no match played.
    EXPECT_EQ(context.table.lines[context.table.indexOf(c(id::EQUIPE, 7).caption)].current.played, 0)
        << "a fixture shown as not played gets no draw";
}

} // namespace
} // namespace golazium
