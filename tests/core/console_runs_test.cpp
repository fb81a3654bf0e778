// A season across runs: what one run of the console leaves, the next start opens on. Each row
// plays a start, a launch, goals and an end, then starts again on the same data directory.
#include "console/consoleids.h"
#include "console/consolemodel.h"
#include "support/consolemarks.h"
#include "support/fakeservices.h"
#include "support/seasonfixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace id = golazium::ids::console;

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::TempSeason;

// One run of the console on the season directory.
class ConsoleRun {
public:
    // Two runs one after the other on the same TempSeason are two starts of the program on one
    // data directory. No destructor here quits the console, so a run that goes out of scope
    // without quit() or endWithoutQuit() plays a kill.
    explicit ConsoleRun(TempSeason &copy) : season(copy), console(copy.store(), services) { console.start(); }

    ConsoleState &state() { return console.context().state; }
    Control &c(ControlId name, int index = 0) { return console.controls()(name, index); }
    void launch() { console.click(id::LANCEMENT.toString(), 0); }
    // Places count the clubs fixture by fixture, home then away: fixture k has places 2k-1 and 2k,
    // so place 4 is the away club of fixture 2. A goal can open the scorer entry, which is
    // cancelled here so that the goal stays and the next click finds the console free.
    void goal(int place) {
        console.click(id::EQUIPE.toString(), place);
        if (console.parts().scorer.isOpen())
            console.click(id::annulbuteur.toString(), 0);
    }
    void postpone(int k) { test::markPostponed(console, k); }
    void selectAdvanced(std::initializer_list<int> fixtures) { test::markAdvanced(console, fixtures); }
    // The answer is set before the click because the question comes up while the click is handled.
    // Assigning a new list also drops answers left from before.
    void quit() {
        services.answers = {Answer::Ok};
        console.hover(id::QUIT.toString(), 0);
        console.click(id::QUIT.toString(), 0);
        EXPECT_TRUE(console.programEnds());
    }

    TempSeason &season;
    FakeServices services;
    ConsoleModel console;
};

// The whole table is read and written back with another day number, so the rest of it stays as
// shipped. With 4 stored the next start opens on day 5; with 34 the season is over.
void storeDay(TempSeason &season, int day) {
    StoredTable t = season.season().readStandings();
    t.matchDay = day;
    season.season().writeStandings(t);
}

const AdvancedMarks kNoAdvanced{};
const AdvancedMarks kAdvanced2And5{5, {0, 1, 0, 0, 1, 0, 0, 0, 0}};

// The advanced matches 2 and 5 of match day 5 entered and left for later.
void advancedMatchesDone(TempSeason &season) {
    ConsoleRun run(season);
    run.selectAdvanced({2, 5});
    run.launch();
    run.goal(3);
    run.goal(3);
    run.quit();
}

// One row of the table test. play is called unchecked and must be set; before and check may be
// empty and are then skipped. A name starting with Killed tells the test to expect the run marker
// and to compare the advanced marks and ACTUEL after the next start instead of before it.
struct Outcome {
    const char *name;
    int storedDay;                            // CLASSE line 1 before the first start
    std::function<void(TempSeason &)> before; // earlier runs, if any
    std::function<void(ConsoleRun &)> play;   // the run under test, up to its end
    int classeDay;
    AdvancedMarks avance;
    // 1 in the rows where advanced matches were launched and the day itself is still to be
    // returned to, 0 in the others.
    int actuel;
    int opensOn;
    std::function<void(ConsoleRun &)> check; // the next start
};
void PrintTo(const Outcome &o, std::ostream *os) {
    *os << o.name;
}

const Outcome kOutcomes[] = {
    {"DayClosed",
     4,
     {},
     [](ConsoleRun &r) {
         r.launch();
         r.goal(1);
         r.goal(1);
         r.goal(2);
         r.quit();
     },
     5,
     kNoAdvanced,
     0,
     6,
     [](ConsoleRun &r) {
         const MatchDay day5 = r.season.season().readMatchDay(5);
         EXPECT_EQ(day5.fixtures[0].homeGoals, 2);
         EXPECT_EQ(day5.fixtures[0].awayGoals, 1);
         const ConsoleContext &context = r.console.context();
         const TableLine &home = context.table.lines[context.table.indexOf(day5.fixtures[0].homeClub)];
         // The 2-1 win gives 3 points. Both values are 3 because day 6 has not begun: what the
         // table held before it already includes day 5.
         EXPECT_EQ(home.current.points, 3) << "day 5 is in the table the next start reads";
         EXPECT_EQ(home.before.points, 3);
         EXPECT_EQ(r.c(id::LANCEMENT).caption, u"Lancement de la journée n° 6"_s);
     }},
    {"DayPostponed",
     4,
     {},
     [](ConsoleRun &r) {
         // No launch here: with all nine fixtures postponed there is nothing left to play, and the
         // quit closes day 5 all the same.
         for (int k = 1; k <= 9; ++k)
             r.postpone(k);
         r.quit();
     },
     5,
     kNoAdvanced,
     0,
     6,
     {}},
    {"AdvancedMatchesDone",
     4,
     {},
     [](ConsoleRun &r) {
         // Place 3 is the home club of fixture 2, one of the two selected. The quit leaves the
         // other matches of day 5 unplayed, so the next start opens on 5 again and not on 6.
         r.selectAdvanced({2, 5});
         r.launch();
         r.goal(3);
         r.quit();
     },
     5,
     kAdvanced2And5,
     1,
     5,
     [](ConsoleRun &r) {
         EXPECT_TRUE(r.state().openedOnAdvanced);
         for (int k : {2, 5}) {
             EXPECT_EQ(r.state().marks[k - 1].advancedLocked, 1) << k;
             EXPECT_TRUE(r.c(id::AVANCE, k).checked) << k;
             EXPECT_FALSE(r.c(id::EQUIPE, 2 * k - 1).enabled) << k;
         }
         EXPECT_EQ(r.c(id::BUT, 3).caption, u"1"_s) << "the advanced goals are shown again";
         EXPECT_EQ(r.c(id::LANCEMENT).caption, u"Retour à la journée n° 5"_s);
     }},
    {"NotStartedNoAdvanced",
     4,
     {},
     [](ConsoleRun &r) { r.quit(); },
     4,
     kNoAdvanced,
     0,
     5,
     [](ConsoleRun &r) { EXPECT_EQ(r.c(id::LANCEMENT).caption, u"Lancement de la journée n° 5"_s); }},
    {"EntryUnfinished", 4, advancedMatchesDone,
     [](ConsoleRun &r) {
         // This run opens on the advanced matches an earlier run left, and quits without going
         // back to the day. The expected values are those of AdvancedMatchesDone, so such a quit
         // must leave the day still waiting for its return.
         ASSERT_EQ(r.c(id::LANCEMENT).caption, u"Retour à la journée n° 5"_s);
         r.quit();
     },
     5, kAdvanced2And5, 1, 5,
     [](ConsoleRun &r) { EXPECT_EQ(r.c(id::LANCEMENT).caption, u"Retour à la journée n° 5"_s); }},
    // Nothing of the day was played: CLASSE takes back the number of the day before it.
    {"NotStartedAdvancedPending",
     4,
     {},
     [](ConsoleRun &r) {
         // Same selection as in AdvancedMatchesDone, without the launch: the marks are kept, but
         // CLASSE ends at 4 and ACTUEL at 0.
         r.selectAdvanced({2, 5});
         r.quit();
     },
     4,
     kAdvanced2And5,
     0,
     5,
     [](ConsoleRun &r) { EXPECT_TRUE(r.state().openedOnAdvanced); }},
    {"SeasonOver",
     34,
     {},
     [](ConsoleRun &r) { r.quit(); },
     34,
     kNoAdvanced,
     0,
     34,
     [](ConsoleRun &r) {
         EXPECT_TRUE(r.state().seasonOver);
         EXPECT_FALSE(r.c(id::LANCEMENT).enabled);
     }},
    {"LastDayClosedEndsTheSeason",
     33,
     {},
     [](ConsoleRun &r) {
         r.launch();
         r.goal(5);
         r.quit();
     },
     34,
     kNoAdvanced,
     0,
     34,
     [](ConsoleRun &r) {
         EXPECT_TRUE(r.state().seasonOver);
         EXPECT_EQ(r.season.season().readNumber(u"BUTWAV"_s), 0);
         EXPECT_FALSE(r.c(id::BUTWAV).checked);
     }},
    // Ends that are not a Quit: killed (the run just stops), or ended in order by the window
    // manager or a signal.
    {"KilledBeforeLaunch",
     4,
     {},
     [](ConsoleRun &) {},
     4,
     kNoAdvanced,
     0,
     5,
     [](ConsoleRun &r) { EXPECT_TRUE(r.services.messages.isEmpty()) << "nothing to tell"; }},
    {"KilledAfterGoals",
     4,
     {},
     [](ConsoleRun &r) {
         // Nothing is saved at the end of this run, so the goals found by the next start were
         // written as they were entered. Place 4 scored twice, hence two away goals for fixture 2.
         r.launch();
         r.goal(1);
         r.goal(4);
         r.goal(4);
     },
     5,
     kNoAdvanced,
     0,
     6,
     [](ConsoleRun &r) {
         const MatchDay day5 = r.season.season().readMatchDay(5);
         EXPECT_EQ(day5.fixtures[0].homeGoals, 1);
         EXPECT_EQ(day5.fixtures[1].awayGoals, 2);
         ASSERT_EQ(r.services.messages.size(), 1);
         EXPECT_EQ(r.services.messages[0].icon, Icon::Information);
         EXPECT_EQ(
             r.services.messages[0].text,
             QString(20, u' ') + u"GOLAZIUM a été fermé sans passer par Quitter pendant la journée n ° 5."_s +
                 QString(40, u' ') + u"Les scores saisis sont conservés : la journée n ° 5 est terminée."_s +
                 QString(40, u' ') + u"La journée n ° 6 est en attente de lancement."_s);
     }},
    {"KilledDuringAdvancedMatches",
     4,
     {},
     [](ConsoleRun &r) {
         // A kill keeps the day open when advanced matches alone were launched, whereas
         // KilledAfterGoals closes it: the next start offers the return to day 5.
         r.selectAdvanced({2, 5});
         r.launch();
         r.goal(3);
     },
     5,
     kAdvanced2And5,
     1,
     5,
     [](ConsoleRun &r) {
         EXPECT_EQ(r.c(id::LANCEMENT).caption, u"Retour à la journée n° 5"_s);
         EXPECT_EQ(r.c(id::BUT, 3).caption, u"1"_s);
         ASSERT_EQ(r.services.messages.size(), 1);
         EXPECT_TRUE(
             r.services.messages[0].text.contains(u"Les scores des matchs avancés saisis sont conservés."_s));
     }},
    {"KilledOnTheLastDay",
     33,
     {},
     [](ConsoleRun &r) { r.launch(); },
     34,
     kNoAdvanced,
     0,
     34,
     [](ConsoleRun &r) {
         EXPECT_TRUE(r.state().seasonOver);
         EXPECT_TRUE(r.services.messages.value(0).text.endsWith(u"Fin de la saison."_s));
     }},
    {"EndedBeforeLaunch",
     4,
     {},
     [](ConsoleRun &r) { r.console.endWithoutQuit(); },
     4,
     kNoAdvanced,
     0,
     5,
     [](ConsoleRun &r) { EXPECT_TRUE(r.services.messages.isEmpty()); }},
    {"EndedAfterGoals",
     4,
     {},
     [](ConsoleRun &r) {
         r.launch();
         r.goal(2);
         r.console.endWithoutQuit();
     },
     5,
     kNoAdvanced,
     0,
     6,
     [](ConsoleRun &r) {
         EXPECT_TRUE(r.services.messages.isEmpty()) << "an orderly end leaves nothing to tell";
         EXPECT_EQ(r.season.season().readMatchDay(5).fixtures[0].awayGoals, 1);
     }},
    // A selection validated, not launched (the quit is guarded), then a signal or a logout.
    {"EndedWithAnAdvancedSelectionNotLaunched",
     4,
     {},
     [](ConsoleRun &r) {
         test::selectAdvanced(r.console, {2, 5});
         ASSERT_TRUE(r.c(id::FERMER).visible);
         r.console.endWithoutQuit();
     },
     4,
     kAdvanced2And5,
     0,
     5,
     [](ConsoleRun &r) {
         EXPECT_TRUE(r.services.messages.isEmpty());
         EXPECT_EQ(r.state().storedDayNumber, 4);
         for (int k : {2, 5}) {
             EXPECT_TRUE(r.c(id::AVANCE, k).checked) << k;
             // AdvancedMatchesDone expects 1 here, after a launch. A selection that was merely
             // validated is ticked but not locked.
             EXPECT_EQ(r.state().marks[k - 1].advancedLocked, 0) << "waiting for its launch, not played";
         }
         EXPECT_EQ(r.c(id::LANCEMENT).caption, u"Lancement de la journée n° 5"_s);
     }},
    {"ClosedByTheWindowManagerDuringAdvancedMatches",
     4,
     {},
     [](ConsoleRun &r) {
         r.selectAdvanced({2, 5});
         r.launch();
         EXPECT_TRUE(r.console.closeByWindowManager());
     },
     5,
     kAdvanced2And5,
     1,
     5,
     {}},
};

class Outcomes : public ::testing::TestWithParam<Outcome> {};

TEST_P(Outcomes, WhatTheNextStartFinds) {
    const Outcome &o = GetParam();
    TempSeason season = TempSeason::shipped();
    storeDay(season, o.storedDay);
    if (o.before)
        o.before(season);
    {
        ConsoleRun run(season);
        o.play(run);
        // A failed ASSERT inside play leaves just the lambda, so the test has to stop itself here.
        if (::testing::Test::HasFatalFailure())
            return;
    }
    // What the next start reads, after the end or the kill.
    const Season files = season.season();
    const bool killed = QString::fromLatin1(o.name).startsWith(u"Killed"_s);
    // KilledBeforeLaunch does nothing after its start and still expects the marker, so the
    // start-up writes it; an orderly end removes it.
    EXPECT_EQ(season.exists(LaunchQuit::runMarkerName()), killed);
    if (!killed) {
        EXPECT_EQ(files.readStandingsDay(), o.classeDay);
        EXPECT_EQ(files.readAdvancedMarks(), o.avance);
        EXPECT_EQ(files.readNumber(u"ACTUEL"_s), o.actuel);
    }

    ConsoleRun next(season);
    EXPECT_EQ(next.state().dayNumber, o.opensOn);
    EXPECT_EQ(next.c(id::NUMJOUR).caption, QString::number(o.opensOn));
    if (o.check)
        o.check(next);
    if (killed) {
        // Settled by this start: the same files as after the orderly end.
        EXPECT_EQ(files.readAdvancedMarks(), o.avance);
        EXPECT_EQ(files.readNumber(u"ACTUEL"_s), o.actuel);
        // This run ends in order without playing anything, so the third start must open on the
        // same day and find no marker to report.
        next.console.endWithoutQuit();
        ConsoleRun third(season);
        EXPECT_EQ(third.state().dayNumber, o.opensOn) << "settled once";
        EXPECT_TRUE(third.services.messages.isEmpty()) << "told once";
    }
}

// The row's name becomes part of the test name, so names must be unique and hold just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(AcrossRuns, Outcomes, ::testing::ValuesIn(kOutcomes),
                         [](const auto &instance) { return std::string(instance.param.name); });

// A services fake that asks for the end of the program while a given sound plays, as a signal
// or the window manager may do while a handler waits for its sound.
class EndDuringSound : public FakeServices {
public:
    std::function<void()> onSound;
    QString during;
    void playSound(const QString &word) override {
        FakeServices::playSound(word);
        if (word == during && onSound) {
            // Moved out and cleared before the call, so that a sound played by f cannot start it
            // again and the function is not replaced while it runs.
            auto f = std::move(onSound);
            onSound = nullptr;
            f();
        }
    }
};

TEST(EndOfRun, AnEndAskedForDuringAHandlerWaitsForIt) {
    TempSeason season = TempSeason::shipped();
    storeDay(season, 4);
    {
        EndDuringSound services;
        ConsoleModel console(season.store(), services);
        console.start();
        // Set after start(), so that a sound of the start-up cannot trigger the end.
        services.during = u"CLICK"_s;
        services.onSound = [&] {
            console.endWithoutQuit();
            EXPECT_FALSE(console.programEnds()) << "not in the middle of the launch";
        };
        console.click(id::LANCEMENT.toString(), 0);
        EXPECT_TRUE(console.context().state.launched);
        // True once the click has returned: the end was asked for during the sound and carried out
        // after the launch. This would also fail if the sound had never played.
        EXPECT_TRUE(console.programEnds());
        EXPECT_FALSE(season.exists(LaunchQuit::runMarkerName()));
    }
    FakeServices services;
    ConsoleModel next(season.store(), services);
    next.start();
    EXPECT_EQ(next.context().state.dayNumber, 6) << "the launch finished, then the day was settled as closed";
    EXPECT_TRUE(services.messages.isEmpty());
}

TEST(EndOfRun, AnEndBeforeTheStartUpWritesNothing) {
    TempSeason season = TempSeason::shipped();
    storeDay(season, 4);
    const QByteArray classe = season.bytes(u"CLASSE"_s);
    FakeServices services;
    ConsoleModel console(season.store(), services);
    // start() is not called: with no day opened there is nothing to settle, so CLASSE must keep
    // its bytes and no window size may be asked for.
    console.endWithoutQuit();
    EXPECT_TRUE(console.programEnds());
    EXPECT_EQ(season.bytes(u"CLASSE"_s), classe);
    EXPECT_TRUE(services.sizeRequests.isEmpty());
}

TEST(EndOfRun, AMarkerThatDoesNotMatchClasseIsDropped) {
    TempSeason season = TempSeason::shipped();
    storeDay(season, 7);
    // A marker for match day 5 while CLASSE says 7: something else wrote CLASSE since.
    season.season().writeNumbers(LaunchQuit::runMarkerName(), {4, 0, 5});
    FakeServices services;
    ConsoleModel console(season.store(), services);
    console.start();
    EXPECT_EQ(console.context().state.dayNumber, 8);
    EXPECT_TRUE(services.messages.isEmpty());
}

TEST(EndOfRun, ADamagedMarkerIsDroppedSilently) {
    TempSeason season = TempSeason::shipped();
    storeDay(season, 4);
    // A text that is not a number, under the marker's name. The start must go on from CLASSE, 4 +
    // 1 = 5, as if there were no marker.
    season.write(LaunchQuit::runMarkerName(), "garbage\r\n");
    FakeServices services;
    ConsoleModel console(season.store(), services);
    console.start();
    EXPECT_EQ(console.context().state.dayNumber, 5);
    EXPECT_TRUE(services.messages.isEmpty()) << "not reported as a damaged season file";
}

} // namespace
} // namespace golazium
