// The commands that rewrite many files, killed at every call of their one change: after the next
// start's recovery every file of the change is as before the command or every one as after it.
#include "console/consolemodel.h"
#include "console/consoleparts.h"
#include "corrections/correctionsmodel.h"
#include "corrections/modifrep.h"
#include "postponed/lateentry.h"
#include "postponed/selection.h"
#include "shared/reinit.h"
#include "store/filechange.h"
#include "support/consolemarks.h"
#include "support/correctedseason.h"
#include "support/fakeservices.h"
#include "support/postponedroad.h"
#include "support/roads.h"
#include "support/scriptedfilesystem.h"
#include "support/storedstates.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSet>

#include <functional>
#include <memory>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::ScriptedFileSystem;
using test::TempSeason;
using Dying = test::DyingFileSystem;
using test::Action;
using test::consoleDay;
using test::correctionOnMatchDayOne;
using test::everything;
using test::lateEntryFinish;
using test::lateMatchCorrection;
using test::postponedAndSelected;
using test::restore;
using Files = test::Files;

// The calls of the one change of several files in a command's log (1-based, as ScriptedFileSystem
// counts them), the files it replaces or removes, and those the command writes outside it.
struct Commit {
    int first = 0, last = 0;
    int changes = 0; // changes of several files seen in the log
    QStringList files;
    QStringList outside;
};

Commit commitIn(const QStringList &log, const QString &directory) {
    const QString intent = QString::fromLatin1(kIntentName);
    const QString madeSuffix = QString::fromLatin1(kMadeSuffix);
    const QString openDirectory = u"open "_s + QFileInfo(directory).fileName();
    const QString syncDirectory = u"sync "_s + QFileInfo(directory).fileName();
    Commit c;
    // The change is made from the intent renamed into place, or from its first file renamed to
    // its made name; it ends with the intent removed, or with the directory's sync.
    qsizetype placed = -1;
    bool byName = false;
    for (qsizetype i = 0; i < log.size(); ++i) {
        if (!log[i].startsWith(u"rename "_s))
            continue;
        const bool intentPlaced = log[i].endsWith(u' ' + intent);
        const bool madeNamed = log[i].endsWith(madeSuffix);
        if (intentPlaced || madeNamed) {
            ++c.changes;
            placed = i;
            byName = madeNamed;
        }
    }
    if (placed < 0)
        return c;
    const qsizetype first = log.lastIndexOf(openDirectory, placed);
    const qsizetype last =
        byName ? log.indexOf(syncDirectory, placed) : log.indexOf(u"unlink "_s + intent, placed);
    if (first < 0 || last < 0)
        return c;
    c.first = int(first) + 1;
    c.last = int(last) + 1;
    for (qsizetype i = 0; i < log.size(); ++i) {
        const QStringList words = log[i].split(u' ');
        QString target;
        if (words[0] == u"rename"_s)
            target = words.value(2);
        else if (words[0] == u"unlink"_s)
            target = words.value(1);
        if (target.isEmpty() || target == intent || target.startsWith(intent + u'.') ||
            target.endsWith(madeSuffix))
            continue;
        if (i > placed && i <= last)
            c.files.append(target);
        else if (i < first || i > last)
            c.outside.append(target);
    }
    c.files.sort();
    c.outside.removeDuplicates();
    return c;
}

// The files a re-initialisation case rewrites, as its reference folder holds them.
QStringList referenceFiles(const char *folder) {
    return QDir(QStringLiteral(GOLAZIUM_TEST_DATA_DIR) + u"/reinit/"_s + QString::fromLatin1(folder))
        .entryList(QDir::Files, QDir::Name);
}

QStringList matchDayFiles(int from, int to) {
    QStringList names;
    for (int d = from; d <= to; ++d)
        names.append(layout::matchDayFileName(d));
    return names;
}

struct Command {
    const char *name;
    // The season the command starts from, built once.
    std::function<void(TempSeason &)> build;
    // On a copy of that season, what the user does before the command (screens opened, goals
    // entered); returns the command itself. The screens live in the returned action.
    std::function<Action(TempSeason &, FakeServices &)> prepare;
    // Files the command's one change must hold, at least.
    QStringList mustHold;
};

void PrintTo(const Command &command, std::ostream *os) {
    *os << command.name;
}

// ---- the commands ----

// Match day 9 launched over a postponed match of day 5, a goal, a fixture of the day postponed,
// then the update of postponed matches answered OK: the day is erased before the selection.
Action eraseBeforeUpdate(TempSeason &season, FakeServices &services) {
    auto console = std::make_shared<ConsoleModel>(season.store(), services);
    console->start();
    console->click(u"LANCEMENT"_s, 0);
    console->click(u"EQUIPE"_s, 1);
    if (console->parts().scorer.isOpen())
        console->click(u"annulbuteur"_s, 0);
    test::clickPostponed(*console, 7);
    test::leavePostponedPanel(*console);
    console->click(u"RETOURMENU"_s, 0);
    console->click(u"Modif"_s, 0);
    return [console, &services] {
        services.answers = {Answer::Ok};
        console->click(u"REPLISTE"_s, 0);
    };
}

void playedSeason(TempSeason &season, const test::PlayedSeasonPlan &plan) {
    test::playedSeasonWithAdvance(season, plan.current, plan.launched, plan.postponedTableDay);
}

const Command kCommands[] = {
    {"repjour_finish",
     postponedAndSelected,
     lateEntryFinish,
     {u"CLASREP"_s, u"CLASSE"_s, u"JOUR5"_s, u"JOUR6"_s, u"JOUR8"_s, u"REPORTE"_s}},
    {"erase_before_update",
     [](TempSeason &season) {
         test::playWithPostponed(season, {{5, 3}}, 8);
     },
     eraseBeforeUpdate,
     {u"AVANCE"_s, u"CLASSE"_s, u"JOUR9"_s, u"REPORT"_s, u"SESSION"_s}},
    {"partial_restart_at_4",
     [](TempSeason &season) {
         playedSeason(season, {9, true, 8});
     },
     [](TempSeason &season, FakeServices &) -> Action {
         return [&season] {
             const Season s = season.season();
             partialReinitialisation(s, consoleDay(s, 9, true), 4);
         };
     },
     referenceFiles("partial-4-at-9")},
    {"cancellation",
     [](TempSeason &season) {
         playedSeason(season, {9, true, 8});
     },
     [](TempSeason &season, FakeServices &) -> Action {
         return [&season] {
             const Season s = season.season();
             cancelMatchDay(s, consoleDay(s, 9, true));
         };
     },
     referenceFiles("cancel-9-table-from-clasrep")},
    {"general_reinitialisation",
     [](TempSeason &season) {
         playedSeason(season, {10, false, 8});
     },
     [](TempSeason &season, FakeServices &) -> Action {
         return [&season] {
             const Season s = season.season();
             generalReinitialisation(s, consoleDay(s, 10, false));
         };
     },
     referenceFiles("general-at-10")},
    {"correction_on_match_day_1", [](TempSeason &season) { test::buildClosedSeason(season, kMatchDays); },
     correctionOnMatchDayOne, matchDayFiles(1, kMatchDays) + QStringList{u"CLASREP"_s, u"CLASSE"_s}},
    {"modifrep_finish", [](TempSeason &season) { test::buildClosedSeason(season, 15); }, lateMatchCorrection,
     matchDayFiles(12, 15) + QStringList{u"CLASREP"_s, u"CLASSE"_s, u"JOUR4"_s}},
};

using test::describe;
using test::same;

class CommandKill : public ::testing::TestWithParam<Command> {};

TEST_P(CommandKill, AKillAtAnyCallOfItsChangeLeavesEveryFileOldOrEveryFileNew) {
    const Command &command = GetParam();
    // Building and the steps before the command need no durability.
    ScriptedFileSystem noSyncs;
    noSyncs.realSyncs = false;
    Files start;
    {
        TempSeason built = TempSeason::shipped();
        built.store().setFileSystem(&noSyncs);
        command.build(built);
        built.store().setFileSystem(nullptr);
        ASSERT_FALSE(HasFatalFailure());
        start = everything(built);
    }

    // The run without a kill: the files before and after the command, and the calls of its change.
    Files before, after;
    Commit commit;
    {
        TempSeason season;
        restore(season, start);
        season.store().setFileSystem(&noSyncs);
        FakeServices services;
        const Action act = command.prepare(season, services);
        ASSERT_FALSE(HasFailure());
        before = everything(season);
        ScriptedFileSystem counter;
        counter.realSyncs = false;
        season.store().setFileSystem(&counter);
        act();
        season.store().setFileSystem(nullptr);
        after = everything(season);
        commit = commitIn(counter.log, season.path());
        ASSERT_EQ(commit.changes, 1) << counter.log.join(u'\n').toStdString();
        ASSERT_GT(commit.first, 0) << counter.log.join(u'\n').toStdString();
    }
    for (const QString &f : command.mustHold)
        EXPECT_TRUE(commit.files.contains(f)) << f.toStdString() << " is not in the change";
    ASSERT_FALSE(command.mustHold.isEmpty());
    for (const QString &f : test::changedFiles(before, after))
        EXPECT_TRUE(commit.files.contains(f) || commit.outside.contains(f)) << f.toStdString();
    for (const QString &f : commit.outside)
        EXPECT_FALSE(commit.files.contains(f)) << f.toStdString() << " is written in and out of the change";

    int old = 0, made = 0;
    for (int n = commit.first; n <= commit.last; ++n) {
        SCOPED_TRACE("killed at call " + std::to_string(n));
        TempSeason season;
        restore(season, start);
        season.store().setFileSystem(&noSyncs);
        FakeServices services;
        {
            const Action act = command.prepare(season, services);
            ASSERT_EQ(test::changedFiles(before, everything(season)), QStringList{})
                << "the steps before the command differ";
            Dying dying(n);
            season.store().setFileSystem(&dying);
            EXPECT_THROW(act(), ScriptedFileSystem::Killed);
            season.store().setFileSystem(nullptr);
        }

        // The next start.
        const SeasonStore next(season.path());
        ASSERT_TRUE(next.recover()) << next.lastWriteError().toStdString();
        const Files now = everything(season);

        bool allOld = true, allNew = true;
        for (const QString &f : commit.files) {
            allOld = allOld && same(now, before, f);
            allNew = allNew && same(now, after, f);
        }
        EXPECT_TRUE(allOld || allNew) << describe(commit.files, now, before, after);
        (allOld ? old : made) += 1;
        // Nothing else changed, nothing left behind; the command's own files outside its change
        // are each written alone and may be either way.
        QStringList names = now.keys() + before.keys();
        names.removeDuplicates();
        for (const QString &f : std::as_const(names)) {
            if (commit.files.contains(f) || commit.outside.contains(f))
                continue;
            EXPECT_TRUE(same(now, before, f)) << f.toStdString();
        }
    }
    RecordProperty("kills", commit.last - commit.first + 1);
    RecordProperty("files", int(commit.files.size()));
    RecordProperty("as_before", old);
    RecordProperty("as_after", made);
    RecordProperty("written_alone", commit.outside.join(u' ').toStdString());
    EXPECT_GT(old, 0);
    EXPECT_GT(made, 0);
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandKill, ::testing::ValuesIn(kCommands),
                         [](const auto &param) { return std::string(param.param.name); });

} // namespace
} // namespace golazium
