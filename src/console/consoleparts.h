// The concerns of the console, one class each, all acting on one shared ConsoleContext.
#pragma once

#include "console/consolestate.h"

namespace golazium {

class ConsoleParts;
class SeasonChange;

// The live league table on screen: shown, sorted, saved, coloured.
class LiveTable {
public:
    LiveTable(ConsoleContext &x, ConsoleParts &parts) : x(x), parts(parts) {}
    // Copies the rows into the PLACE/CLUBS/figure labels.
    void show();
    // Sort, save the match day and CLASSE (when the day shown is the console's own), colour.
    void sortAndSave();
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
    void applyScore(int place);
    // Tells the user which file could not be written, why, and what became of the change.
    void reportWriteFailure(const WriteResult &result);

private:
    // Column 0 is the club, 1..8 the figures.
    Control &cell(int column, int rank);

    ConsoleContext &x;
    ConsoleParts &parts;
    std::array<std::array<Control *, kFigureColumns + 1>, kClubs> m_cells{};
};

class StartUp {
public:
    StartUp(ConsoleContext &x, ConsoleParts &parts) : x(x), parts(parts) {}
    void run();
    void refreshTitle();
    void tick(bool windowNormal);
    QString normalTitle() const;
    // Tells the user once which files were found damaged.
    void reportDamage();

private:
    // The start-up cannot write its files: the user is told and the program ends, writing nothing more.
    void abandon(const WriteResult &failure);
    // CLASSE damaged, or not agreeing with the match day it names: rebuilt from the match-day
    // files, its bytes kept aside. False when the start-up cannot go on.
    bool checkStoredTable();
    // The clubs of the match day against those of CLASSE: what disagrees is noted for the user.
    void checkClubLists();
    ConsoleContext &x;
    ConsoleParts &parts;
};

class ScoreBoard {
public:
    ScoreBoard(ConsoleContext &x, ConsoleParts &parts) : x(x), parts(parts) {}
    void addGoal(int place);
    void removeGoal(int place);
    void changeScore(int place, int delta);
    void backToMenu();
    void openHelp();
    void closeHelp();
    // The stop box shown when a change is tried while the scorer entry is open.
    void refuseWhileScorerOpen();
    void updateStar(int fixture);

private:
    ConsoleContext &x;
    ConsoleParts &parts;
};

class ScorerEntry {
public:
    ScorerEntry(ConsoleContext &x, ConsoleParts &parts) : x(x), parts(parts) {}
    bool isOpen() const;
    void open(int fixture);
    void chooseScorer(int slot);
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
    ConsoleContext &x;
    ConsoleParts &parts;
};

class LaunchQuit {
public:
    LaunchQuit(ConsoleContext &x, ConsoleParts &parts) : x(x), parts(parts) {}
    void launch();
    void previewQuit();
    void quit();
    QString launchCaption() const;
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
    void resetHandOverFiles(SeasonChange &change);
    void clearScreenHandOver(SeasonChange &change);
    void settleAsOk(const QuitBox &box, SeasonChange &change);
    void restoreScreenSize();
    int countAdvancedOrPostponed() const;
    bool wholeDayPostponed() const;
    bool wholeDayAdvanced() const;
    bool someAdvancedChangeable() const;
    ConsoleContext &x;
    ConsoleParts &parts;
};

class Menus {
public:
    Menus(ConsoleContext &x, ConsoleParts &parts) : x(x), parts(parts) {}
    // True when the click belonged to the menus.
    bool click(const QString &name, int index);
    void placeholder();
    void showPanel(const QString &panel);

private:
    ConsoleContext &x;
    ConsoleParts &parts;
};

// The console's side of the window conventions: print, minimise, display mode, goal sound.
class Conventions {
public:
    Conventions(ConsoleContext &x, ConsoleParts &parts) : x(x), parts(parts) {}
    // True when the click was one of these controls.
    bool click(const QString &name, int index);
    void goalSoundChanged(bool checked);
    void setGoalSoundFromFile(int value);

private:
    void resolution(int width, int height);
    ConsoleContext &x;
    ConsoleParts &parts;
};

class HoverHelp {
public:
    HoverHelp(ConsoleContext &x, ConsoleParts &parts) : x(x), parts(parts) {}
    QString text(const QString &name, int index) const;
    void hover(const QString &name, int index);
    bool isContainer(const QString &name) const;

private:
    QString figureText(const QString &column, int rank) const;
    ConsoleContext &x;
    ConsoleParts &parts;
};

class ConsoleParts {
public:
    explicit ConsoleParts(ConsoleContext &x)
        : table(x, *this), startUp(x, *this), scoreBoard(x, *this), scorer(x, *this), launchQuit(x, *this),
          menus(x, *this), conventions(x, *this), hover(x, *this)
    {
    }
    LiveTable table;
    StartUp startUp;
    ScoreBoard scoreBoard;
    ScorerEntry scorer;
    LaunchQuit launchQuit;
    Menus menus;
    Conventions conventions;
    HoverHelp hover;
};

} // namespace golazium
