// The concerns of the console, one class each, all acting on one shared ConsoleContext.
#pragma once

#include "console/consoleids.h"
#include "console/consolestate.h"
#include "console/initpanel.h"
#include "standings/standingsgrid.h"
#include "store/heldfiles.h"

#include <map>

namespace golazium {

class ConsoleParts;
class ConsoleSnapshot;
class SeasonChange;

// The live league table on screen: shown, sorted, saved, coloured.
class LiveTable {
public:
    explicit LiveTable(ConsoleContext &sharedContext)
        : context(sharedContext), m_grid(sharedContext.controls, GridNames{}, kClubs) {}
    // Copies the rows into the PLACE/CLUBS/figure labels.
    void show();
    // The favourite club from FAVORI, and its mark on its row and on its score board panel.
    void readFavourite();
    void markFavourite();
    // Sort, save the match day and CLASSE (when the day shown is the console's own), colour.
    // With a change, the two files go into it instead, written when its caller commits it.
    void sortAndSave(SeasonChange *into = nullptr);
    void colour();
    // The match day as the console would write it now.
    MatchDay currentMatchDay() const;
    bool saveMatchDayAndStandings();
    // Adds the match day and CLASSE as the console would write them now to a change.
    void stageMatchDayAndStandings(SeasonChange &change) const;
    // Reads CLASSE into the current values (line 1 skipped).
    void readStored();
    // A place of the score board open for entry: its name panel is enabled.
    bool openForEntry(int place) const;
    // Recomputes both rows of the fixture of a place from their before values, then sort and save.
    void applyScore(int place, SeasonChange *into = nullptr);
    // Tells the user which file could not be written, why, and what became of the change.
    void reportWriteFailure(const WriteResult &result);

private:
    ConsoleContext &context;
    StandingsGrid m_grid;
};

class StartUp {
public:
    StartUp(ConsoleContext &sharedContext, ConsoleParts &allParts)
        : context(sharedContext), parts(allParts) {}
    void run();
    void refreshTitle();
    QString normalTitle() const;
    // Tells the user once which files were found damaged.
    void reportDamage();

private:
    // Once the filled console is on screen: the goal sound's file, the run's marker, the first
    // save, the applause.
    void save(int goalSound, const QString &interruptedNotice);
    // The start-up cannot write its files: the user is told and the program ends, writing nothing more.
    void abandon(const WriteResult &failure);
    // CLASSE damaged, or not agreeing with the match day it names: rebuilt from the match-day
    // files, its bytes kept aside. False when the start-up cannot go on.
    bool checkStoredTable();
    // The clubs of the match day against those of CLASSE: what disagrees is noted for the user.
    void checkClubLists();
    ConsoleContext &context;
    ConsoleParts &parts;
};

class ScoreBoard {
public:
    ScoreBoard(ConsoleContext &sharedContext, ConsoleParts &allParts)
        : context(sharedContext), parts(allParts) {}
    void addGoal(int place);
    void removeGoal(int place);
    void changeScore(int place, int delta);
    // A goal taken back takes its scorer's record with it, in the goal's own change.
    void takeBack(int place);
    void backToMenu();
    void openHelp();
    void closeHelp();
    // The stop box shown when a change is tried while the scorer entry is open.
    void refuseWhileScorerOpen();
    void updateStar(int fixture);

private:
    ConsoleContext &context;
    ConsoleParts &parts;
};

class ScorerEntry {
public:
    ScorerEntry(ConsoleContext &sharedContext, ConsoleParts &allParts)
        : context(sharedContext), parts(allParts) {}
    bool isOpen() const;
    void open(int fixture);
    void chooseScorer(int slot);
    // A name typed under a squad (1 home, 2 away): it takes the squad's first "?" slot in
    // JOUEURS and is chosen as a click on that slot would choose it.
    void typeScorer(int side, const QString &text);
    void chooseKind(int option);
    void cancel();
    void clearOptions();   // unticks the ten goal kinds
    void disableOptions(); // unticks and disables them
    void clickCoach();
    // The other buttons of the console that open a screen or minimise call this.
    void requestReturn();

private:
    void resetSlotColours(int slot);
    void close();
    // The goal's scorer goes to BUTEURS as the entry closes: the chosen slot and kind, or not
    // known (kind 0) on a cancel.
    void keep(int kind);
    // The goal-statistics panel: the chosen player's goals this season, by kind.
    void showPlayerGoals(int slot);
    // A club file's values, decoded again only when its bytes change.
    const layout::TextValues &clubFile(const QString &name);
    ConsoleContext &context;
    ConsoleParts &parts;
    HeldFiles m_clubFiles; // EQUIPES, JOUEURS, ENTRAINE: read at every goal, seldom changed
    std::map<QString, layout::TextValues> m_decoded; // held by reference while a goal reads them
};

class LaunchQuit {
public:
    LaunchQuit(ConsoleContext &sharedContext, ConsoleParts &allParts)
        : context(sharedContext), parts(allParts) {}
    void launch();
    void previewQuit();
    void quit();
    QString launchCaption() const;
    // What pointing at QUIT tells: the match day the next start opens, or the end of the season.
    struct QuitPreview {
        int nextDayNumber = 0;
        QString text;
    };
    QuitPreview quitPreview() const;
    QString returnCaption() const;
    // The quit box as it would be composed now (exposed for tests).
    struct QuitBox {
        QString title;
        QString text;
        Icon icon = Icon::Information;
        bool resets = false;
        int resumeFlag = 0;
        bool endsSeason = false;
        bool wholeDayPostponed = false;
    };
    QuitBox composeQuit();
    // What every end writes along with the quit box's case: the preview, BUTWAV at the end of
    // the season, the resets, staged into the end's change.
    QuitBox prepareEnd(SeasonChange &change);
    // An orderly end other than Quit (window manager, signal, logout): the files are left as an
    // OK on the quit box leaves them, without box or sound, and the screen size is restored.
    void endWithoutQuit();

    // The marker SESSION records a run in progress, so that the next start can tell a run that
    // ended without any orderly end (kill, crash, power cut) and settle its files.
    enum class RunProgress { NotLaunched = 0, DayCloses = 1, AdvancedOnly = 2 };
    struct RunMarker {
        int storedDayNumber = 0; // what a quit without launch writes back to CLASSE
        RunProgress progress = RunProgress::NotLaunched;
        int dayNumber = 0; // the match day the run saved into CLASSE
    };
    static QString runMarkerName();
    // Rewrites the marker from the state now; whatever changes launched or the advanced marks calls it.
    WriteResult recordProgress();
    void stageProgress(SeasonChange &change) const;
    // At start-up, before anything is read: settles the files a dead run left. The notice for
    // the user, empty when there is nothing to tell.
    // written receives the result of the settling's change.
    QString settleInterruptedRun(WriteResult *written = nullptr);

private:
    RunProgress progressNow() const;
    bool someAdvancedOpen() const;
    void resetClosedDayFiles(SeasonChange &change);
    void clearScreenHandOver(SeasonChange &change);
    void settleAsOk(const QuitBox &box, SeasonChange &change);
    void restoreScreenSize();
    int countAdvancedOrPostponed() const;
    bool wholeDayPostponed() const;
    bool wholeDayAdvanced() const;
    bool someAdvancedChangeable() const;
    bool nothingLeftToPlay() const;
    ConsoleContext &context;
    ConsoleParts &parts;
};

class Menus {
public:
    Menus(ConsoleContext &sharedContext, ConsoleParts &allParts) : context(sharedContext), parts(allParts) {}
    // True when the click belonged to the menus.
    bool click(const QString &name, int index);
    // True when a click on the control is the menus' to answer.
    static bool handles(const QString &name);
    void placeholder();
    void showPanel(ControlId panel);

private:
    ConsoleContext &context;
    ConsoleParts &parts;
};

// The console's side of the window conventions: print, minimise, display mode, goal sound.
class Conventions {
public:
    Conventions(ConsoleContext &sharedContext, ConsoleParts &allParts)
        : context(sharedContext), parts(allParts) {}
    // True when the click was one of these controls.
    bool click(const QString &name, int index);
    static bool handles(const QString &name);
    void goalSoundChanged(bool checked);
    void setGoalSoundFromFile(int value);
    // The display mode the user last picked from the resolution entries (kept in modeFileName():
    // 800 or 1024), put in force at start; empty when never picked, and the desktop keeps its own.
    static QSize preferredMode(const SeasonStore &store);
    static QString modeFileName();

private:
    void resolution(int width, int height);
    ConsoleContext &context;
    ConsoleParts &parts;
};

// Opening the other screens from the console: what it writes for them, and whether it hides
// itself (views, clubs, cups) or closes (screens that change stored results or the calendar).
class HandOver {
public:
    HandOver(ConsoleContext &sharedContext, ConsoleParts &allParts)
        : context(sharedContext), parts(allParts) {}
    // True when the control opens a screen the program has; the screen is then asked for.
    bool click(const QString &name);
    // The control is an entry that opens another screen (built or not).
    static bool opensScreen(const QString &name);
    // SUITE: 1 while the current match day is launched and in progress.
    void writeInProgress(SeasonChange &change);
    // ENCOUR: the fixtures whose result the views may show; forGrid adds the last fixture touched
    // in the marks panels.
    void writeShownFixtures(SeasonChange &change, bool forGrid);
    // The console closes itself: the run is no longer in progress on screen.
    void closeConsole(const QString &target);
    // The same once a change that removed the run marker is made, or made and left for the
    // store to complete (made: the change's result).
    void closeAfterChange(const QString &target, const WriteResult &made);
    // Commits change with the run marker removed, then closes for target; a failure is told, and
    // the console stays when the change is not made.
    void closeWith(SeasonChange &change, const QString &target);
    // The end of the update of postponed matches (REPLISTE): the console closes for REPORTER.
    void openPostponedSelection();

private:
    // modifcal: refused while a match day is launched; CLASSE saved, then the calendar.
    bool openCalendar();
    // saisieserrones: between two match days only; a match day under way is cancelled first.
    bool openCorrections();
    // SaisieDesJoueurs while the scorer entry is open: a notice instead of the squads screen.
    void squadsWhileScorerOpen();
    ConsoleContext &context;
    ConsoleParts &parts;
};

class HoverHelp {
public:
    HoverHelp(ConsoleContext &sharedContext, ConsoleParts &allParts)
        : context(sharedContext), parts(allParts) {}
    QString text(const QString &name, int index) const;
    void hover(const QString &name, int index);
    bool isContainer(const QString &name) const;

private:
    QString figureText(ControlId column, int rank) const;
    ConsoleContext &context;
    ConsoleParts &parts;
};

// The marks of the fixtures of the current match day: the postponed and advanced panels, their
// reason panels, the counters, the quit guard, and what each mark does to the fixture line, the
// live table and the files.
class MarksPanels {
public:
    MarksPanels(ConsoleContext &sharedContext, ConsoleParts &allParts)
        : context(sharedContext), parts(allParts) {}
    void openPostponed();  // MATCH_REPORTES
    void leavePostponed(); // MODIFIERREPORT
    // A click on REPORT(i) or REPMATCH(i) flips the box.
    void clickPostponed(int fixture) {
        setPostponed(fixture, !context.controls(ids::console::REPORT, fixture).checked, true);
    }
    // byUser: a tick by the user on the panel on screen shows the reason panel.
    void setPostponed(int fixture, bool ticked, bool byUser);

    void openAdvanced();     // AVANCER
    void validateAdvanced(); // OK2
    void clickAdvanced(int fixture) {
        setAdvanced(fixture, !context.controls(ids::console::AVANCE, fixture).checked, true);
    }
    void setAdvanced(int fixture, bool ticked, bool byUser);

    // A reason button (no sound) or the reason panel's return button (sound).
    void closeReason(bool withClick);
    void refreshListState();
    void countPostponed();
    void countAdvanced();
    // The name panels of a marks panel show the clubs of the row under the pointer.
    void showRowClubs(const QString &name, int fixture);

    // Start-up: the clubs of fixtures closed at opening (postponed, or advanced and recorded) have
    // their result in the stored table already, or none: their before values are the stored ones.
    void settleBeforeValues();
    // Start-up, last step: advanced matches recorded for this day but never launched (the run that
    // validated them ended before the launch, ACTUEL 0) come back as that run left them, selected
    // and waiting for the launch, not locked as played.
    void resumeUnplayedSelection();
    // Locked: recorded as played in advance, or postponed.
    bool locked(int fixture) const;

private:
    void openFixture(int fixture);
    void closeFixture(int fixture);
    void quitGuard();
    bool anyAdvancedTicked() const;
    // Commits a mark's files with the run's marker. Not made: the console is put back as it stood
    // before the mark and the user is told; false then.
    bool commitMark(SeasonChange &change, const ConsoleSnapshot &before);
    ConsoleContext &context;
    ConsoleParts &parts;
};

// The list of postponed matches LISTE, and the update of postponed matches REPLISTE.
class PostponedListView {
public:
    PostponedListView(ConsoleContext &sharedContext, ConsoleParts &allParts)
        : context(sharedContext), parts(allParts) {}
    void show();   // listedesmatchsreportes, MATCHREPORT
    void leave();  // RETLISTE
    void update(); // REPLISTE
    // Start-up: a selection handed to the entry of postponed matches whose finish was never made
    // gives its matches back to REPORT, in one change with the selection's removal. The notice
    // for the user, empty when nothing came back.
    QString restoreLeftSelection(WriteResult *written);

private:
    // False when the erase could not be made; the user has been told.
    bool eraseCurrentDay();
    // The files written before the console closes for the selection, with the run's marker
    // removed, as one change; false when the update must not go on (the user has been told).
    bool commitBeforeSelection(SeasonChange &change);
    ConsoleContext &context;
    ConsoleParts &parts;
    ControlId m_returnPanel = ids::console::Menu; // the panel the list replaced
};

class ConsoleParts {
public:
    explicit ConsoleParts(ConsoleContext &context)
        : table(context), startUp(context, *this), scoreBoard(context, *this), scorer(context, *this),
          launchQuit(context, *this), menus(context, *this), conventions(context, *this),
          handOver(context, *this), hover(context, *this), init(context, *this), marks(context, *this),
          list(context, *this) {}
    LiveTable table;
    StartUp startUp;
    ScoreBoard scoreBoard;
    ScorerEntry scorer;
    LaunchQuit launchQuit;
    Menus menus;
    Conventions conventions;
    HandOver handOver;
    HoverHelp hover;
    InitPanel init;
    MarksPanels marks;
    PostponedListView list;
};

} // namespace golazium
