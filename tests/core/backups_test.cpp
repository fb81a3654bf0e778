// Copies of the season: made whole or not at all, listed, loaded back as one change, refused
// when the copy is damaged or a match day is launched; the bin and what it lists.
#include "calendar/calendarids.h"
#include "calendar/calendarmodel.h"
#include "shared/reinit.h"
#include "shell/datelabel.h"
#include "store/backupset.h"
#include "store/filechange.h"
#include "store/filenames.h"
#include "support/fakeservices.h"
#include "support/playedseason.h"
#include "support/roads.h"
#include "support/scriptedfilesystem.h"
#include "support/seasonfixture.h"
#include "support/unprivileged.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::Files;
using test::ScriptedFileSystem;
using test::TempSeason;

// The season's own files of a directory and their bytes.
Files seasonOf(const QString &dir) {
    // Takes the names from backup::seasonFiles, so a comparison covers just what a copy is meant
    // to hold. The run's SESSION marker is not among them.
    Files out;
    for (const QString &name : backup::seasonFiles(dir)) {
        QFile f(dir + u'/' + name);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        out.insert(name, f.readAll());
    }
    return out;
}

// Two match days played, and an archive that differs from the shipped one: a load must carry
// CLA96-97 through its change as well.
void playTwoDays(TempSeason &season) {
    // MONACA is as long as MONACO, so the archive still reads as well-formed while its bytes
    // differ from the shipped ones.
    test::playMatchDays(season, 2);
    QByteArray archive = season.bytes(u"CLA96-97"_s);
    archive.replace("MONACO", "MONACA");
    season.write(u"CLA96-97"_s, archive);
}

// What the user does after the copy: a third day, a file the copy lacks, an archive changed back.
void moveOn(TempSeason &season) {
    // Gives the load three kinds of work: files to overwrite, a file to remove (HORAIRES, absent
    // from the copy) and an archive to turn back to its altered bytes.
    test::playMatchDays(season, 3);
    season.write(u"HORAIRES"_s, "1\r\n");
    season.write(u"CLA96-97"_s, test::shippedBytes(u"CLA96-97"_s));
}

// The full round trip: save, move on, load. Afterwards the season must equal the copy, and the
// season just left must lie whole in the bin.
TEST(Backups, ALoadBringsBackEverySavedFileByteForByteAndKeepsTheReplacedSeasonInTheBin) {
    TempSeason season = TempSeason::shipped();
    playTwoDays(season);
    const Files saved = seasonOf(season.path());
    // The time is passed in, so the folder's name can be checked exactly: the season's years, then
    // the day, then the hour and minute.
    const backup::Made made = backup::save(season.store(), backup::backupsFolder(season.store()),
                                           backup::Why::Asked, QDateTime(QDate(2026, 12, 21), QTime(14, 5)));
    ASSERT_TRUE(made.written) << writeFailureText(made.written).toStdString();
    EXPECT_EQ(QFileInfo(made.path).fileName(), u"1997-98_2026-12-21_14h05"_s);
    EXPECT_EQ(seasonOf(made.path), saved);

    moveOn(season);
    // Written after the copy was made, to see that a load neither removes nor replaces it.
    season.write(u"SESSION"_s, "run\r\n");
    const Files replaced = seasonOf(season.path());
    ASSERT_NE(replaced, saved);

    // The last argument says whether a match day is launched; with true the load is refused
    // outright.
    const backup::Loaded loaded = backup::load(season.store(), made.path, false);
    // A load can stop in two ways, by a refusal of the copy or the moment, or by a failed write,
    // and each has its own text. Both are checked so that a failure says which it was.
    ASSERT_TRUE(loaded.refusal.isEmpty()) << loaded.refusal.toStdString();
    ASSERT_TRUE(loaded.written) << writeFailureText(loaded.written).toStdString();
    EXPECT_EQ(seasonOf(season.path()), saved);
    EXPECT_FALSE(season.exists(u"HORAIRES"_s));
    // The run's marker is the run's, not the season's: left as it was.
    EXPECT_EQ(season.bytes(u"SESSION"_s), QByteArray("run\r\n"));
    ASSERT_FALSE(loaded.keptAs.isEmpty());
    // keptAs is the folder where the load put the season it replaced, including HORAIRES, which
    // the load then took away.
    EXPECT_EQ(seasonOf(loaded.keptAs), replaced);

    const QVector<backup::Entry> bin = backup::binContents(season.store());
    ASSERT_EQ(bin.size(), 1);
    EXPECT_EQ(bin[0].reason, u"remplacée par un chargement"_s);
    EXPECT_EQ(bin[0].matchDay, 3);
    EXPECT_TRUE(bin[0].loadable());
}

// Saves three copies, two of them in the same minute, and reads back from the disk all that the
// list shows about them.
TEST(Backups, TheListGivesEachCopyItsMatchDayAndDateNewestFirst) {
    TempSeason season = TempSeason::shipped();
    const QString folder = backup::backupsFolder(season.store());
    ASSERT_TRUE(
        backup::save(season.store(), folder, backup::Why::Asked, QDateTime(QDate(2026, 8, 1), QTime(20, 0)))
            .written);
    test::playMatchDays(season, 2);
    ASSERT_TRUE(backup::save(season.store(), folder, backup::Why::BeforeReinit,
                             QDateTime(QDate(2026, 8, 15), QTime(22, 40)))
                    .written);
    // The same minute twice: a name of its own.
    ASSERT_TRUE(
        backup::save(season.store(), folder, backup::Why::Asked, QDateTime(QDate(2026, 8, 15), QTime(22, 40)))
            .written);
    const QVector<backup::Entry> copies = backup::list(folder);
    ASSERT_EQ(copies.size(), 3);
    // The copies of 22h40 share their minute: the later one gets the suffix -2 and is listed
    // first, as the newer.
    EXPECT_EQ(copies[0].label, u"1997-98_2026-08-15_22h40-2"_s);
    EXPECT_EQ(copies[1].label, u"1997-98_2026-08-15_22h40"_s);
    // The reason is not in the folder's name, which looks the same for each kind of copy, yet the
    // list still gives it back.
    EXPECT_EQ(copies[1].why, backup::Why::BeforeReinit);
    EXPECT_EQ(copies[1].matchDay, 2);
    // No day had been played when this copy was made: 0 is a valid match day, not an error.
    EXPECT_EQ(copies[2].matchDay, 0);
    EXPECT_EQ(copies[2].made, QDateTime(QDate(2026, 8, 1), QTime(20, 0)));
    EXPECT_EQ(copies[2].season, u"1997-98"_s);
}

TEST(Backups, NoLoadWhileAMatchDayIsLaunched) {
    TempSeason season = TempSeason::shipped();
    const backup::Made made =
        backup::save(season.store(), backup::backupsFolder(season.store()), backup::Why::Asked);
    ASSERT_TRUE(made.written);
    test::playMatchDays(season, 1);
    const Files before = test::everything(season);
    // The copy is sound, so the refusal comes from the flag alone.
    const backup::Loaded loaded = backup::load(season.store(), made.path, true);
    EXPECT_EQ(loaded.refusal,
              u"Une journée est en cours de saisie : une sauvegarde ne se charge qu'entre deux "
              u"journées.   Rien n'a été changé."_s);
    EXPECT_EQ(test::everything(season), before);
    // Refused before the season is set aside: the bin did not gain an entry.
    EXPECT_TRUE(backup::binContents(season.store()).isEmpty());
}

// One way to damage a copy: the file touched, its new content and the words the refusal must
// contain.
struct Damaging {
    const char *name;
    QString file;
    QByteArray bytes; // empty: the file is removed from the copy
    QString told;
};

// GoogleTest finds this function by its name and prints the case with it; without it, a failure
// would show the parameter in a generic form.
void PrintTo(const Damaging &d, std::ostream *os) {
    *os << d.name;
}

class DamagedCopy : public ::testing::TestWithParam<Damaging> {};

// Damages a single file of a copy known to be good, then asks for it to be loaded. The refusal
// must name that file, and neither the season nor the bin may change.
TEST_P(DamagedCopy, IsRefusedNamingTheFileAndNothingIsTouched) {
    const Damaging &d = GetParam();
    TempSeason season = TempSeason::shipped();
    const backup::Made made =
        backup::save(season.store(), backup::backupsFolder(season.store()), backup::Why::Asked);
    ASSERT_TRUE(made.written);
    // Checked before the damage, so that the refusal further down can only come from it.
    ASSERT_TRUE(backup::checkCopy(made.path).isEmpty()) << backup::checkCopy(made.path).toStdString();
    if (d.bytes.isEmpty())
        ASSERT_TRUE(QFile::remove(made.path + u'/' + d.file));
    else {
        // The file is closed at the end of this block, which writes the bytes out before the load
        // reads them.
        QFile f(made.path + u'/' + d.file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(d.bytes);
    }
    // Without a day played, season and copy would hold nearly the same files, and a load that went
    // ahead would be hard to see.
    test::playMatchDays(season, 1);
    const Files before = test::everything(season);
    const backup::Loaded loaded = backup::load(season.store(), made.path, false);
    EXPECT_TRUE(loaded.refusal.contains(d.file)) << loaded.refusal.toStdString();
    EXPECT_TRUE(loaded.refusal.contains(d.told)) << loaded.refusal.toStdString();
    // The user must also be told that nothing was changed, and the next two checks hold the
    // program to it.
    EXPECT_TRUE(loaded.refusal.endsWith(u"Rien n'a été changé."_s)) << loaded.refusal.toStdString();
    EXPECT_EQ(test::everything(season), before);
    EXPECT_TRUE(backup::binContents(season.store()).isEmpty());
}

// Cut match day, unreadable table, missing table, cut list and cut archive: each kind of file has
// its own check. The names of the cases become part of the test names, where GoogleTest accepts
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedCopy,
    ::testing::Values(Damaging{"MatchDayCutShort", u"JOUR12"_s, "12\r\n", u"est endommagée"_s},
                      Damaging{"TableNotNumbers", u"CLASSE"_s, "x\r\ny\r\n", u"est endommagée"_s},
                      Damaging{"TableMissing", u"CLASSE"_s, {}, u"manque"_s},
                      Damaging{"PostponedListCutShort", u"REPORT"_s, "3\r\n", u"est endommagée"_s},
                      Damaging{"ArchiveCutShort", u"CLA96-97"_s, "MONACO\r\n", u"est endommagée"_s}),
    [](const auto &param) { return std::string(param.param.name); });

// Two ways for a copy to fail, a full disk in the middle of the work and a folder closed to
// writing from the start. Each must give its own reason and leave nothing behind.
TEST(Backups, AFolderThatCannotBeWrittenIsToldWithTheSystemsReasonAndChangesNothing) {
    TempSeason season = TempSeason::shipped();
    const Files before = test::everything(season);
    const QString folder = backup::backupsFolder(season.store());

    // A full disk: the second file cannot be written.
    {
        ScriptedFileSystem full(ScriptedFileSystem::Mode::FailForGood, 6, ENOSPC);
        season.store().setFileSystem(&full);
        const backup::Made made = backup::save(season.store(), folder, backup::Why::Asked);
        // Taken back at once: the store would otherwise keep a pointer to an object that ends with
        // this block.
        season.store().setFileSystem(nullptr);
        ASSERT_FALSE(made.written);
        // Written is false and applied is false too: the copy failed and no part of it counts as
        // done.
        EXPECT_FALSE(made.written.applied);
        EXPECT_EQ(writeFailureText(made.written).contains(u"le disque est plein"_s), true)
            << writeFailureText(made.written).toStdString();
        EXPECT_TRUE(backup::list(folder).isEmpty());
        // Lists hidden entries as well, since a half-made copy under a temporary name would not
        // appear in backup::list.
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{});
    }

    // A read-only folder (as root too: the mode bits hold for nobody).
    ASSERT_TRUE(QDir().mkpath(folder));
    // The season's folder is opened to all, so that the unprivileged user can get to the folder
    // inside; that one is left readable but not writable.
    ASSERT_EQ(::chmod(QFile::encodeName(season.path()).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    // The result is a code: 0 for the expected reason, 1 for a copy made in spite of the mode, 2
    // for a failure told with another reason.
    const int told = test::runUnprivileged([&] {
        const SeasonStore store(season.path());
        const backup::Made made = backup::save(store, folder, backup::Why::Asked);
        if (made.written)
            return 1;
        return writeFailureText(made.written).contains(u"accès refusé"_s) ? 0 : 2;
    });
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    // By now the folder's mode is back to 0755, before any check, so the temporary season can be
    // removed whatever the outcome.
    EXPECT_EQ(told, 0);
    EXPECT_TRUE(backup::list(folder).isEmpty());
    EXPECT_EQ(test::everything(season), before);
}

// Counts the file calls of one undisturbed copy, then repeats the copy once for each call and dies
// at that call. With n going from 1 to the count, every point where the program could be stopped
// is tried.
TEST(Backups, AKillAtAnyCallOfACopyLeavesNoCopyOrAWholeOneAndTheSeasonUntouched) {
    TempSeason season = TempSeason::shipped();
    test::playMatchDays(season, 1);
    const Files files = seasonOf(season.path());
    const Files before = test::everything(season);
    const QString folder = backup::backupsFolder(season.store());

    ScriptedFileSystem counter;
    season.store().setFileSystem(&counter);
    const backup::Made first = backup::save(season.store(), folder, backup::Why::Asked);
    season.store().setFileSystem(nullptr);
    ASSERT_TRUE(first.written);
    // Removes the counted copy, so that each round starts from an empty folder as the counted one
    // did.
    ASSERT_TRUE(QDir(first.path).removeRecursively());
    const int calls = counter.calls;
    // Guards the loop itself: if the copy bypassed the scripted file system, the count would be
    // too small and the rounds would prove nothing.
    ASSERT_GT(calls, 2 * int(files.size()));

    int none = 0, whole = 0;
    for (int n = 1; n <= calls; ++n) {
        SCOPED_TRACE("killed at call " + std::to_string(n));
        {
            test::DyingFileSystem dying(n);
            season.store().setFileSystem(&dying);
            // The kill is an exception from the file system. It must get out of save; a handler
            // that swallowed it would let the program work on after its death.
            EXPECT_THROW(backup::save(season.store(), folder, backup::Why::Asked),
                         ScriptedFileSystem::Killed);
            season.store().setFileSystem(nullptr);
        }
        EXPECT_EQ(test::everything(season), before);
        const QVector<backup::Entry> copies = backup::list(folder);
        // At most one: either the copy has its final name and is whole, or it is not listed.
        ASSERT_LE(copies.size(), 1);
        if (copies.isEmpty())
            ++none;
        else {
            ++whole;
            EXPECT_EQ(seasonOf(copies[0].path), files);
            ASSERT_TRUE(QDir(copies[0].path).removeRecursively());
        }
        // The next copy clears what this one left.
        ScriptedFileSystem noSyncs;
        season.store().setFileSystem(&noSyncs);
        // An ordinary save after the kill must succeed in spite of what the dead one left.
        const backup::Made next = backup::save(season.store(), folder, backup::Why::Asked);
        season.store().setFileSystem(nullptr);
        ASSERT_TRUE(next.written);
        // One entry, hidden ones included: the remains of the killed copy are gone. The name is
        // taken from the result, as these copies use the current time and the minute may change
        // during the loop.
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QFileInfo(next.path).fileName()});
        ASSERT_TRUE(QDir(next.path).removeRecursively());
    }
    // Both outcomes must have been met. If every kill gave the same one, the moment when the copy
    // becomes visible would not have been tested.
    EXPECT_GT(none, 0);
    EXPECT_GT(whole, 0);
}

// The same method applied to a load, which changes many files of the season. After each kill a new
// store recovers, and the result must be entirely one season or the other.
TEST(Backups, AKillAtAnyCallOfALoadLeavesTheOldSeasonOrTheLoadedOneNeverAMix) {
    TempSeason built = TempSeason::shipped();
    playTwoDays(built);
    const backup::Made made =
        backup::save(built.store(), backup::backupsFolder(built.store()), backup::Why::Asked);
    ASSERT_TRUE(made.written);
    const Files saved = seasonOf(built.path());
    moveOn(built);
    const Files old = seasonOf(built.path());
    // The state to which each round returns, taken before the counting load changes anything.
    const Files start = test::everything(built);
    // The copy is read where it is, in the season's own folder.
    const QString copy = made.path;

    // A full load is run once for its number of calls; the season is then the loaded one, and the
    // first round puts the old one back.
    ScriptedFileSystem counter;
    built.store().setFileSystem(&counter);
    ASSERT_TRUE(backup::load(built.store(), copy, false).written);
    built.store().setFileSystem(nullptr);
    ASSERT_EQ(seasonOf(built.path()), saved);
    const int calls = counter.calls;

    int asOld = 0, asLoaded = 0;
    for (int n = 1; n <= calls; ++n) {
        SCOPED_TRACE("killed at call " + std::to_string(n));
        // Back to the season before the load, the bin emptied.
        for (const QString &f : backup::seasonFiles(built.path()))
            QFile::remove(built.filePath(f));
        // The bin is emptied too, because each completed load adds an entry and the check below
        // expects exactly one.
        QDir(backup::binFolder(built.store())).removeRecursively();
        test::restore(built, start);
        // Fatal: a round that did not start from the old season would say nothing about the kill.
        ASSERT_EQ(seasonOf(built.path()), old);
        {
            // Each round has a store of its own that dies with it, so nothing held in memory can
            // help the recovery.
            SeasonStore store(built.path());
            test::DyingFileSystem dying(n);
            store.setFileSystem(&dying);
            EXPECT_THROW(backup::load(store, copy, false), ScriptedFileSystem::Killed);
        }
        // A new store on the same folder, as at the next start of the program. It has just the
        // files to go by.
        const SeasonStore next(built.path());
        // Recovery comes before any look at the season: until then the files may be a mix of the
        // two.
        ASSERT_TRUE(next.recover()) << next.lastWriteError().toStdString();
        const Files now = seasonOf(built.path());
        // The old season when the kill came before the change was settled, the loaded one when it
        // came after. A single file from the other side makes both comparisons fail.
        EXPECT_TRUE(now == old || now == saved) << test::describe(now.keys() + saved.keys(), now, old, saved);
        (now == old ? asOld : asLoaded) += 1;
        // Nothing of the store's own left behind.
        for (const QString &name : QDir(built.path()).entryList(QDir::Files | QDir::Hidden))
            EXPECT_FALSE(name.startsWith(u'.') || name.contains(u".golazium-"_s)) << name.toStdString();
        // Once the season was touched, the one it replaced is in the bin.
        if (now == saved) {
            // The old season has to be in the bin before the first file is replaced; otherwise a
            // kill could lose it.
            const QVector<backup::Entry> bin = backup::binContents(next);
            ASSERT_EQ(bin.size(), 1);
            EXPECT_EQ(seasonOf(bin[0].path), old);
        }
    }
    // As with the copies, kills on both sides of the turning point must have occurred.
    EXPECT_GT(asOld, 0);
    EXPECT_GT(asLoaded, 0);
}

// Puts the three kinds of entry in the bin, a deleted copy, a damaged file and a season replaced
// by the shipped one, then checks their order and empties it.
TEST(Backups, TheBinListsWhatWasSetAsideAndEmptiesWhole) {
    TempSeason season = TempSeason::shipped();
    const backup::Made made = backup::save(season.store(), backup::backupsFolder(season.store()),
                                           backup::Why::Asked, QDateTime(QDate(2026, 9, 1), QTime(9, 30)));
    ASSERT_TRUE(made.written);
    // The copy is moved, not copied: the list of backups is empty straight after.
    ASSERT_TRUE(backup::moveToBin(season.store(), made.path));
    EXPECT_TRUE(backup::list(backup::backupsFolder(season.store())).isEmpty());
    // The other two kinds lie in the season's own folder and are recognised by their names, which
    // also give their dates.
    season.write(u"JOUR7.endommage-20261002-211500"_s, "7\r\n");
    ASSERT_TRUE(QDir(season.path()).mkdir(u"saison-remplacee-2026-10-05-08h00m12"_s));
    season.write(u"saison-remplacee-2026-10-05-08h00m12/CLASSE"_s, test::shippedBytes(u"CLASSE"_s));

    const QVector<backup::Entry> bin = backup::binContents(season.store());
    ASSERT_EQ(bin.size(), 3);
    // Newest first across the kinds: 5 October, 2 October, 1 September.
    EXPECT_EQ(bin[0].kind, backup::Entry::Kind::ReplacedSeason);
    // Read from the name to the second: 08h00m12 is 8:00:12.
    EXPECT_EQ(bin[0].made, QDateTime(QDate(2026, 10, 5), QTime(8, 0, 12)));
    EXPECT_EQ(bin[0].reason, u"remplacée par la saison livrée"_s);
    EXPECT_EQ(bin[1].kind, backup::Entry::Kind::DamagedFile);
    EXPECT_EQ(bin[1].reason, u"fichier JOUR7 endommagé"_s);
    // One file is not a season, so it is listed but cannot be loaded.
    EXPECT_FALSE(bin[1].loadable());
    EXPECT_EQ(bin[2].reason, u"sauvegarde supprimée"_s);
    // The date remains that of the copy's making, not that of its removal.
    EXPECT_EQ(bin[2].made, QDateTime(QDate(2026, 9, 1), QTime(9, 30)));

    const Files season_ = seasonOf(season.path());
    ASSERT_TRUE(backup::emptyBin(season.store()));
    EXPECT_TRUE(backup::binContents(season.store()).isEmpty());
    // The damaged JOUR7 and the replaced folder stood beside the live files; emptying must take
    // them and leave the season's own JOUR7 and CLASSE alone.
    EXPECT_EQ(seasonOf(season.path()), season_);
}

// Before a re-initialisation and before the calendar's first change of an opening, the season is
// copied aside; a copy that cannot be made stops the command, told with the system's reason.
TEST(AutomaticCopies, AReinitialisationIsMadeOnlyOnceTheSeasonIsCopied) {
    TempSeason season = TempSeason::shipped();
    test::playMatchDays(season, 3);
    const Files before = test::everything(season);
    const QString folder = backup::backupsFolder(season.store());

    // Fails at the first call and then no more. The calls after it would succeed, so a command
    // that went on without its copy would be caught changing the season.
    ScriptedFileSystem full(ScriptedFileSystem::Mode::FailOnce, 1, ENOSPC);
    season.store().setFileSystem(&full);
    const ReinitOutcome refused =
        generalReinitialisation(season.season(), test::consoleDay(season.season(), 4, false));
    season.store().setFileSystem(nullptr);
    ASSERT_FALSE(refused.written);
    EXPECT_FALSE(refused.written.applied);
    EXPECT_TRUE(writeFailureText(refused.written).contains(u"le disque est plein"_s))
        << writeFailureText(refused.written).toStdString();
    // Neither the season nor the list of copies has moved: the failure came before the first
    // change.
    EXPECT_EQ(test::everything(season), before);
    EXPECT_TRUE(backup::list(folder).isEmpty());

    // The same command again, now with a working disk: the refusal left nothing that blocks a
    // second try.
    const ReinitOutcome made =
        generalReinitialisation(season.season(), test::consoleDay(season.season(), 4, false));
    ASSERT_TRUE(made.done()) << made.refusal.toStdString();
    const QVector<backup::Entry> copies = backup::list(folder);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(copies[0].why, backup::Why::BeforeReinit);
    // The copy holds the three days played, so it was taken before the re-initialisation and not
    // after.
    EXPECT_EQ(copies[0].matchDay, 3);
    EXPECT_NE(seasonOf(season.path()), seasonOf(copies[0].path));
}

// First an opening whose copy fails, then one that makes two changes. The first change has to wait
// for the copy, and the second must not make another.
TEST(AutomaticCopies, TheCalendarCopiesTheSeasonBeforeItsFirstChangeOnly) {
    namespace id = ids::calendar;
    TempSeason season = TempSeason::shipped();
    const QString folder = backup::backupsFolder(season.store());
    const Files shipped = seasonOf(season.path());
    // Opens the date choice and clicks a day of month 8. The cells of a month follow one another
    // from firstCell, so day 3 is firstCell + 2.
    auto changeDate = [](CalendarModel &calendar, int day) {
        calendar.click(id::dates.toString(), 0);
        calendar.click(id::JOURS.toString(), datelabel::columnOf(8)->firstCell + day - 1);
    };
    {
        // This opening ends with the block, so the refused change cannot count as the first change
        // of the next one.
        FakeServices services;
        CalendarModel calendar(season.store(), services);
        calendar.open();
        ScriptedFileSystem full(ScriptedFileSystem::Mode::FailOnce, 1, ENOSPC);
        season.store().setFileSystem(&full);
        changeDate(calendar, 3);
        season.store().setFileSystem(nullptr);
        ASSERT_EQ(services.messageTexts().size(), 1);
        EXPECT_TRUE(services.messageTexts()[0].contains(u"le disque est plein"_s))
            << services.messageTexts()[0].toStdString();
        // The date is unchanged: without its copy, the change is given up and not merely reported.
        EXPECT_EQ(seasonOf(season.path()), shipped);
        EXPECT_TRUE(backup::list(folder).isEmpty());
    }
    // A new model is a new opening, and its own first change calls for a copy.
    FakeServices services;
    CalendarModel calendar(season.store(), services);
    calendar.open();
    changeDate(calendar, 3);
    changeDate(calendar, 4);
    EXPECT_EQ(services.messageTexts(), QStringList{});
    const QVector<backup::Entry> copies = backup::list(folder);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(copies[0].why, backup::Why::BeforeCalendar);
    // The copy equals the shipped season, so it dates from before the change to day 3; one made
    // before the change to day 4 would already contain day 3.
    EXPECT_EQ(seasonOf(copies[0].path), shipped);
    EXPECT_NE(seasonOf(season.path()), shipped);
}

} // namespace
} // namespace golazium
