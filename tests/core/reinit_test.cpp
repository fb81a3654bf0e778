// The two operations that throw results away and the three commands built on them, file by file
// against reference folders: each folder holds every file the case rewrites as it must be
// afterwards; every other file must be left byte for byte as it was. GOLAZIUM_WRITE_REFERENCE=1
// writes the program's output into the folders: read the diff before committing it.
#include "shared/reinit.h"
#include "store/backupset.h"
#include "support/lateentryroad.h"
#include "support/postponedroad.h"
#include "support/roads.h"
#include "support/scriptedfilesystem.h"
#include "support/storedstates.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHash>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::TempSeason;

QString referenceDir(const QString &name) {
    return QDir(QStringLiteral(GOLAZIUM_TEST_DATA_DIR)).filePath(u"reinit/"_s + name);
}

QHash<QString, QByteArray> allFiles(const TempSeason &season) {
    QHash<QString, QByteArray> all;
    for (const QString &f : season.files())
        all.insert(f, season.bytes(f));
    return all;
}

using test::consoleDay;

enum class Command { General, Partial, Cancel };

struct Case {
    const char *folder;
    test::PlayedSeasonPlan plan;
    Command command;
    int k = 0;
};

const Case kCases[] = {
    // The examples first.
    {"general-at-10", {10, false, 8}, Command::General},
    {"general-at-9-launched", {9, true, 8}, Command::General},
    {"partial-6-at-9", {9, true, 8}, Command::Partial, 6},
    // A late result entered exactly after the restart point is reopened too.
    {"partial-4-at-9", {9, true, 8}, Command::Partial, 4},
    {"partial-1-at-9", {9, true, 8}, Command::Partial, 1},
    // At the launched day itself the partial restart is a cancellation.
    {"partial-9-at-9", {9, true, 8}, Command::Partial, 9},
    {"cancel-9-table-from-clasrep", {9, true, 8}, Command::Cancel},
    {"cancel-9-table-from-jour8", {9, true, 5}, Command::Cancel},
    {"cancel-1", {1, true, 0}, Command::Cancel},
};

class Reference : public ::testing::TestWithParam<Case> {};

TEST_P(Reference, EveryFileAsTheReferenceFolderSays) {
    const Case &k = GetParam();
    TempSeason season = TempSeason::shipped();
    test::buildPlayedSeason(season, k.plan);
    const Season s = season.season();
    // Advanced matches recorded, to see AVANCE reset.
    s.writeAdvancedMarks(AdvancedMarks{k.plan.current, {0, 1, 0, 0, 0, 0, 0, 0, 0}});
    const QHash<QString, QByteArray> before = allFiles(season);
    const ConsoleDay day = consoleDay(s, k.plan.current, k.plan.launched);

    ReinitOutcome out;
    switch (k.command) {
    case Command::General:
        out = generalReinitialisation(s, day);
        break;
    case Command::Partial:
        out = partialReinitialisation(s, day, k.k);
        break;
    case Command::Cancel:
        out = cancelMatchDay(s, day);
        break;
    }
    ASSERT_TRUE(out.done()) << out.refusal.toStdString() << out.written.error.toStdString();

    const QDir ref(referenceDir(QString::fromLatin1(k.folder)));
    if (qEnvironmentVariableIsSet("GOLAZIUM_WRITE_REFERENCE")) {
        ref.mkpath(u"."_s);
        for (const QString &f : season.files())
            if (season.bytes(f) != before.value(f)) {
                QFile reference(ref.filePath(f));
                ASSERT_TRUE(reference.open(QIODevice::WriteOnly | QIODevice::Truncate));
                reference.write(season.bytes(f));
            }
    }
    const QStringList expectedChanged = ref.entryList(QDir::Files);
    ASSERT_FALSE(expectedChanged.isEmpty()) << "no reference folder " << ref.path().toStdString();
    QStringList names = before.keys();
    // The season as it stood is copied aside first.
    names.append(QString::fromLatin1(backup::kBackupsFolder));
    names.append(u"JOURNAL"_s); // the command's line opens the season's entry log
    names.sort();
    EXPECT_EQ(season.files(), names) << "files were added or removed";
    const QVector<backup::Entry> copies = backup::list(backup::backupsFolder(season.store()));
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(copies[0].why, backup::Why::BeforeReinit);
    for (const QString &f : backup::seasonFiles(copies[0].path)) {
        QFile copy(copies[0].path + u'/' + f);
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy.readAll(), before.value(f)) << f.toStdString() << " not as before in the copy";
    }
    for (const QString &f : season.files()) {
        SCOPED_TRACE(f.toStdString());
        if (expectedChanged.contains(f)) {
            QFile expected(ref.filePath(f));
            ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
            EXPECT_EQ(season.bytes(f), expected.readAll());
        } else {
            EXPECT_EQ(season.bytes(f), before.value(f)) << "changed, and no reference for it";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Reinit, Reference, ::testing::ValuesIn(kCases), [](const auto &instance) {
    std::string n = instance.param.folder;
    std::replace(n.begin(), n.end(), '-', '_');
    return n;
});

// What the reference folders show, said in plain terms for the cases the issue names.
TEST(Reinit, PartialRestartReopensOnlyTheResultsEnteredAfterIt) {
    TempSeason season = TempSeason::shipped();
    test::buildPlayedSeason(season, {9, true, 8});
    const Season s = season.season();
    ASSERT_TRUE(partialReinitialisation(s, consoleDay(s, 9, true), 6).done());

    const MatchDay three = s.readMatchDay(3);
    EXPECT_EQ(three.fixtures[0].status, FixtureStatus::Postponed); // entered after 7: reopened at its 0-0
    EXPECT_EQ(three.fixtures[0].homeGoals, 0);
    EXPECT_EQ(three.fixtures[0].awayGoals, 0);
    EXPECT_EQ(stored::number(three.fixtures[4].status), 20412); // entered after 4: stays played
    EXPECT_EQ(three.fixtures[4].homeGoals, 3);
    EXPECT_TRUE(three.table.has_value());
    for (int n = 6; n <= 9; ++n) {
        const MatchDay d = s.readMatchDay(n);
        EXPECT_FALSE(d.table.has_value()) << n;
        for (const Fixture &f : d.fixtures)
            EXPECT_EQ(f.homeGoals + f.awayGoals + stored::number(f.status), 0) << n;
    }
    const StoredTable classe = s.readStandings();
    EXPECT_EQ(classe.matchDay, 5);
    EXPECT_EQ(classe.rows, *s.readMatchDay(5).table);
    // No table kept from before the restart can come back through a cancellation.
    EXPECT_EQ(s.readPostponedTable(), classe);

    const QVector<PostponedEntry> entries = s.readPostponedList().entries;
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].matchDay, 2);
    EXPECT_EQ(entries[0].kind, PostponementKind::BeforeLaunch);
    EXPECT_EQ(entries[1].matchDay, 3);
    EXPECT_EQ(entries[1].kind, PostponementKind::DuringPlay);
    EXPECT_EQ(entries[1].homeClub, three.fixtures[0].homeClub);
}

// A command rewrites the files it changes and no other: with nothing handed over between the
// screens, the hand-over files already hold their reset form and stay untouched.
TEST(Reinit, ACommandRewritesOnlyTheFilesItChanges) {
    const struct {
        const char *name;
        Command command;
        int k;
    } cases[] = {{"general", Command::General, 0},
                 {"partial at 6", Command::Partial, 6},
                 {"cancel", Command::Cancel, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TempSeason season = TempSeason::shipped();
        test::buildPlayedSeason(season, {9, true, 8});
        const Season s = season.season();
        SeasonChange reset(s);
        reset.writeHandOverReset();
        reset.writeNumber(u"ACTUEL"_s, 0);
        ASSERT_TRUE(reset.commit());
        const QHash<QString, QByteArray> before = allFiles(season);
        const ConsoleDay day = consoleDay(s, 9, true);

        test::ScriptedFileSystem count;
        season.store().setFileSystem(&count);
        ReinitOutcome out;
        switch (c.command) {
        case Command::General:
            out = generalReinitialisation(s, day);
            break;
        case Command::Partial:
            out = partialReinitialisation(s, day, c.k);
            break;
        case Command::Cancel:
            out = cancelMatchDay(s, day);
            break;
        }
        season.store().setFileSystem(nullptr);
        ASSERT_TRUE(out.done()) << out.refusal.toStdString();

        QStringList written;
        for (const QString &step : count.log)
            if (const QString target = step.section(u' ', -1);
                step.startsWith(u"rename "_s) && before.contains(target))
                written.append(target);
        written.sort();
        QStringList changed;
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            if (season.bytes(it.key()) != it.value())
                changed.append(it.key());
        changed.sort();
        EXPECT_FALSE(changed.isEmpty());
        EXPECT_EQ(written, changed);
    }
}

// On the real road: match day 3's fixture 5 postponed, entered at 2-1 once match day 4 had
// closed, match days 5 to 7 played. After a restart at k the table the season starts again from
// counts exactly the matches the kept match days show as played, and the late match is either
// played and counted or back in the list at its postponed score.
TEST(Reinit, AfterAPartialRestartEveryMatchShownPlayedIsCounted) {
    enum Late { Unplayed, Reopened, Played };
    const struct {
        int k;
        Late late;
    } cases[] = {{3, Unplayed}, {4, Reopened}, {5, Reopened}, {6, Played}, {7, Played}};
    TempSeason played = TempSeason::shipped();
    const test::PostponedMatch late = test::playWithPostponed(played, 3, 5, 4);
    ASSERT_EQ(test::enterPostponed(played, {{2, 1}}), QString());
    test::playMatchDays(played, 7);
    for (const auto &c : cases) {
        SCOPED_TRACE("restart at " + std::to_string(c.k));
        TempSeason season;
        for (const QString &f : played.files())
            season.write(f, played.bytes(f));
        const Season s = season.season();
        ASSERT_EQ(s.readStandingsDay(), 7);
        ASSERT_EQ(stored::number(s.readMatchDay(3, false).fixtures[4].status), 20400);

        ASSERT_TRUE(partialReinitialisation(s, consoleDay(s, 8, false), c.k).done());
        const StoredTable classe = s.readStandings();
        EXPECT_EQ(classe.matchDay, c.k - 1);
        int shownPlayed = 0;
        for (int n = 1; n < c.k; ++n)
            for (const Fixture &f : s.readMatchDay(n, false).fixtures)
                shownPlayed += f.status != FixtureStatus::Postponed;
        int counted = 0;
        for (const StandingsRow &r : classe.rows)
            counted += r.played;
        EXPECT_EQ(counted, 2 * shownPlayed);

        const Fixture f = s.readMatchDay(3, false).fixtures[4];
        const QVector<PostponedEntry> list = s.readPostponedList().entries;
        if (c.late == Unplayed) {
            EXPECT_EQ(f.status, FixtureStatus::Ordinary) << "its own day is played again";
            EXPECT_EQ(f.homeGoals + f.awayGoals, 0);
            EXPECT_EQ(list, QVector<PostponedEntry>{});
        } else if (c.late == Reopened) {
            EXPECT_EQ(f.status, FixtureStatus::Postponed);
            EXPECT_EQ(f.homeGoals + f.awayGoals, 0);
            EXPECT_EQ(list, (QVector<PostponedEntry>{
                                {3, PostponementKind::DuringPlay, late.homeClub, 0, late.awayClub, 0}}));
        } else {
            EXPECT_EQ(stored::number(f.status), 20400);
            EXPECT_EQ(f.homeGoals, 2);
            EXPECT_EQ(f.awayGoals, 1);
            EXPECT_EQ(list, QVector<PostponedEntry>{});
        }
    }
}

TEST(Reinit, CancellationDropsOnlyTheEntriesOfItsDay) {
    TempSeason season = TempSeason::shipped();
    test::buildPlayedSeason(season, {9, true, 8});
    const Season s = season.season();
    const PostponedList before = s.readPostponedList();
    ASSERT_EQ(before.entries.size(), 3);
    ASSERT_TRUE(cancelMatchDay(s, consoleDay(s, 9, true)).done());
    PostponedList expected = before;
    expected.entries.removeLast();
    EXPECT_EQ(s.readPostponedList(), expected);
    EXPECT_EQ(s.readStandings(), s.readPostponedTable()); // CLASREP held the table after 8
    const MatchDay nine = s.readMatchDay(9);
    EXPECT_FALSE(nine.table.has_value());
    EXPECT_EQ(nine.fixtures[3].status, FixtureStatus::Ordinary);
}

// Refusals leave every file as it was.
TEST(Reinit, RefusalsChangeNoFile) {
    struct Refusal {
        const char *what;
        std::function<void(const Season &)> prepare;
        int k;
        const char *says;
    };
    const Refusal refusals[] = {
        {"more than 20 matches would go back into the list",
         [](const Season &s) {
             for (int n : {1, 2, 4}) {
                 MatchDay d = s.readMatchDay(n);
                 for (int k = 1; k <= (n == 4 ? 2 : 9); ++k)
                     d.fixtures[k - 1].status = FixtureStatus::Postponed;
                 s.writeMatchDay(d);
             }
         },
         6, "21 matchs dans la liste des matchs reportés, qui n'en contient que 20."},
        {"the table to restart from is missing",
         [](const Season &s) {
             MatchDay d = s.readMatchDay(5);
             d.table.reset();
             s.writeMatchDay(d);
         },
         6, "Le classement de la journée n ° 5 est introuvable dans le fichier JOUR5."},
    };
    for (const Refusal &r : refusals) {
        SCOPED_TRACE(r.what);
        TempSeason season = TempSeason::shipped();
        test::buildPlayedSeason(season, {9, true, 8});
        const Season s = season.season();
        r.prepare(s);
        const QHash<QString, QByteArray> before = allFiles(season);
        const ReinitOutcome out = partialReinitialisation(s, consoleDay(s, 9, true), r.k);
        EXPECT_TRUE(out.refusal.contains(QString::fromUtf8(r.says))) << out.refusal.toStdString();
        EXPECT_EQ(allFiles(season), before);
    }
}

// Twenty matches going back into the list fill it: the restart is made.
TEST(Reinit, TwentyMatchesBackInTheListAreAccepted) {
    TempSeason season = TempSeason::shipped();
    test::buildPlayedSeason(season, {9, true, 8});
    const Season s = season.season();
    for (int n : {1, 2, 4}) {
        MatchDay d = s.readMatchDay(n);
        for (int k = 1; k <= (n == 4 ? 1 : 9); ++k)
            d.fixtures[k - 1].status = FixtureStatus::Postponed;
        s.writeMatchDay(d);
    }
    const ReinitOutcome out = partialReinitialisation(s, consoleDay(s, 9, true), 6);
    ASSERT_TRUE(out.done()) << out.refusal.toStdString();
    EXPECT_EQ(s.readPostponedList().entries.size(), 20);
    EXPECT_EQ(s.readStandingsDay(), 5);
}

} // namespace
} // namespace golazium
