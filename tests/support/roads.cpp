/*
 * Holds a table of roads through the program's screens, with helpers to capture, restore and
 * compare the files of a season. A road has one function that builds the season and one that
 * brings real models up to a chosen step, then returns that step as an action still to be run. The
 * season must be built before the preparation, on the same TempSeason. Actions share ownership of
 * their models but refer to the season's store and the services, so the caller must keep both
 * alive until the action has run.
 */
#include "support/roads.h"
#include "console/consoleids.h"
#include "postponed/selectionids.h"

#include "calendar/calendarmodel.h"
#include "calendar/daygrid.h"
#include "clubs/infosmodel.h"
#include "console/consolemodel.h"
#include "corrections/correctionsmodel.h"
#include "corrections/modifrep.h"
#include "cups/europemodel.h"
#include "postponed/lateentry.h"
#include "postponed/selection.h"
#include "scorers/correctionscreen.h"
#include "shared/reinit.h"
#include "support/consolemarks.h"
#include "support/correctedseason.h"
#include "support/postponedroad.h"
#include "support/seasonchecks.h"
#include "support/storedstates.h"

#include <gtest/gtest.h>

#include <QDir>

#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;

namespace golazium::test {

Files everything(const QString &dir) {
    Files out;
    // Hidden files are taken too, so the map holds more than the named season files.
    for (const QString &name : QDir(dir).entryList(QDir::Files | QDir::Hidden))
        out.insert(name, fileBytes(dir, name));
    return out;
}

// Captured files are written back over the present ones. Nothing is removed here, so a file
// created since the capture stays.
void restore(const TempSeason &season, const Files &files) {
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        season.write(it.key(), it.value());
}

QVector<int> sweepPoints(int total, int cap) {
    // The environment variable replaces the caller's cap. Text that is not a number reads as 0,
    // which the test below takes as no cap at all.
    if (const char *v = std::getenv("GOLAZIUM_SWEEP_POINTS"))
        cap = std::atoi(v);
    QVector<int> points;
    if (cap <= 0 || cap >= total) {
        for (int n = 1; n <= total; ++n)
            points.append(n);
        return points;
    }
    // The points are spread evenly from 1 to total: with total 10 and cap 4 they are 1, 4, 7 and
    // 10. A cap of 1 gives only point 1, the divisor being held at 1 or more. The product is taken
    // in 64 bits because it could pass the range of int.
    for (int i = 0; i < cap; ++i)
        points.append(1 + int((qint64(i) * (total - 1)) / std::max(1, cap - 1)));
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

bool same(const Files &a, const Files &b, const QString &name) {
    // Presence is compared first because value() gives an empty array for a missing name, which
    // would make a missing file equal to an empty one.
    return a.contains(name) == b.contains(name) && a.value(name) == b.value(name);
}

std::string describe(const QStringList &names, const Files &now, const Files &before, const Files &after) {
    QStringList asBefore, asAfter, neither;
    for (const QString &f : names)
        (same(now, before, f) ? asBefore : same(now, after, f) ? asAfter : neither).append(f);
    return (u"as before: "_s + asBefore.join(u' ') + u"; as after: "_s + asAfter.join(u' ') +
            u"; neither: "_s + neither.join(u' '))
        .toStdString();
}

ConsoleDay consoleDay(const Season &s, int current, bool launched) {
    ConsoleDay d;
    d.current = current;
    d.launched = launched;
    // The date label and the clubs come from the match day's file, while the launched flag is only
    // what the caller says. Places count from 1.
    const MatchDay day = s.readMatchDay(current, false);
    d.dateLabel = day.dateLabel;
    for (int p = 1; p <= kClubs; ++p)
        d.places[p] = day.clubAt(p);
    return d;
}

void postponedAndSelected(TempSeason &season) {
    // Three matches wait after eight closed days, one of them from the last closed day itself. The
    // late entry therefore has to deal with a match of the day whose table is current.
    playWithPostponed(season, {{5, 3}, {6, 8}, {8, 1}}, 8);
    FakeServices services;
    SelectionModel selection(season.store(), services);
    selection.open();
    for (int k = 1; k <= int(selection.entries().size()); ++k)
        if (selection.controls()(ids::selection::REPORT, k).enabled)
            selection.click(u"MATCH"_s, k);
    // A failed ASSERT leaves this function only. The caller goes on, so it has to check for a
    // fatal failure itself if it must stop.
    ASSERT_EQ(selection.ticked(), 3) << "the three matches can be played now";
    services.answers = {Answer::Yes};
    selection.click(u"QUITTER"_s, 0);
    const std::optional<Navigation> nav = selection.takeNavigation();
    ASSERT_TRUE(nav);
    ASSERT_EQ(nav->target, u"REPJOUR"_s);
}

// Enters scores for the three matches that postponedAndSelected leaves, so that season must be
// built first. The finish then meets a win, a match postponed again after it was scored, and an
// away win in one go.
Action lateEntryFinish(TempSeason &season, FakeServices &services) {
    auto entry = std::make_shared<LateEntryModel>(season.store(), services);
    entry->open();
    // Match k has places 2k - 1 and 2k, so goals(3, 0, 3) clicks place 6 three times. The lambda
    // refers to the local entry and is used only before the return.
    const auto goals = [&](int k, int home, int away) {
        for (int g = 0; g < home; ++g)
            entry->click(u"EQUIPE"_s, 2 * k - 1);
        for (int g = 0; g < away; ++g)
            entry->click(u"EQUIPE"_s, 2 * k);
    };
    goals(1, 2, 1);
    goals(2, 1, 1);
    entry->click(u"NOUVEAUREPORT"_s, 0);
    entry->click(u"REPORT"_s, 2);
    entry->click(u"MODIFIERREPORT"_s, 0);
    goals(3, 0, 3);
    // The action holds its own copy of the shared pointer, which keeps the screen alive after this
    // function returns. The services are held by reference and must outlive it.
    return [entry, &services] {
        services.answers = {Answer::Yes};
        entry->click(u"QUITTER"_s, 0);
    };
}

void playedSeasonWithAdvance(TempSeason &season, int current, bool launched, int postponedTableDay) {
    buildPlayedSeason(season, {current, launched, postponedTableDay});
    // Advanced matches recorded, so that AVANCE is reset too.
    season.season().writeAdvancedMarks(AdvancedMarks{current, {0, 1, 0, 0, 0, 0, 0, 0, 0}});
}

Action correctionOnMatchDayOne(TempSeason &season, FakeServices &services) {
    auto corrections = std::make_shared<CorrectionsModel>(season.store(), services);
    corrections->open();
    // The screen may open on another match day, so day 1 is asked for only when it is not already
    // shown.
    if (corrections->shownDay() != 1)
        corrections->click(u"jour"_s, 1);
    return [corrections] { corrections->click(u"EQUIPE"_s, 1); };
}

Action lateMatchCorrection(TempSeason &season, FakeServices &services) {
    auto corrections = std::make_shared<CorrectionsModel>(season.store(), services);
    corrections->open();
    // The sample season has a match on day 4, fixture 3, with status 21200, entered after match
    // day 12. Its home place is 2 * 3 - 1 = 5, and clicking it leads to the screen for late
    // matches instead of a correction on the spot. The season must hold that fixture for this
    // preparation to work.
    corrections->click(u"jour"_s, 4);
    services.answers = {Answer::Ok};
    corrections->click(u"EQUIPE"_s, 5);
    const std::optional<Navigation> nav = corrections->takeNavigation();
    // EXPECT is used because ASSERT returns without a value and cannot stand in a function that
    // returns an Action. After a failure the preparation therefore goes on.
    EXPECT_TRUE(nav && nav->target == u"MODIFREP"_s);
    auto late = std::make_shared<PostponedCorrectionModel>(season.store(), services);
    late->open();
    late->click(u"EQUIPE"_s, 1);
    return [late, &services] {
        services.answers = {Answer::Yes};
        late->click(u"QUITTER"_s, 0);
        // The screen's next tick tells what the finish made.
        late->tick(true);
    };
}

namespace {

using ConsolePtr = std::shared_ptr<ConsoleModel>;

ConsolePtr startConsole(TempSeason &season, FakeServices &services) {
    // Shared ownership lets an action capture the console and use it after the preparation has
    // returned.
    auto console = std::make_shared<ConsoleModel>(season.store(), services);
    console->start();
    return console;
}

void goal(ConsoleModel &console, int place) {
    // Adds a goal and closes the scorer entry if it opened, so the next click meets the score
    // board. Roads that need the scorer entry open click EQUIPE themselves.
    console.click(u"EQUIPE"_s, place);
    if (console.parts().scorer.isOpen())
        console.click(u"annulbuteur"_s, 0);
}

// Four days played, day 3 with a postponed match waiting: the console opens on 5.
void fourDaysWithAPostponedMatch(TempSeason &season) {
    playWithPostponed(season, {{3, 2}}, 4);
}

// As the console's update of postponed matches leaves it, the selection screen next.
void updateDone(TempSeason &season) {
    fourDaysWithAPostponedMatch(season);
    FakeServices services;
    // This console is local and ends with the function, so the road that follows builds its
    // selection screen from the files alone.
    ConsoleModel console(season.store(), services);
    console.start();
    console.click(u"Modif"_s, 0);
    console.click(u"REPLISTE"_s, 0);
    const auto nav = console.takeNavigation();
    ASSERT_TRUE(nav && nav->target == u"REPORTER"_s);
}

// The console on match day 9 of a season played through it, launched with two goals entered.
Action consoleLaunchedOnNine(TempSeason &season, FakeServices &services,
                             const std::function<void(ConsoleModel &)> &act) {
    auto console = startConsole(season, services);
    console->click(u"LANCEMENT"_s, 0);
    // Places 1 and 4 are the home side of fixture 1 and the away side of fixture 2. The day thus
    // has scores of its own for the act to deal with.
    goal(*console, 1);
    goal(*console, 4);
    // The act needs the re-initialisation choices within reach, so the console goes back to the
    // menu and through the configuration first. Nothing of the act itself happens until the
    // returned action is called.
    console->click(u"RETOURMENU"_s, 0);
    console->click(u"config"_s, 0);
    console->click(u"INITIALISATION"_s, 0);
    return [console, act] { act(*console); };
}

void eightDaysWithPostponedMatches(TempSeason &season) {
    playWithPostponed(season, {{3, 2}, {6, 5}}, 8);
}

// Closed match days built file by file, with the postponed match they hold in REPORT.
void closedSeason(TempSeason &season, int last) {
    // The fixtures must be written first, because the club names for the postponed list are read
    // back from them below.
    buildClosedSeason(season, last);
    const Season s = season.season();
    PostponedList list;
    // Only status 1 is still waiting. Of the sample fixtures that is day 2, fixture 6, so the list
    // gets one entry once last reaches 2. The list written below replaces the one that was stored.
    for (const SpecialFixture &x : sampleSpecials())
        if (x.status == 1 && x.day <= last) {
            const MatchDay day = s.readMatchDay(x.day, false);
            const Fixture &f = day.fixtures[x.fixture - 1];
            list.entries.append(
                {x.day, PostponementKind::BeforeLaunch, f.homeClub, f.homeGoals, f.awayClub, f.awayGoals});
        }
    s.writePostponedList(list);
}

// Each call of a re-initialisation rewrites most of the season: the normal suite cuts a spread of them.
constexpr int kLongRoadPoints = 20;

// Everything before a preparation's return runs at once, and the returned lambda holds the step
// the road is named after. When adding a road, put each click that must not belong to that step
// before the return, and any scripted answer the step needs inside it.
QVector<Road> buildRoads() {
    QVector<Road> r;
    r.append({"goal", [](TempSeason &s) { playMatchDays(s, 2); },
              [](TempSeason &s, FakeServices &services) -> Action {
                  // Two days are closed, so this console opens on match day 3. One goal is already
                  // entered, and the action's goal is therefore not the first of the day.
                  auto console = startConsole(s, services);
                  console->click(u"LANCEMENT"_s, 0);
                  goal(*console, 1);
                  // The goal's own change; its scorer is the next one, the road "scorer".
                  return [console] { console->click(u"EQUIPE"_s, 4); };
              }});
    r.append({"scorer", [](TempSeason &s) { playMatchDays(s, 2); },
              [](TempSeason &s, FakeServices &services) -> Action {
                  auto console = startConsole(s, services);
                  console->click(u"LANCEMENT"_s, 0);
                  goal(*console, 1);
                  // Clicked directly and not through goal(), which would close the scorer entry
                  // that the action is there to close.
                  console->click(u"EQUIPE"_s, 4);
                  return [console] { console->click(u"annulbuteur"_s, 0); };
              }});
    // A goal taken back takes its scorer's record in the goal's own change.
    // A scorer typed under a squad with "?" slots: his name into JOUEURS, one change.
    r.append({"scorer_typed", [](TempSeason &s) { playMatchDays(s, 2); },
              [](TempSeason &s, FakeServices &services) -> Action {
                  auto console = startConsole(s, services);
                  console->click(u"LANCEMENT"_s, 0);
                  // The scorer entry has to stay open here, since the action types a name into it.
                  console->click(u"EQUIPE"_s, 1);
                  return [console] { console->edit(u"NomSaisi"_s, 1, u"NOUVEAU"_s); };
              }});
    // A scorer corrected on a closed match day: BUTEURS, one change.
    r.append({"scorer_correction", [](TempSeason &s) { playMatchDays(s, 2); },
              [](TempSeason &s, FakeServices &services) -> Action {
                  // The console is held by a temporary pointer, so it is gone at the end of this
                  // statement and the correction screen opens without it.
                  startConsole(s, services)->endWithoutQuit();
                  auto screen = std::make_shared<ScorerCorrectionsModel>(s.store(), services);
                  screen->open();
                  const ControlTable &c = screen->controls();
                  // Takes the first match that can be chosen. If none is enabled, k stops at
                  // kFixtures, so the index stays in range but the click then falls on a disabled
                  // box.
                  int k = 1;
                  while (k < kFixtures && !c(modifsbuteurs::MATCH, k).enabled)
                      ++k;
                  screen->click(u"MATCH"_s, k);
                  screen->click(u"BUT"_s, 1);
                  // The slots run over the players of both clubs. They are searched only after the
                  // goal has been chosen, because the state of the controls is read from the
                  // screen at that moment.
                  int slot = 1;
                  while (slot < 2 * kPlayersPerClub && !c(modifsbuteurs::NOMJOUEUR, slot).enabled)
                      ++slot;
                  screen->click(u"NOMJOUEUR"_s, slot);
                  return [screen] { screen->click(u"GENRE"_s, 2); };
              }});
    r.append({"goal_taken_back", [](TempSeason &s) { playMatchDays(s, 2); },
              [](TempSeason &s, FakeServices &services) -> Action {
                  auto console = startConsole(s, services);
                  console->click(u"LANCEMENT"_s, 0);
                  // Two goals for the same side leave one standing when the action takes one back.
                  goal(*console, 1);
                  goal(*console, 1);
                  return [console] { console->click(u"BUT"_s, 1); };
              }});
    r.append({"launch", [](TempSeason &s) { playMatchDays(s, 2); },
              [](TempSeason &s, FakeServices &services) -> Action {
                  auto console = startConsole(s, services);
                  return [console] { console->click(u"LANCEMENT"_s, 0); };
              }});
    // During a launched day the scores grid is told the day is in progress and which fixtures
    // it may show: two files for one look at the grid.
    r.append({"scores_grid_handover", [](TempSeason &s) { playMatchDays(s, 2); },
              [](TempSeason &s, FakeServices &services) -> Action {
                  auto console = startConsole(s, services);
                  console->click(u"LANCEMENT"_s, 0);
                  goal(*console, 1);
                  console->click(u"RETOURMENU"_s, 0);
                  return [console] { console->click(u"Tableau"_s, 0); };
              }});
    r.append({"quit", [](TempSeason &s) { playMatchDays(s, 2); },
              [](TempSeason &s, FakeServices &services) -> Action {
                  auto console = startConsole(s, services);
                  console->click(u"LANCEMENT"_s, 0);
                  // Places 1 and 6 give fixture 1 a home goal and fixture 3 an away goal; the
                  // remaining matches are quit at 0 - 0.
                  goal(*console, 1);
                  goal(*console, 6);
                  return [console, &services] {
                      // The answer is set when the action runs, so no box shown during the
                      // preparation can use it up.
                      services.answers = {Answer::Ok};
                      console->click(u"QUIT"_s, 0);
                  };
              }});
    r.append({"postpone", [](TempSeason &s) { playMatchDays(s, 2); },
              [](TempSeason &s, FakeServices &services) -> Action {
                  auto console = startConsole(s, services);
                  console->click(u"LANCEMENT"_s, 0);
                  // Place 3 is the home side of fixture 2, the match the action postpones. It
                  // already has a goal when the mark comes.
                  goal(*console, 3);
                  console->click(u"RETOURMENU"_s, 0);
                  console->click(u"MATCH_REPORTES"_s, 0);
                  return [console] {
                      console->click(u"REPORT"_s, 2);
                      // The reason panel does not have to appear. When it does, the first reason
                      // is given within the same action, so the mark is not left half done.
                      if (console->controls()(ids::console::raisreport).visible)
                          console->click(u"resrep"_s, 1);
                  };
              }});
    r.append({"unpostpone", [](TempSeason &s) { playMatchDays(s, 2); },
              [](TempSeason &s, FakeServices &services) -> Action {
                  auto console = startConsole(s, services);
                  console->click(u"LANCEMENT"_s, 0);
                  goal(*console, 3);
                  // This marks fixture 2 and leaves the postponed panel open, so the action can
                  // click the same box again without going through the menu.
                  clickPostponed(*console, 2);
                  return [console] {
                      console->click(u"REPORT"_s, 2);
                      if (console->controls()(ids::console::raisreport).visible)
                          console->click(u"resrep"_s, 1);
                  };
              }});
    r.append({"advanced_mark", [](TempSeason &s) { playMatchDays(s, 2); },
              [](TempSeason &s, FakeServices &services) -> Action {
                  auto console = startConsole(s, services);
                  // The day is not launched here: advanced matches are chosen from the menu before
                  // the launch.
                  console->click(u"AVANCER"_s, 0);
                  return [console] {
                      console->click(u"AVANCE"_s, 3);
                      if (console->controls()(ids::console::raisavance).visible)
                          console->click(u"resava"_s, 12);
                  };
              }});
    r.append({"advanced_selection", [](TempSeason &s) { playMatchDays(s, 2); },
              [](TempSeason &s, FakeServices &services) -> Action {
                  auto console = startConsole(s, services);
                  console->click(u"AVANCER"_s, 0);
                  // Both matches are ticked with their reasons beforehand, which leaves only the
                  // validation for the action.
                  for (int k : {3, 7}) {
                      console->click(u"AVANCE"_s, k);
                      if (console->controls()(ids::console::raisavance).visible)
                          console->click(u"resava"_s, 12);
                  }
                  return [console] { console->click(u"OK2"_s, 0); };
              }});
    r.append({"advanced_launch", [](TempSeason &s) { playMatchDays(s, 2); },
              [](TempSeason &s, FakeServices &services) -> Action {
                  auto console = startConsole(s, services);
                  // The selection is validated with OK2 in here, so the launch in the action
                  // starts with fixtures 3 and 7 already chosen as advanced.
                  selectAdvanced(*console, {3, 7});
                  return [console] { console->click(u"LANCEMENT"_s, 0); };
              }});
    r.append({"postponed_update", fourDaysWithAPostponedMatch,
              [](TempSeason &s, FakeServices &services) -> Action {
                  auto console = startConsole(s, services);
                  // Day 5 is open but not launched, so the update meets no scores entered for the
                  // current day.
                  console->click(u"Modif"_s, 0);
                  return [console] { console->click(u"REPLISTE"_s, 0); };
              }});
    r.append({"postponed_update_erasing_the_begun_day", fourDaysWithAPostponedMatch,
              [](TempSeason &s, FakeServices &services) -> Action {
                  auto console = startConsole(s, services);
                  // The current day is launched, given a goal and a postponed match, and only then
                  // is the update asked for. Unlike the road before, this one has a begun day to
                  // deal with and a box to answer.
                  console->click(u"LANCEMENT"_s, 0);
                  goal(*console, 1);
                  clickPostponed(*console, 5);
                  leavePostponedPanel(*console);
                  console->click(u"Modif"_s, 0);
                  return [console, &services] {
                      services.answers = {Answer::Ok};
                      console->click(u"REPLISTE"_s, 0);
                  };
              }});
    r.append({"postponed_selection", updateDone, [](TempSeason &s, FakeServices &services) -> Action {
                  auto selection = std::make_shared<SelectionModel>(s.store(), services);
                  selection->open();
                  // Only the first listed match is ticked. The season comes from updateDone, so
                  // the selection opens on the list as the console's update wrote it.
                  selection->click(u"MATCH"_s, 1);
                  return [selection, &services] {
                      services.answers = {Answer::Yes};
                      selection->click(u"QUITTER"_s, 0);
                  };
              }});
    // REPJOUR opened on the selection (which writes nothing), a match postponed again there, and
    // the program ended before the finish: the next start gives the others back to the list.
    r.append({"postponed_entry_left_unfinished",
              postponedAndSelected,
              [](TempSeason &s, FakeServices &services) -> Action {
                  {
                      // The inner scope destroys the entry screen without a click on QUITTER,
                      // which leaves the selection unfinished for the console that follows.
                      LateEntryModel entry(s.store(), services);
                      entry.open();
                      entry.click(u"EQUIPE"_s, 1);
                      entry.click(u"NOUVEAUREPORT"_s, 0);
                      entry.click(u"REPORT"_s, 2);
                  }
                  // Built by hand because startConsole would already start it, and the start is
                  // the very step the action must make.
                  auto console = std::make_shared<ConsoleModel>(s.store(), services);
                  return [console] { console->start(); };
              },
              {u"REPORT"_s, u"REPORTE"_s}});
    r.append({"postponed_entry_finish", postponedAndSelected, lateEntryFinish});
    // None of the matches of the last closed day: the table of match day 8 stays without them.
    r.append({"postponed_entry_finish_of_older_days",
              [](TempSeason &s) {
                  // Days 5 and 6 have their matches postponed and day 8 has none, in contrast to
                  // postponedAndSelected.
                  playWithPostponed(s, {{5, 3}, {6, 8}}, 8);
                  FakeServices services;
                  SelectionModel selection(s.store(), services);
                  selection.open();
                  for (int k = 1; k <= int(selection.entries().size()); ++k)
                      if (selection.controls()(ids::selection::REPORT, k).enabled)
                          selection.click(u"MATCH"_s, k);
                  ASSERT_EQ(selection.ticked(), 2);
                  services.answers = {Answer::Yes};
                  selection.click(u"QUITTER"_s, 0);
              },
              [](TempSeason &s, FakeServices &services) -> Action {
                  auto entry = std::make_shared<LateEntryModel>(s.store(), services);
                  entry->open();
                  // One goal at place 1 makes the first match 1-0, and two at place 4 make the
                  // second 0-2.
                  entry->click(u"EQUIPE"_s, 1);
                  entry->click(u"EQUIPE"_s, 4);
                  entry->click(u"EQUIPE"_s, 4);
                  return [entry, &services] {
                      services.answers = {Answer::Yes};
                      entry->click(u"QUITTER"_s, 0);
                  };
              }});
    r.append({"correction_on_match_day_1", [](TempSeason &s) { closedSeason(s, kMatchDays); },
              correctionOnMatchDayOne});
    r.append({"correction_on_match_day_34", [](TempSeason &s) { closedSeason(s, kMatchDays); },
              [](TempSeason &s, FakeServices &services) -> Action {
                  // Through the console's entry, as the user gets there once the season is over.
                  {
                      // The console ends with this scope, so the correction screen opens only
                      // after the console has handed over.
                      auto console = startConsole(s, services);
                      console->click(u"Modif"_s, 0);
                      console->click(u"saisieserrones"_s, 0);
                  }
                  auto corrections = std::make_shared<CorrectionsModel>(s.store(), services);
                  corrections->open();
                  // Place 2 is the away side of the first fixture of whichever day the screen
                  // opens on; no day is chosen here.
                  return [corrections] { corrections->click(u"EQUIPE"_s, 2); };
              }});
    // Fifteen closed days are enough for the match entered after day 12 to count in the tables of
    // days 12 to 15, so its correction has several tables to reach.
    r.append({"postponed_match_correction", [](TempSeason &s) { closedSeason(s, 15); }, lateMatchCorrection});
    r.append({"partial_reinitialisation",
              eightDaysWithPostponedMatches,
              [](TempSeason &s, FakeServices &services) -> Action {
                  return consoleLaunchedOnNine(s, services, [&services](ConsoleModel &c) {
                      // This road needs two answers, a button for the box and a text for the input
                      // box. Both are set as the action starts, since the preparation has clicked
                      // its way through other panels before.
                      services.answers = {Answer::Ok};
                      services.inputAnswers = {u"4"_s};
                      c.click(u"initpartielle"_s, 0);
                  });
              },
              {},
              kLongRoadPoints});
    r.append({"match_day_cancellation",
              eightDaysWithPostponedMatches,
              [](TempSeason &s, FakeServices &services) -> Action {
                  // The same launched day 9 as for the partial re-initialisation, but only the
                  // message box is scripted: an input box would get its proposed text.
                  return consoleLaunchedOnNine(s, services, [&services](ConsoleModel &c) {
                      services.answers = {Answer::Ok};
                      c.click(u"ANULJOURNEE"_s, 0);
                  });
              },
              {},
              kLongRoadPoints});
    r.append({"general_reinitialisation",
              eightDaysWithPostponedMatches,
              [](TempSeason &s, FakeServices &services) -> Action {
                  // Starts from the same state as the two roads above, so the three differ only in
                  // the act passed in.
                  return consoleLaunchedOnNine(s, services, [&services](ConsoleModel &c) {
                      services.answers = {Answer::Ok};
                      c.click(u"initgeneral"_s, 0);
                  });
              },
              {},
              kLongRoadPoints});
    // The console closing for the corrections between two match days, and for the calendar:
    // CLASSE written back and the run's marker removed.
    r.append({"corrections_entry", [](TempSeason &s) { playMatchDays(s, 2); },
              [](TempSeason &s, FakeServices &services) -> Action {
                  auto console = startConsole(s, services);
                  // The day has not been launched, so the console leaves with no scores in
                  // progress.
                  console->click(u"Modif"_s, 0);
                  return [console] { console->click(u"saisieserrones"_s, 0); };
              }});
    r.append({"calendar_entry", [](TempSeason &s) { playMatchDays(s, 2); },
              [](TempSeason &s, FakeServices &services) -> Action {
                  auto console = startConsole(s, services);
                  console->click(u"Modif"_s, 0);
                  return [console] { console->click(u"modifcal"_s, 0); };
              }});
    r.append({"calendar_match_day_1", [](TempSeason &) {},
              [](TempSeason &s, FakeServices &services) -> Action {
                  auto calendar = std::make_shared<CalendarModel>(s.store(), services);
                  calendar->open();
                  // A check on the starting point: the road's name holds only if the calendar
                  // opens on match day 1.
                  EXPECT_EQ(calendar->shownDay(), 1);
                  return [calendar] {
                      calendar->click(u"dates"_s, 0);
                      // The cell is counted from the first cell of the column, so + 2 is the third
                      // one. The column is used without a test and must exist.
                      calendar->click(u"JOURS"_s, datelabel::columnOf(8)->firstCell + 2);
                  };
              }});
    r.append({"club_edit", [](TempSeason &) {},
              [](TempSeason &s, FakeServices &services) -> Action {
                  auto infos = std::make_shared<InfosModel>(s.store(), services);
                  infos->open();
                  // The club is chosen beforehand, so the action consists of one edit, whose new
                  // text comes from the scripted input box.
                  infos->click(u"club"_s, 14);
                  return [infos, &services] {
                      services.inputAnswers = {u"1 quai malakoff"_s};
                      infos->click(u"INFOSIEGE"_s, 0);
                  };
              }});
    r.append({"intertoto", [](TempSeason &) {},
              [](TempSeason &s, FakeServices &services) -> Action {
                  auto europe = std::make_shared<EuropeModel>(s.store(), services);
                  europe->open();
                  europe->click(u"Intertoto"_s, 0);
                  // Both clicks belong to the action: the choice is made and the screen is left
                  // for its menu in the same step.
                  return [europe] {
                      europe->click(u"QUALIFIER"_s, 1);
                      europe->click(u"RETMENU"_s, 0);
                  };
              }});
    return r;
}

} // namespace

const QVector<Road> &writingRoads() {
    // The table is built on the first call and kept until the program ends, so references to its
    // roads stay valid. Building it only stores functions; no season is touched until a road is
    // run.
    static const QVector<Road> roads = buildRoads();
    return roads;
}

} // namespace golazium::test
