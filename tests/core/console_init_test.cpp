// The console's Initialisation panel and calendar entries: which commands it offers, their boxes
// to the character, the partial restart's question asked again until it makes sense, and the
// console closed and opened afresh once the files are rewritten.
#include "console/consoleids.h"
#include "console/consolemodel.h"
#include "support/fakeservices.h"
#include "support/scriptedfilesystem.h"
#include "support/storedstates.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QMap>

#include <cerrno>
#include <functional>
#include <memory>

namespace id = golazium::ids::console;

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::TempSeason;

// A run of n spaces. The boxes place their lines with such runs instead of line breaks, so the
// tests compare titles and texts with the exact count; one space more or less fails.
QString b(int n) {
    return QString(n, u' ');
}
const QString kEdition = u"GOLAZIUM 98"_s;

// A console with its season and services for one scenario. Call startOn first: until then
// `console` is null, and the other helpers that use it would dereference it. openPanel comes next,
// then the command under test. It does not derive from the gtest class, so a loop can also build a
// fresh one for each case.
class InitConsole {
public:
    InitConsole() : season(TempSeason::shipped()) {}

    // The console on match day `day` (days before it played), launched or not.
    void startOn(int day, bool launched) {
        // Day 1 has no played day before it, so the shipped season serves as it is.
        if (day > 1)
            test::buildPlayedSeason(season, {day, false, day - 1});
        StoredTable t = season.season().readStandings();
        // The stored standings name the last day played, and the console starts on the one after:
        // startOn(9) stores 8 and the console opens on 9. This has to be written before the
        // console is built, because start() reads it.
        t.matchDay = day - 1;
        season.season().writeStandings(t);
        console = std::make_unique<ConsoleModel>(season.store(), services);
        console->start();
        // Launches the day and goes back to the menu, which leaves the day in progress but makes
        // the menu's controls reachable for the clicks that follow.
        if (launched) {
            console->click(id::LANCEMENT.toString(), 0);
            console->click(id::RETOURMENU.toString(), 0);
        }
        // Drops the sounds and messages of the setup, so that a test counts those of its own
        // command alone.
        services.clear();
    }
    void openPanel() {
        console->click(id::config.toString(), 0);
        console->click(id::INITIALISATION.toString(), 0);
        services.clear();
    }
    Control &c(ControlId name) { return console->controls()(name); }
    // A copy of the season's files by name, for "nothing was written" checks. SESSION is left out,
    // so a change to it alone does not fail such a comparison.
    QHash<QString, QByteArray> files() const {
        QHash<QString, QByteArray> all;
        for (const QString &f : season.files())
            if (f != u"SESSION"_s)
                all.insert(f, season.bytes(f));
        return all;
    }
    // True when the console asks to be closed and DEMARRE opened. With no navigation pending it
    // gives false and does not read the target.
    bool reopened() {
        const auto nav = console->takeNavigation();
        return nav && nav->target == u"DEMARRE"_s && nav->leave == Leave::Close;
    }
    // What the console that opens next starts on.
    int nextStart() {
        // A second console on the same store shows what was really saved, apart from the state the
        // first one holds in memory. Its start-up saves the standings too, so check the stored day
        // before calling this.
        ConsoleModel fresh(season.store(), services);
        fresh.start();
        return fresh.context().state.dayNumber;
    }

    TempSeason season;
    FakeServices services;
    // Empty until startOn. As the last member it is destroyed first, while the store and services
    // it was given still exist.
    std::unique_ptr<ConsoleModel> console;
};

// Gives each TEST_F its own shipped season. The loop tests use TEST with other suite names,
// because gtest does not allow TEST and TEST_F in the same suite.
class InitPanelTest : public ::testing::Test, public InitConsole {};

TEST(InitPanel, OffersOnlyTheCommandsThatMakeSense) {
    struct Case {
        int day;
        bool launched;
        bool cancel, general, partial;
    };
    // Cancelling needs a launched day, and the general restart a day after the first. The partial
    // one fits the highest day it could restart at, the current day if launched and the one before
    // if not, being at least 2: day 2 not launched gives 1 and is refused, day 2 launched gives 2
    // and is offered.
    const Case cases[] = {
        {1, false, false, false, false}, {1, true, true, false, false}, {2, false, false, true, false},
        {2, true, true, true, true},     {9, false, false, true, true}, {9, true, true, true, true},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << "day " << k.day << (k.launched ? " launched" : ""));
        // A new season and console for each case, so no launch carries over into the next.
        InitConsole x;
        x.startOn(k.day, k.launched);
        x.console->click(id::config.toString(), 0);
        // Removes the sound of the config click, so that the single CLICK expected below is that
        // of INITIALISATION. This is why openPanel, which clears at its end, is not used here.
        x.services.clear();
        x.console->click(id::INITIALISATION.toString(), 0);
        EXPECT_EQ(x.services.sounds, QStringList{u"CLICK"_s});
        EXPECT_TRUE(x.c(id::initge).visible);
        EXPECT_FALSE(x.c(id::CONFIGURATION).visible);
        EXPECT_EQ(x.c(id::ANULJOURNEE).enabled, k.cancel);
        EXPECT_EQ(x.c(id::initgeneral).enabled, k.general);
        EXPECT_EQ(x.c(id::initpartielle).enabled, k.partial);
        // The caption names the current day even in the cases where the command is disabled.
        EXPECT_EQ(x.c(id::ANULJOURNEE).caption, u"Annulation de la journée n ° "_s + QString::number(k.day));
    }
}

TEST_F(InitPanelTest, GeneralReinitialisationAsksThenRestartsAtOne) {
    startOn(10, false);
    openPanel();
    // Taken after the start-up, which itself saves the standings; a copy made earlier would differ
    // for that reason.
    const auto before = files();
    // The fake box answers from this list. Cancel must leave files and navigation untouched, so
    // the same console can then be asked again with Ok.
    services.answers = {Answer::Cancel};
    console->click(id::initgeneral.toString(), 0);
    ASSERT_EQ(services.messages.size(), 1);
    const auto &m = services.messages[0];
    EXPECT_EQ(m.title, b(49) + kEdition);
    EXPECT_EQ(m.text,
              b(49) + u"ATTENTION ???"_s + b(60) +
                  u"L'initialisation générale efface les scores et classements de la saison en cours."_s +
                  b(47) + u"Les dates et clubs restent inchangés."_s + b(84) +
                  u"Golazium démarrera la journée n ° 1"_s);
    EXPECT_EQ(m.icon, Icon::Question);
    EXPECT_EQ(m.buttons, Buttons::OkCancel);
    EXPECT_EQ(files(), before);
    EXPECT_FALSE(console->takeNavigation());

    services.clear();
    services.answers = {Answer::Ok};
    console->click(id::initgeneral.toString(), 0);
    // The wait state has been ended as often as it was begun.
    EXPECT_EQ(services.busyDepth, 0);
    EXPECT_TRUE(reopened());
    // 0 means no day played, from which the next start opens on day 1.
    EXPECT_EQ(season.season().readStandingsDay(), 0);
    // Days after the console's are not touched.
    EXPECT_EQ(season.bytes(u"JOUR11"_s), before.value(u"JOUR11"_s));
    EXPECT_EQ(nextStart(), 1);
}

TEST_F(InitPanelTest, PartialRestartAsksAgainUntilTheAnswerIsADayItCanRestartAt) {
    // Not launched, so the latest day it can restart at is 8, which is also the proposed answer.
    startOn(9, false);
    openPanel();
    const auto before = files();
    const QString prompt =
        b(37) + u"ATTENTION ???"_s + b(5) + u"L'initialisation partielle efface les scores et classements"_s +
        b(31) + u"à partir de la journée choisie."_s + b(38) + u"Les dates et clubs restent inchangés."_s +
        b(9) + u"A quelle journée voulez-vous recommencer les saisies ?"_s;
    // 0, a word, c + 1, and c itself while it is not launched are asked again; empty ends it.
    services.inputAnswers = {u"0"_s, u"six"_s, u"10"_s, u"9"_s, u"-3"_s, u""_s};
    console->click(id::initpartielle.toString(), 0);
    // Five answers refused and the empty one that gives up make six questions, all with the same
    // text and proposal. Nothing is written on the way.
    ASSERT_EQ(services.inputs.size(), 6);
    for (const auto &in : services.inputs) {
        EXPECT_EQ(in.title, b(28) + kEdition);
        EXPECT_EQ(in.prompt, prompt);
        EXPECT_EQ(in.proposed, u"8"_s);
    }
    EXPECT_EQ(files(), before);
    EXPECT_FALSE(console->takeNavigation());

    services.clear();
    // Spaces around the number are accepted: " 6 " restarts at day 6, which stores 5 as the last
    // day played.
    services.inputAnswers = {u"0"_s, u" 6 "_s};
    console->click(id::initpartielle.toString(), 0);
    EXPECT_EQ(services.inputs.size(), 2);
    EXPECT_TRUE(reopened());
    EXPECT_EQ(season.season().readStandingsDay(), 5);
    EXPECT_EQ(nextStart(), 6);
}

TEST_F(InitPanelTest, PartialRestartProposesTheLaunchedDayAndTellsARefusal) {
    startOn(9, true);
    // More postponed matches than the list holds would come back.
    for (int n : {1, 2, 3}) {
        // Restarting at 6 keeps days 1 to 5, so these postponed matches would all have to go back
        // on the list. They are written after startOn because building the played season comes
        // first there.
        MatchDay d = season.season().readMatchDay(n);
        for (Fixture &f : d.fixtures)
            f.status = FixtureStatus::Postponed;
        season.season().writeMatchDay(d);
    }
    openPanel();
    // Copied after the three days were rewritten, so the comparison covers what the command does
    // and not this setup.
    const auto before = files();
    services.inputAnswers = {u"6"_s};
    console->click(id::initpartielle.toString(), 0);
    ASSERT_EQ(services.inputs.size(), 1);
    // A launched day can itself be restarted, so 9 is proposed where a day not launched gave 8.
    EXPECT_EQ(services.inputs[0].proposed, u"9"_s);
    ASSERT_EQ(services.messages.size(), 1);
    EXPECT_TRUE(services.messages[0].text.contains(u"qui n'en contient que 20."_s));
    EXPECT_EQ(services.messages[0].icon, Icon::Exclamation);
    EXPECT_EQ(files(), before);
    EXPECT_FALSE(console->takeNavigation());
}

TEST_F(InitPanelTest, CancellationAsksThenErasesTheDayInProgress) {
    startOn(9, true);
    openPanel();
    services.answers = {Answer::Ok};
    console->click(id::ANULJOURNEE.toString(), 0);
    ASSERT_EQ(services.messages.size(), 1);
    EXPECT_EQ(services.messages[0].title, b(40) + kEdition);
    EXPECT_EQ(services.messages[0].text,
              b(49) + u"ATTENTION ???"_s + b(75) +
                  u"L'annulation efface les scores et le classement de la journée en cours."_s + b(55) +
                  u"Vous devrez resaisir la journée n ° 9"_s);
    EXPECT_EQ(services.messages[0].icon, Icon::Question);
    EXPECT_TRUE(reopened());
    // The day before becomes the last one played again, and the table stored with day 9 is gone,
    // so the next start opens on 9 and not on 10.
    EXPECT_EQ(season.season().readStandingsDay(), 8);
    EXPECT_FALSE(season.season().readMatchDay(9).table.has_value());
    EXPECT_EQ(nextStart(), 9);
}

// A command whose one change fails at a call of the store. Not made: the console stays as it is,
// its run still recorded, and says that nothing was changed, which holds: the day not launched
// is still not played for the next start. Made past its point of no return: the console starts
// afresh as after the command.
TEST(InitPanelFailures, ACommandNotMadeLeavesTheConsoleAndItsRunAsTheyWere) {
    using test::ScriptedFileSystem;
    using Files = QMap<QString, QByteArray>;
    // One command with what it will be told: `answers` for message boxes, `typed` for the question
    // asking for a day. The partial restart has no box to confirm, so its answers are empty.
    struct Case {
        const char *name;
        bool launched;
        const char *command;
        QList<Answer> answers;
        QStringList typed;
        int opensOn; // the match day the console starts afresh on
    };
    const Case cases[] = {
        {"general", false, "initgeneral", {Answer::Ok}, {}, 1},
        {"partial at 6", false, "initpartielle", {}, {u"6"_s}, 6},
        {"cancellation", true, "ANULJOURNEE", {Answer::Ok}, {}, 9},
    };
    constexpr int kCurrent = 9;
    // Day 9 is prepared once in the same way as in startOn, then copied into each run, since every
    // failure point needs an untouched season.
    TempSeason base = TempSeason::shipped();
    test::buildPlayedSeason(base, {kCurrent, false, kCurrent - 1});
    StoredTable t = base.season().readStandings();
    t.matchDay = kCurrent - 1;
    base.season().writeStandings(t);
    // Unlike InitConsole::files it leaves out no file unless asked to, and then just the run's
    // marker. The marker counts when checking that nothing changed, because the run has to be
    // still recorded.
    const auto everyFile = [](const TempSeason &season, bool withMarker = true) {
        Files files;
        for (const QString &f : season.files())
            if (withMarker || f != LaunchQuit::runMarkerName())
                files.insert(f, season.bytes(f));
        return files;
    };

    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        struct Run {
            TempSeason season;
            FakeServices services;
            std::unique_ptr<ConsoleModel> console;
            ScriptedFileSystem quick;
        };
        // A console on match day 9 with the panel open, ready for the command.
        const auto prepare = [&](Run &r) {
            for (const QString &f : base.files())
                r.season.write(f, base.bytes(f));
            // Set before the console is built, so the start-up and the opening of the panel
            // already go through it.
            r.season.store().setFileSystem(&r.quick);
            r.console = std::make_unique<ConsoleModel>(r.season.store(), r.services);
            r.console->start();
            if (k.launched) {
                r.console->click(id::LANCEMENT.toString(), 0);
                r.console->click(id::RETOURMENU.toString(), 0);
            }
            r.console->click(id::config.toString(), 0);
            r.console->click(id::INITIALISATION.toString(), 0);
            r.services.clear();
            r.services.answers = k.answers;
            r.services.inputAnswers = k.typed;
        };
        Files before, after;
        int calls = 0;
        {
            // First a run without failure: it counts the calls the command makes and keeps the
            // files it ends with, as the measure for the failing runs.
            Run sound;
            prepare(sound);
            before = everyFile(sound.season);
            ScriptedFileSystem counter;
            // Put in after prepare, so the count starts at the command's first call and n below
            // means the same call in each run.
            sound.season.store().setFileSystem(&counter);
            sound.console->click(QString::fromLatin1(k.command), 0);
            sound.season.store().setFileSystem(nullptr);
            calls = counter.calls;
            after = everyFile(sound.season, false);
            ASSERT_TRUE(sound.console->takeNavigation());
        }
        int kept = 0;
        // One fresh run for each call: with 5 calls the command is run five times, failing at the
        // first, then the second, and so on. This relies on the command making the same calls each
        // time.
        for (int n = 1; n <= calls; ++n) {
            SCOPED_TRACE("call " + std::to_string(n) + " of " + std::to_string(calls));
            Run r;
            prepare(r);
            // Only call n fails, with an input/output error; those after it succeed, so the
            // console can still clean up or finish.
            ScriptedFileSystem failing(ScriptedFileSystem::Mode::FailOnce, n, EIO);
            r.season.store().setFileSystem(&failing);
            r.console->click(QString::fromLatin1(k.command), 0);
            r.season.store().setFileSystem(nullptr);
            const auto nav = r.console->takeNavigation();
            // A separate store on the same folder settles whatever the failure left half done. The
            // files are compared after that, and must equal either the state before or the state
            // after, never a mixture.
            ASSERT_TRUE(SeasonStore(r.season.path()).recover());
            const Files now = everyFile(r.season);
            if (now == before) {
                ++kept;
                EXPECT_FALSE(nav) << "the console stays";
                QStringList told;
                // Other messages may have been shown, the command's own confirmation for one. Just
                // those that report the failed write are counted, and there has to be exactly one.
                for (const QString &text : r.services.messageTexts())
                    if (text.contains(u"L'enregistrement du fichier"_s) ||
                        text.contains(u"Le dossier des données"_s))
                        told.append(text);
                ASSERT_EQ(told.size(), 1);
                EXPECT_TRUE(told[0].contains(u"Aucun fichier n'a été modifié"_s)) << told[0].toStdString();
                EXPECT_FALSE(r.console->programEnds());
                // The run ends without an end (a kill): the next start settles the day from the
                // run's marker, as it would have before the command.
                r.console.reset();
                FakeServices services;
                SeasonStore store(r.season.path());
                ConsoleModel next(store, services);
                next.start();
                // The launched day 9 counts as played once its run is settled, so the next start
                // opens on 10; a day not launched is still to be played and stays 9.
                EXPECT_EQ(next.context().state.dayNumber, k.launched ? kCurrent + 1 : kCurrent);
            } else {
                // A marker whose removal failed names a day CLASSE no longer holds: the next start
                // drops it.
                EXPECT_TRUE(everyFile(r.season, false) == after) << failing.failed.toStdString();
                // The change was made in spite of the failure, so the console must leave as it
                // does after a command without one.
                ASSERT_TRUE(nav);
                EXPECT_EQ(nav->target, u"DEMARRE"_s);
                EXPECT_EQ(nav->leave, Leave::Close);
                r.console.reset();
                FakeServices services;
                SeasonStore store(r.season.path());
                ConsoleModel next(store, services);
                next.start();
                EXPECT_EQ(next.context().state.dayNumber, k.opensOn);
            }
        }
        // At least one failure must have come before the change was made, or the branch that
        // checks an unchanged console would have passed without running.
        EXPECT_GT(kept, 0);
    }
}

TEST_F(InitPanelTest, CalendarCreationOnlySaysSo) {
    startOn(1, false);
    openPanel();
    const auto before = files();
    console->click(id::creagenda.toString(), 0);
    // The click is accepted and the command enabled, yet all it does is show the box.
    EXPECT_EQ(services.sounds, QStringList{u"CLICK"_s});
    ASSERT_EQ(services.messages.size(), 1);
    EXPECT_EQ(services.messages[0].title, b(19) + kEdition);
    EXPECT_EQ(services.messages[0].text, u"Le calendrier est déjà créé."_s);
    EXPECT_EQ(services.messages[0].icon, Icon::Information);
    EXPECT_EQ(files(), before);
}

TEST_F(InitPanelTest, CalendarChangesAreRefusedWhileADayIsLaunched) {
    startOn(12, true);
    // Taken before Modif is clicked, so opening that menu is covered by the comparison as well.
    const auto before = files();
    console->click(id::Modif.toString(), 0);
    services.clear();
    console->click(id::modifcal.toString(), 0);
    // A refused command stays silent: no CLICK, just the box.
    EXPECT_TRUE(services.sounds.isEmpty());
    ASSERT_EQ(services.messages.size(), 1);
    EXPECT_EQ(services.messages[0].title, b(40) + kEdition);
    EXPECT_EQ(services.messages[0].text,
              b(20) + u"La journée n° 12 est actuellement en cours de saisie."_s + b(54) +
                  u"Le calendrier serra modifiable dès la fin de cette journée."_s);
    EXPECT_EQ(services.messages[0].icon, Icon::Information);
    EXPECT_EQ(files(), before);
    EXPECT_FALSE(console->takeNavigation());
}

TEST_F(InitPanelTest, CalendarChangesSaveTheTableWithTheDayFoundAtStartUp) {
    startOn(12, false);
    // startOn stored 11 and the start-up replaced it with 12. Without this check the 11 expected
    // at the end could be the one startOn wrote, and the test would pass even if the click saved
    // nothing.
    ASSERT_EQ(season.season().readStandingsDay(), 12); // the start-up's save
    console->click(id::Modif.toString(), 0);
    services.clear();
    console->click(id::modifcal.toString(), 0);
    EXPECT_EQ(services.sounds, QStringList{u"CLICK"_s});
    const auto nav = console->takeNavigation();
    ASSERT_TRUE(nav);
    EXPECT_EQ(nav->target, u"SAISON"_s);
    EXPECT_EQ(nav->leave, Leave::Close);
    const StoredTable t = season.season().readStandings();
    // The click puts the day back to 11, the last one played, from which a start opens on 12
    // again. The rows are those of the table the console holds.
    EXPECT_EQ(t.matchDay, 11);
    EXPECT_EQ(t.rows, console->context().table.currentRows());
}

} // namespace
} // namespace golazium
