// The window conventions on the console: minimise and the restored title, print, the goal-sound
// preference BUTWAV and its click rule, and the display mode from start to end.
#include "console/consoleids.h"
#include "console/consolemodel.h"
#include "shell/windowconventions.h"
#include "support/fakeservices.h"
#include "support/seasonfixture.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::TempSeason;

const QString kMinimisedTitle = u" G    O    L    A     Z    I    U    M"_s;

class Conventions : public ::testing::Test {
protected:
    // The console is not built here: several tests first write files to the season or change
    // services.screen, and a console only sees those if it starts afterwards. Until start() runs,
    // console is null and c() must not be called.
    Conventions() : season(TempSeason::shipped()) {}

    void start() {
        // Called again, this builds the new console on the same season and services and then
        // destroys the one before, without calling its end. What the files and the fake still hold
        // therefore carries over to the new console.
        console = std::make_unique<ConsoleModel>(season.store(), services);
        console->start();
        services.clear();
    }
    Control &c(ControlId name, int index = 0) { return console->controls()(name, index); }
    int clicks() const { return int(services.sounds.count(u"CLICK"_s)); }
    void openScorerList() {
        console->click(u"LANCEMENT"_s, 0);
        console->click(u"EQUIPE"_s, 1);
        ASSERT_TRUE(c(ids::console::ListeDesJoueurs).visible);
        services.clear();
    }

    TempSeason season;
    FakeServices services;
    std::unique_ptr<ConsoleModel> console;
};

TEST_F(Conventions, MinimiseShowsTheSpacedTitleUntilATickSeesTheWindowBack) {
    start();
    const QString normal = console->window().title;
    ASSERT_TRUE(normal.startsWith(u"   CHAMPIONNAT  DE  FRANCE"_s));

    console->click(u"MINIMISER"_s, 0);
    EXPECT_TRUE(console->window().minimiseRequested);
    EXPECT_EQ(console->window().title, kMinimisedTitle);
    EXPECT_EQ(clicks(), 1);

    // The argument tells the console whether the window is on screen. With false the spaced title
    // stays; the first true rebuilds the normal one and adds the second click sound; the next true
    // finds nothing left to restore, so the count stays at 2.
    console->tick(false);
    EXPECT_EQ(console->window().title, kMinimisedTitle) << "still minimised";
    EXPECT_EQ(clicks(), 1);

    console->tick(true);
    EXPECT_EQ(console->window().title, normal);
    EXPECT_EQ(clicks(), 2) << "the console greets the restore with a click";
    EXPECT_EQ(c(ids::console::HORLOGE).caption, u"20:30:00"_s);

    console->tick(true);
    EXPECT_EQ(clicks(), 2) << "once per minimise";
}

TEST_F(Conventions, PrintShowsTheBusyPointerMeanwhile) {
    start();
    console->click(u"IMP"_s, 0);
    EXPECT_EQ(services.sounds, QStringList{u"CLICK"_s});
    EXPECT_EQ(services.printed, QStringList{u"DEMARRE"_s});
    // The exact list, on then off, together with a depth of 0 shows that the pointer is released
    // after printing; a missing second call would leave it busy.
    EXPECT_EQ(services.busyCalls, (QVector<bool>{true, false}));
    EXPECT_EQ(services.busyDepth, 0);
}

TEST_F(Conventions, MinimiseAndPrintWhileTheScorerListIsShownMakeTheNextKindOnlyClear) {
    for (const auto &button : {u"MINIMISER"_s, u"IMP"_s}) {
        // A new console for each button, so that the flag seen after IMP was set by IMP and is not
        // left over from MINIMISER.
        start();
        openScorerList();
        console->click(button, 0);
        EXPECT_TRUE(console->context().state.scorerReturnRequested) << button.toStdString();
    }
    start();
    console->click(u"MINIMISER"_s, 0);
    EXPECT_FALSE(console->context().state.scorerReturnRequested) << "no scorer list, no flag";
}

TEST(WindowConventions, EveryScreenMinimisesAndRestoresAlike) {
    WindowState window;
    window.title = u"GENERAL DE LA SAISON"_s;
    // The flag is the caller's memory of being minimised: minimise sets it, and restoreTitle
    // clears it once the window is back. restoreTitle answers true for that one call only, which
    // lets a screen do its restore work once.
    bool shown = false;
    windowconventions::minimise(window, shown, windowconventions::minimisedTitle(u"GENERAL"));
    EXPECT_EQ(window.title, u"     G    E    N    E    R    A    L    "_s);
    EXPECT_TRUE(window.minimiseRequested);
    const auto rebuild = [&] { window.title = u"GENERAL DE LA SAISON"_s; };
    EXPECT_FALSE(windowconventions::restoreTitle(shown, false, rebuild));
    EXPECT_TRUE(windowconventions::restoreTitle(shown, true, rebuild));
    EXPECT_EQ(window.title, u"GENERAL DE LA SAISON"_s);
    EXPECT_FALSE(windowconventions::restoreTitle(shown, true, rebuild));

    windowconventions::place(window);
    EXPECT_TRUE(window.centreRequested);
    // A twip is 1/1440 of an inch, so the offset of 120 is a twelfth of an inch; opening uses it,
    // while a later change of resolution centres with 0.
    EXPECT_EQ(window.centreOffsetTwips, 120);
    EXPECT_EQ(windowconventions::minimisedTitle(u"TABSCORES"), windowconventions::minimisedTitle(u"SCORES"));
}

// ---- the goal-sound preference ----

struct GoalSoundCase {
    // Also the suffix of the generated test's name, so it must be unique in the table and hold
    // only letters, digits and underscores.
    const char *name;
    int stored;         // BUTWAV before the start
    QStringList clicks; // BUTWAVSON (the panel) or BUTWAV (the box), in order
    int clickSounds;    // CLICK sounds after the start
    bool checked;
    int fileAfter;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of its
// type; without it a failing case would be printed as raw bytes.
void PrintTo(const GoalSoundCase &c, std::ostream *os) {
    *os << c.name;
}

// A change by the box is silent only if it is the first since the start, and checking the box at
// start-up counts as one. So with 1 stored, the first click on BUTWAV sounds; with 0 stored it is
// silent and the next change sounds. BUTWAVSON gives one click sound each time either way. Each
// change flips the box and the stored number together: 0, then BUTWAV, then BUTWAVSON, ends at 0
// with one sound.
const GoalSoundCase kGoalSound[] = {
    {"StartUpChecksWithoutASound", 1, {}, 0, true, 1},
    {"StartUpLeavesAnUncheckedBox", 0, {}, 0, false, 0},
    {"PanelAfterAStartUpChangePlaysOneClick", 1, {u"BUTWAVSON"_s}, 1, false, 0},
    {"PanelAsFirstChangePlaysItsOwnClick", 0, {u"BUTWAVSON"_s}, 1, true, 1},
    {"PanelTwicePlaysOneClickEach", 0, {u"BUTWAVSON"_s, u"BUTWAVSON"_s}, 2, false, 0},
    {"BoxAsFirstChangeIsSilent", 0, {u"BUTWAV"_s}, 0, true, 1},
    {"BoxAfterAStartUpChangeClicks", 1, {u"BUTWAV"_s}, 1, false, 0},
    {"BoxThenPanel", 0, {u"BUTWAV"_s, u"BUTWAVSON"_s}, 1, false, 0},
};

class GoalSound : public ::testing::TestWithParam<GoalSoundCase> {};

TEST_P(GoalSound, ClickRuleAndFile) {
    const GoalSoundCase &g = GetParam();
    TempSeason season = TempSeason::shipped();
    // Stored before the console starts, because the start is what reads the preference and sets
    // the box.
    season.season().writeNumber(u"BUTWAV"_s, g.stored);
    FakeServices services;
    ConsoleModel console(season.store(), services);
    console.start();
    services.clear();
    for (const QString &name : g.clicks)
        console.click(name, 0);
    EXPECT_EQ(services.sounds.count(u"CLICK"_s), g.clickSounds);
    EXPECT_EQ(console.controls()(ids::console::BUTWAV).checked, g.checked);
    EXPECT_EQ(season.season().readNumber(u"BUTWAV"_s), g.fileAfter);
}

INSTANTIATE_TEST_SUITE_P(Butwav, GoalSound, ::testing::ValuesIn(kGoalSound),
                         [](const auto &instance) { return std::string(instance.param.name); });

TEST_F(Conventions, TheStartUpWritesAStoredOneAgain) {
    season.write(u"BUTWAV"_s, "1"); // no line end: only a rewrite adds it
    start();
    EXPECT_EQ(season.bytes(u"BUTWAV"_s), layout::formatNumbers({1}));
    EXPECT_TRUE(c(ids::console::BUTWAV).checked);
}

TEST_F(Conventions, TheGoalSoundFollowsTheBox) {
    start();
    ASSERT_TRUE(c(ids::console::BUTWAV).checked);
    console->click(u"LANCEMENT"_s, 0);
    // The box has just been seen checked, so this click turns it off, and the goal scored at
    // EQUIPE(1) must then be silent.
    console->click(u"BUTWAVSON"_s, 0);
    services.clear();
    console->click(u"EQUIPE"_s, 1);
    EXPECT_FALSE(services.sounds.contains(u"BUT"_s));
}

// ---- display mode ----

TEST_F(Conventions, TheScreenGoesTo800x600AtStartAndBackAtQuit) {
    start();
    services.clear();
    services.answers = {Answer::Ok};
    console->click(u"QUIT"_s, 0);
    EXPECT_EQ(services.sizeRequests, QVector<QSize>{QSize(1024, 768)});
    EXPECT_EQ(services.screen, QSize(1024, 768));
}

// The desktop keeps its own mode unless the user picked one from the resolution entries.
struct StartModeCase {
    const char *name;
    QByteArray preference; // empty: no file
    QVector<QSize> requests;
};
void PrintTo(const StartModeCase &c, std::ostream *os) {
    *os << c.name;
}

// Conventions is already a ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class StartMode : public Conventions, public ::testing::WithParamInterface<StartModeCase> {};

TEST_P(StartMode, StartAsksForThePickedModeOnlyAndCentresBelowTheMiddle) {
    const StartModeCase &m = GetParam();
    if (!m.preference.isEmpty())
        season.write(u"AFFICHAGE"_s, m.preference);
    // Built by hand and not through start(), which clears the services: the requests and messages
    // of the start itself are what this test looks at.
    console = std::make_unique<ConsoleModel>(season.store(), services);
    console->start();
    EXPECT_EQ(services.sizeRequests, m.requests);
    EXPECT_EQ(services.screen, m.requests.isEmpty() ? QSize(1024, 768) : m.requests.last());
    EXPECT_TRUE(services.messages.isEmpty()) << "a preference is never damage";
    EXPECT_TRUE(console->window().centreRequested);
    EXPECT_EQ(console->window().centreOffsetTwips, 120);
}

INSTANTIATE_TEST_SUITE_P(DisplayMode, StartMode,
                         ::testing::Values(StartModeCase{"NeverPicked", {}, {}},
                                           StartModeCase{"Picked800", " 800\r\n", {QSize(800, 600)}},
                                           StartModeCase{"Picked1024", " 1024\r\n", {QSize(1024, 768)}},
                                           StartModeCase{"Unknown", " 640\r\n", {}},
                                           StartModeCase{"Garbled", "xx\r\n", {}}),
                         [](const auto &instance) { return std::string(instance.param.name); });

// Ends other than Quit put the remembered size back too: window manager, signals.
TEST_F(Conventions, EveryEndRestoresTheRememberedSize) {
    for (const bool byWindowManager : {false, true}) {
        services.screen = QSize(1920, 1080);
        start();
        if (byWindowManager)
            EXPECT_TRUE(console->closeByWindowManager());
        else
            console->endWithoutQuit();
        EXPECT_EQ(services.sizeRequests, QVector<QSize>{QSize(1920, 1080)});
        EXPECT_TRUE(console->programEnds());
    }
}

TEST_F(Conventions, ALargeScreenIsRememberedWhole) {
    services.screen = QSize(7680, 4320); // beyond 16-bit twips
    // At the usual 15 twips a pixel a width of 7680 is 115200 twips, more than 16 bits hold, so
    // the size must not pass through such a number on its way to the end.
    start();
    console->endWithoutQuit();
    EXPECT_EQ(services.sizeRequests.last(), QSize(7680, 4320));
}

TEST_F(Conventions, ARefusedModeChangesNothingAndTheProgramGoesOn) {
    services.acceptSizes = false;
    services.screen = QSize(1280, 1024);
    start();
    EXPECT_EQ(services.screen, QSize(1280, 1024));
    EXPECT_EQ(season.season().readStandingsDay(), 1) << "the start-up went on to its save";
    console->click(u"RésolAffichage"_s, 0);
    console->click(u"RES1024x768"_s, 0);
    EXPECT_EQ(services.sizeRequests, QVector<QSize>{QSize(1024, 768)});
    // The refusal does not undo the choice: the entry is disabled as after a successful switch,
    // and no message is shown.
    EXPECT_FALSE(c(ids::console::RES1024x768).enabled);
    EXPECT_TRUE(services.messages.isEmpty());
    console->endWithoutQuit();
    EXPECT_EQ(services.sizeRequests.last(), QSize(1280, 1024));
}

struct ResolutionCase {
    const char *name;
    QString entry;
    QSize mode;
    int widthTwips; // 0: the console keeps its size
    int heightTwips;
};
void PrintTo(const ResolutionCase &c, std::ostream *os) {
    *os << c.name;
}

// At 15 twips a pixel 10740 by 8745 is 716 by 583 pixels, which fits a screen of 800 by 600; the
// larger mode leaves the window as it is.
const ResolutionCase kResolutions[] = {
    {"Small", u"RES800x600"_s, QSize(800, 600), 10740, 8745},
    {"Large", u"RES1024x768"_s, QSize(1024, 768), 0, 0},
};

class Resolution : public Conventions, public ::testing::WithParamInterface<ResolutionCase> {};

TEST_P(Resolution, EntrySwitchesResizesAndCentres) {
    const ResolutionCase &r = GetParam();
    start();
    const int width = console->window().widthTwips, height = console->window().heightTwips;
    // The opening has already asked for centring; without this reset the check at the end would
    // pass even if the entry asked for nothing.
    console->window().centreRequested = false;

    console->click(u"RésolAffichage"_s, 0);
    EXPECT_FALSE(c(ids::console::ResolAffichage).enabled);
    EXPECT_TRUE(c(ids::console::Resolution).visible);
    services.clear();

    console->click(r.entry, 0);
    EXPECT_EQ(services.sounds, QStringList{u"CLICK"_s});
    EXPECT_EQ(services.sizeRequests, QVector<QSize>{r.mode});
    EXPECT_FALSE(c(ids::console::Resolution).visible);
    EXPECT_TRUE(c(ids::console::ResolAffichage).enabled);
    // The entry of the mode in use is the disabled one: after 800 x 600 only RES1024x768 can be
    // picked, and the other way round.
    EXPECT_EQ(c(ids::console::RES800x600).enabled, r.mode.width() != 800);
    EXPECT_EQ(c(ids::console::RES1024x768).enabled, r.mode.width() == 800);
    EXPECT_EQ(console->window().widthTwips, r.widthTwips ? r.widthTwips : width);
    EXPECT_EQ(console->window().heightTwips, r.heightTwips ? r.heightTwips : height);
    EXPECT_TRUE(console->window().centreRequested);
    EXPECT_EQ(console->window().centreOffsetTwips, 0) << "centred without the opening offset";
    EXPECT_EQ(season.season().readNumber(u"AFFICHAGE"_s), r.mode.width()) << "kept for the next start";
}

INSTANTIATE_TEST_SUITE_P(DisplayMode, Resolution, ::testing::ValuesIn(kResolutions),
                         [](const auto &instance) { return std::string(instance.param.name); });

} // namespace
} // namespace golazium

namespace golazium {
namespace {

// The close box asks as Quit does: Cancel keeps the evening going, OK ends it.
TEST_F(Conventions, TheCloseBoxShowsTheQuitBox) {
    start();
    console->click(u"LANCEMENT"_s, 0);
    services.clear();
    services.answers = {Answer::Cancel};
    EXPECT_FALSE(console->closeByWindowManager());
    ASSERT_EQ(services.messages.size(), 1);
    EXPECT_TRUE(services.messages[0].text.contains(u"Vous quittez GOLAZIUM."_s));
    EXPECT_FALSE(console->programEnds());
    EXPECT_TRUE(console->context().state.launched);

    services.answers = {Answer::Ok};
    EXPECT_TRUE(console->closeByWindowManager());
    EXPECT_TRUE(console->programEnds());
}

// A console opened again after another screen puts back the desktop's own size, not 800 x 600;
// and a killed run's marker carries the size to the next start.
TEST_F(Conventions, TheDesktopSizeSurvivesReopeningsAndKills) {
    season.write(u"AFFICHAGE"_s, " 800\r\n"); // the user picked 800 x 600 once
    services.screen = QSize(1920, 1080);
    start();
    EXPECT_EQ(services.screen, QSize(800, 600));
    const QVector<int> marker = season.season().readNumbers(u"SESSION"_s, 5);
    // The last two of the five numbers are the desktop size found before the switch to 800 x 600;
    // they are what a later program can still read.
    EXPECT_EQ(marker.mid(3), (QVector<int>{1920, 1080}));

    // Reopened in the same run (the console closed itself for another screen).
    console.reset();
    // The screen is at 800 x 600 here, so a console that remembered the size it finds now would
    // give back the wrong one at its end.
    start();
    console->endWithoutQuit();
    EXPECT_EQ(services.sizeRequests.last(), QSize(1920, 1080));

    // A run killed at 800 x 600: the next program's services only ever saw 800 x 600.
    start();
    console.reset(); // no orderly end: the marker stays
    ASSERT_TRUE(season.exists(u"SESSION"_s));
    FakeServices fresh;
    fresh.screen = QSize(800, 600);
    ConsoleModel next(season.store(), fresh);
    next.start();
    next.endWithoutQuit();
    // These services never saw 1920 x 1080, so the size can only have come from the SESSION file.
    EXPECT_EQ(fresh.sizeRequests.last(), QSize(1920, 1080));
}

} // namespace
} // namespace golazium
