// The state of one run of the console, shared by every concern of the console model.
#pragma once

#include "console/consoleids.h"
#include "shell/controls.h"
#include "shell/screen.h"
#include "shell/services.h"
#include "standings/standings.h"
#include "store/season.h"

#include <QString>

#include <array>
#include <functional>

namespace golazium {

struct FixtureMarks {
    bool postponed = false;
    bool advanced = false;
    int advancedLocked = 0;
    bool advancedActive = false;
    FixtureStatus storedStatus = FixtureStatus::Ordinary; // Postponed, Advanced or Ordinary
    PostponementKind postponementKind = PostponementKind::DuringPlay;
};

struct ConsoleState {
    int dayNumber = 1;
    int storedDayNumber = 0;
    int openedDayNumber = 1; // the match day the console opened on (title colour)
    bool seasonOver = false;
    bool openedOnAdvanced = false;
    QString dateLabel;
    bool launched = false;
    int nextDayNumber = 0;
    int resumeFlag = 0;
    int totalGoals = 0;
    QString editionTitle;
    bool advancedPending = false;

    std::array<FixtureMarks, kFixtures> marks;
    bool advancedMode = false;
    int advancedCount = 0;
    int lastTouched = 0;

    // Scorer entry: a return was asked while it was open; the next goal-kind click only clears.
    bool scorerReturnRequested = false;
    int scorerSide = 0;               // 1 home, 2 away
    int chosenSlot = 1;               // 1..60
    int previousSlot = 0;             // 0 when none
    int scorerFixture = 0;            // the fixture of the goal the entry is open for
    bool clubFilesDamageTold = false; // a damaged squad file is told once a run, not at every goal

    // The program is ending, by Quit or otherwise.
    bool programEnds = false;
    // The start-up has recorded this run (marker SESSION): from then on an end must settle the files.
    bool runRecorded = false;
    // What the start-up did about damaged files, told with them before its first save.
    QString startNotes;
    // The last save of the match day and CLASSE failed: the next writer of the day carries them.
    bool tableUnsaved = false;

    // The favourite club (FAVORI), marked in the table and on the score board; empty: none.
    QString favourite;

    // Window conventions.
    bool goalSoundChangedOnce = false;
    QSize rememberedScreen;
};

// The controls a goal touches, resolved once when the console is built: the goal path, taken
// several times a minute, looks no control up by its name.
struct GoalControls {
    explicit GoalControls(ControlTable &c)
        : equipe(c.controlArray(ids::console::EQUIPE)), but(c.controlArray(ids::console::BUT)),
          etoile(c.controlArray(ids::console::ETOILE)), remis(c.controlArray(ids::console::REMIS)),
          pasJouer(c.controlArray(ids::console::PASJOUER)), buts(c(ids::console::BUTS)),
          message(c(ids::console::Message)), butWav(c(ids::console::BUTWAV)),
          equipe1(c(ids::console::equipe1)), equipe2(c(ids::console::equipe2)),
          score1(c(ids::console::SCORE1)), score2(c(ids::console::SCORE2)),
          nomJoueur(c.controlArray(ids::console::NOMJOUEUR)),
          joueurNum(c.controlArray(ids::console::joueurnum)),
          nomEntraineur(c.controlArray(ids::console::NOMENTRAINEUR)),
          options(c.controlArray(ids::console::Options)), listeDesJoueurs(c(ids::console::ListeDesJoueurs)),
          annulButeur(c(ids::console::annulbuteur)), annulButeur2(c(ids::console::annulbuteur2)),
          messageButeur(c(ids::console::messagebuteur)), statsButeur(c(ids::console::STATSBUTEUR)),
          frameButeur(c(ids::console::Framebuteur)), csc1(c(ids::console::csc1)), csc2(c(ids::console::csc2)),
          saisieButeur(c(ids::console::SaisieButeur)), clubSaisie(c.controlArray(ids::console::ClubSaisie)),
          nomSaisi(c.controlArray(ids::console::NomSaisi)),
          tableauClassement(c(ids::console::TableauClassement)), versionTitle(c(ids::console::GOLAZIUM)) {}
    // The score board: club names and goal counts by place; by fixture the away-lead star and
    // the postponed and not-played marks.
    ControlArray equipe, but, etoile, remis, pasJouer;
    Control &buts, &message, &butWav;
    // The scoring fixture as the scorer panels show it.
    Control &equipe1, &equipe2, &score1, &score2;
    // The scorer entry: 60 player slots, two coaches, ten goal kinds and their panels.
    ControlArray nomJoueur, joueurNum, nomEntraineur, options;
    Control &listeDesJoueurs, &annulButeur, &annulButeur2, &messageButeur, &statsButeur, &frameButeur;
    Control &csc1, &csc2;
    // The typed scorer, beside a squad with "?" slots: its panel, the two clubs, their entries.
    Control &saisieButeur;
    ControlArray clubSaisie, nomSaisi;
    Control &tableauClassement, &versionTitle; // GOLAZIUM
};

// Files, services, controls and state of the console, handed to each of its concerns.
struct ConsoleContext {
    ConsoleContext(const SeasonStore &seasonStore, DesktopServices &desktopServices,
                   ControlTable &consoleControls, WindowState &windowState)
        : store(seasonStore), season(seasonStore), services(desktopServices), controls(consoleControls),
          ctl(consoleControls), window(windowState) {}

    const SeasonStore &store;
    Season season;
    DesktopServices &services;
    ControlTable &controls;
    const GoalControls ctl;
    WindowState &window;
    ConsoleState state;
    StandingsTable table;

    // Asks the navigator for another screen (set by the console model).
    std::function<void(const QString &target, Leave leave)> openScreen;
    // The start-up's last steps, run once the window shows the filled console (set by the model).
    std::function<void(std::function<void()> steps)> whenShown;

    // Message box titles: the edition title after a run of blanks.
    QString boxTitle(int blanks) const { return QString(blanks, u' ') + state.editionTitle; }
    void click() { services.playSound(QStringLiteral("CLICK")); }
    static int fixtureOf(int place) { return (place % 2) ? (place + 1) / 2 : place / 2; }
};

} // namespace golazium
