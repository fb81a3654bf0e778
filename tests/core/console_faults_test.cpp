// The console's changes under a failing disk: a goal's save, a launch, a quit and a start with
// the N-th system call of the store failing, once or for good, for every N. No crash, every file
// old and the French message shown, or the message saying the change is made and the next start
// completing it; never a split, never a failure taken for a success.
#include "console/consoleids.h"
#include "console/consolemodel.h"
#include "store/filechange.h"
#include "support/fakeservices.h"
#include "support/scriptedfilesystem.h"
#include "support/seasonfixture.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QMap>

#include <cerrno>
#include <functional>
#include <memory>

namespace id = golazium::ids::console;

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::ScriptedFileSystem;
using test::TempSeason;
using Files = QMap<QString, QByteArray>;

Files contentOf(const TempSeason &season) {
    Files out;
    for (const QString &name : season.files())
        if (!name.endsWith(QLatin1StringView(kTemporarySuffix)) && name != QLatin1StringView(kIntentName))
            out[name] = season.bytes(name);
    return out;
}

QStringList differing(const Files &a, const Files &b) {
    QStringList out;
    for (auto it = a.cbegin(); it != a.cend(); ++it)
        if (b.value(it.key()) != it.value() || !b.contains(it.key()))
            out.append(it.key());
    for (auto it = b.cbegin(); it != b.cend(); ++it)
        if (!a.contains(it.key()))
            out.append(it.key());
    return out;
}

struct Console {
    explicit Console(TempSeason &season) : console(season.store(), services) {}
    void click(const QString &name, int index = 0) { console.click(name, index); }
    void goal(int place) {
        click(id::EQUIPE.toString(), place);
        if (console.parts().scorer.isOpen())
            click(id::annulbuteur.toString());
    }
    FakeServices services;
    ConsoleModel console;
};

struct Scenario {
    const char *name;
    // Runs up to the operation under test (nullptr: nothing, the start is the operation).
    std::function<void(Console &)> before;
    std::function<void(Console &)> operation;
    // What must not have gone on when the operation failed and was not made.
    std::function<void(Console &, const TempSeason &)> nothingDependent;
    // The operation is several changes; once one is made, the files are compared after a
    // start on a sound disk.
    bool severalChanges = false;
};

void startAndLaunch(Console &c) {
    c.console.start();
    c.click(id::LANCEMENT.toString());
}

// A season a dead run left: launched match day 1 with a goal, the marker saying so.
void deadRun(TempSeason &season) {
    ScriptedFileSystem quick;
    season.store().setFileSystem(&quick);
    FakeServices services;
    ConsoleModel console(season.store(), services);
    console.start();
    console.click(id::LANCEMENT.toString(), 0);
    console.click(id::EQUIPE.toString(), 3);
    season.store().setFileSystem(nullptr);
}

const Scenario kScenarios[] = {
    {"goal", startAndLaunch, [](Console &c) { c.click(id::EQUIPE.toString(), 1); },
     [](Console &, const TempSeason &) {}},
    {"launch", [](Console &c) { c.console.start(); }, [](Console &c) { c.click(id::LANCEMENT.toString()); },
     [](Console &c, const TempSeason &) {
         EXPECT_FALSE(c.console.context().state.launched);
         EXPECT_EQ(c.console.controls()(id::LANCEMENT).caption, u"Lancement de la journée n° 1"_s);
         EXPECT_TRUE(c.console.controls()(id::Menu).visible);
     }},
    {"quit",
     [](Console &c) {
         startAndLaunch(c);
         c.goal(1);
     },
     [](Console &c) {
         c.services.answers = {Answer::Ok};
         c.click(id::QUIT.toString());
     },
     [](Console &c, const TempSeason &season) {
         EXPECT_FALSE(c.console.programEnds());
         EXPECT_TRUE(season.exists(LaunchQuit::runMarkerName()))
             << "the marker goes with the end's files only";
     }},
    {"start after a dead run", nullptr, [](Console &c) { c.console.start(); },
     [](Console &c, const TempSeason &season) {
         EXPECT_TRUE(c.console.programEnds()) << "a start that cannot settle the dead run goes no further";
         EXPECT_TRUE(season.exists(LaunchQuit::runMarkerName()));
     },
     true},
};

struct Case {
    const Scenario *scenario;
    ScriptedFileSystem::Mode mode;
};

class ConsoleFaults : public ::testing::TestWithParam<Case> {
protected:
    // A season ready for the operation, the console that ran up to it.
    std::unique_ptr<Console> prepare(TempSeason &season) const {
        const Scenario &s = *GetParam().scenario;
        if (!s.before)
            deadRun(season);
        auto c = std::make_unique<Console>(season);
        ScriptedFileSystem quick;
        season.store().setFileSystem(&quick);
        if (s.before)
            s.before(*c);
        season.store().setFileSystem(nullptr);
        c->services.clear();
        return c;
    }
};

bool isFailureText(const QString &text) {
    return text.contains(u"L'enregistrement du fichier"_s) || text.contains(u"Le dossier des données"_s);
}

TEST_P(ConsoleFaults, EveryCallFailingLeavesTheFilesOldOrTellsTheChangeIsMade) {
    const Scenario &scenario = *GetParam().scenario;

    // The operation once on a sound disk: the calls it makes and the files it leaves.
    int total = 0;
    Files before, after;
    QStringList written;
    {
        TempSeason season = TempSeason::shipped();
        auto c = prepare(season);
        before = contentOf(season);
        ScriptedFileSystem counter;
        season.store().setFileSystem(&counter);
        scenario.operation(*c);
        total = counter.calls;
        after = contentOf(season);
        // The files the operation writes, unchanged ones too: "open JOUR1.<tag>.golazium-tmp".
        for (const QString &call : counter.log)
            if (call.startsWith(u"open "_s) && call.endsWith(QLatin1StringView(kTemporarySuffix)) &&
                !call.startsWith(u"open ."_s))
                written.append(call.mid(5).section(u'.', 0, 0));
        for (const QString &t : c->services.messageTexts())
            EXPECT_FALSE(isFailureText(t)) << t.toStdString();
    }
    const QStringList changed = differing(before, after);
    ASSERT_GE(total, 4);
    ASSERT_FALSE(changed.isEmpty());

    int kept = 0;
    for (int n = 1; n <= total; ++n) {
        TempSeason season = TempSeason::shipped();
        auto c = prepare(season);
        ScriptedFileSystem failing(GetParam().mode, n, EIO);
        season.store().setFileSystem(&failing);
        scenario.operation(*c);
        SCOPED_TRACE("call " + std::to_string(n) + " of " + std::to_string(total) +
                     " failed: " + failing.failed.toStdString());
        season.store().setFileSystem(nullptr);

        QStringList failures;
        for (const QString &t : c->services.messageTexts())
            if (isFailureText(t))
                failures.append(t);
        const Files now = contentOf(season);
        const bool made = now != before || season.exists(QLatin1StringView(kIntentName));
        if (!made) {
            ++kept;
            ASSERT_EQ(failures.size(), 1) << "a failure is told, once";
            EXPECT_TRUE(failures[0].contains(u"les fichiers précédents sont conservés"_s))
                << failures[0].toStdString();
            EXPECT_TRUE(failures[0].contains(u"erreur d'entrée-sortie du disque"_s));
            const bool named = std::any_of(written.cbegin(), written.cend(),
                                           [&](const QString &f) { return failures[0].contains(f); }) ||
                               failures[0].contains(season.path());
            EXPECT_TRUE(named) << failures[0].toStdString();
            scenario.nothingDependent(*c, season);
        } else {
            // Made: the next start completes it, and the user heard of it unless only the
            // bookkeeping after the directory's sync failed.
            const bool bookkeeping = failing.failed.startsWith(u"unlink .golazium-change"_s) ||
                                     failing.failed == u"close "_s + QFileInfo(season.path()).fileName();
            if (!bookkeeping) {
                EXPECT_GE(failures.size(), 1);
            }
            if (!scenario.severalChanges) {
                EXPECT_LE(failures.size(), 1);
            }
            EXPECT_TRUE(SeasonStore(season.path()).recover());
            if (scenario.severalChanges) {
                ScriptedFileSystem quick;
                season.store().setFileSystem(&quick);
                Console again(season);
                again.console.start();
                season.store().setFileSystem(nullptr);
            }
            EXPECT_TRUE(contentOf(season) == after)
                << differing(contentOf(season), after).join(u' ').toStdString();
        }
    }
    EXPECT_GT(kept, 0);
}

// A goal whose save failed is still on the screen: the end carries it, so the closed day holds it.
TEST(ConsoleFaultsThenSoundDisk, TheQuitCarriesAGoalWhoseSaveFailed) {
    TempSeason season = TempSeason::shipped();
    Console c(season);
    startAndLaunch(c);
    ScriptedFileSystem failing(ScriptedFileSystem::Mode::FailOnce, 1, ENOSPC);
    season.store().setFileSystem(&failing);
    c.goal(1);
    season.store().setFileSystem(nullptr);
    ASSERT_EQ(c.services.messageTexts().filter(u"le disque est plein"_s).size(), 1);
    EXPECT_EQ(season.season().readMatchDay(1).goalsAt(1), 0) << "the failed save left the files old";

    c.services.answers = {Answer::Ok};
    c.click(id::QUIT.toString());
    ASSERT_TRUE(c.console.programEnds());
    EXPECT_EQ(season.season().readMatchDay(1).goalsAt(1), 1);
    const StoredTable table = season.season().readStandings();
    const MatchDay day = season.season().readMatchDay(1);
    ASSERT_TRUE(day.table.has_value());
    EXPECT_EQ(table.rows, *day.table);
}

INSTANTIATE_TEST_SUITE_P(
    Console, ConsoleFaults, ::testing::ValuesIn([] {
        std::vector<Case> cases;
        for (const Scenario &s : kScenarios)
            for (auto mode : {ScriptedFileSystem::Mode::FailOnce, ScriptedFileSystem::Mode::FailForGood})
                cases.push_back(Case{&s, mode});
        return cases;
    }()),
    [](const auto &param) {
        std::string n = param.param.scenario->name;
        for (char &ch : n)
            if (ch == ' ')
                ch = '_';
        return n + (param.param.mode == ScriptedFileSystem::Mode::FailOnce ? "_once" : "_for_good");
    });

} // namespace
} // namespace golazium
