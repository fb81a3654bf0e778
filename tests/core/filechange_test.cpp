// One change of several files: at whatever call a kill or a failure comes, the set is old, or new
// once the next start (or the next change) has completed it; never some files old and some new.
#include "store/seasonchange.h"
#include "store/seasonstore.h"
#include "support/scriptedfilesystem.h"
#include "support/seasonchecks.h"
#include "support/seasonfixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <cerrno>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::ScriptedFileSystem;
using test::TempSeason;
using Files = QMap<QString, QByteArray>;

// The season's files; staged leftovers of a failed change only with them set (the next start removes them).
Files contentOf(const TempSeason &season, bool withStaged = true) {
    Files out;
    // Keys come straight from the file names, so a staged file such as CLASSE.77-1-a.golazium-tmp
    // is an entry of its own and makes a comparison with kOld fail unless withStaged is false.
    for (const QString &name : season.files())
        if (withStaged || !name.endsWith(QLatin1StringView(kTemporarySuffix)))
            out[name] = season.bytes(name);
    return out;
}

// Puts a whole set on one line of a failure message. Percent encoding keeps blanks and line ends
// visible: " 3 \r\n" prints as %203%20%0D%0A. QMap walks its keys in order, so two dumps can be
// compared by eye.
std::string describe(const Files &files) {
    QStringList out;
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        out.append(it.key() + u'=' + QString::fromLatin1(it.value().toPercentEncoding()));
    return out.join(u' ').toStdString();
}

// Between them kOld and kNew give a file each fate: CLASSE and JOUR4 are in both with different
// bytes (replaced), ACTUEL is only in kNew (created), SESSION only in kOld (removed or left
// alone). A mixed set therefore equals neither side.
const Files kOld{
    {u"CLASSE"_s, " 3 \r\nNANTES\r\n"}, {u"JOUR4"_s, "04 SEPTEMBRE 1997\r\n"}, {u"SESSION"_s, " 3 \r\n"}};
const Files kNew{
    {u"CLASSE"_s, " 4 \r\nMETZ\r\n"}, {u"JOUR4"_s, "04 SEPTEMBRE 1997\r\n 1 \r\n"}, {u"ACTUEL"_s, " 0 \r\n"}};

// Call it before a ScriptedFileSystem is put on the store, as the tests here do, so that call 1 of
// the script belongs to the change under test and not to the setting up.
void prepare(const TempSeason &season) {
    for (auto it = kOld.cbegin(); it != kOld.cend(); ++it)
        season.write(it.key(), it.value());
}

// Two shapes of change take two roads: new files only are made by the name of the first one,
// a removal needs the intent record.
struct Shape {
    const char *name;
    // The order counts: the first name is the one whose renaming makes the change. Names may be in
    // lower case, but their upper-case form must be a key of kNew, since a const QMap answers a
    // missing key with an empty value and no error.
    QStringList written; // from kNew, in this order
    bool removesSession = false;
};
// GoogleTest finds this by the argument's type and prints the shape's name in a failure; without
// it a struct is shown as raw bytes.
void PrintTo(const Shape &shape, std::ostream *os) {
    *os << shape.name;
}

// The position matters: the test that counts syncs and renames takes kShapes[1] and expects two
// files and no removal. The lower-case "classe" also checks that a change writes to CLASSE and
// makes no second file beside it.
const Shape kShapes[] = {
    {"with_a_removal", {u"classe"_s, u"JOUR4"_s, u"ACTUEL"_s}, true}, // replaces, creates, removes
    {"a_goal", {u"JOUR4"_s, u"CLASSE"_s}},
    {"new_files", {u"classe"_s, u"JOUR4"_s, u"ACTUEL"_s}},
};

// Starts from kOld, so files the shape does not name must come through untouched: "a_goal" keeps
// SESSION at " 3 \r\n" and has no ACTUEL, while "with_a_removal" ends up equal to kNew.
Files expectedAfter(const Shape &shape) {
    Files out = kOld;
    for (const QString &name : shape.written)
        out[name.toUpper()] = kNew[name.toUpper()];
    if (shape.removesSession)
        out.remove(u"SESSION"_s);
    return out;
}

// Names go in as the shape spells them, and only the lookup in kNew is folded to upper case, so
// the folding of file names is left to the code under test. The result of commit() is handed back
// unchecked, because callers also run this with failures scripted.
WriteResult commitTheChange(const SeasonStore &store, const Shape &shape) {
    SeasonChange change(store);
    for (const QString &name : shape.written)
        change.replace(name, kNew[name.toUpper()]);
    if (shape.removesSession)
        change.remove(u"SESSION"_s);
    return change.commit();
}

// A rehearsal on a season of its own: the change runs once without a fault and the log gets one
// entry per file system call. Its size is the number of places where the tests below can kill or
// fail the same change, which relies on each run making the same calls in the same order.
QStringList callsOfTheChange(const Shape &shape) {
    TempSeason season;
    prepare(season);
    ScriptedFileSystem counter;
    season.store().setFileSystem(&counter);
    EXPECT_TRUE(commitTheChange(season.store(), shape));
    return counter.log;
}

class SeasonChangeShape : public ::testing::TestWithParam<Shape> {};

TEST_P(SeasonChangeShape, IsMadeAsOneAndLeavesNothingBehind) {
    TempSeason season;
    prepare(season);
    const WriteResult r = commitTheChange(season.store(), GetParam());
    EXPECT_TRUE(r.ok) << writeFailureText(r).toStdString();
    // Staged files are counted here, so one left behind fails the test as surely as wrong content.
    EXPECT_EQ(contentOf(season), expectedAfter(GetParam()));
}

// Runs the change once per call, each time on a fresh season, and dies at call n. Numbering starts
// at 1 and ends at total, so the very last call is tried too.
TEST_P(SeasonChangeShape, AKillAtAnyCallLeavesTheSetOldOrNewAfterTheNextStart) {
    const Files after = expectedAfter(GetParam());
    const int total = int(callsOfTheChange(GetParam()).size());
    // Guards the loop: with an empty or very short log it would try next to nothing and still
    // pass.
    ASSERT_GT(total, 10);
    int old = 0, made = 0;
    for (int n = 1; n <= total; ++n) {
        SCOPED_TRACE("killed at call " + std::to_string(n));
        TempSeason season;
        prepare(season);
        ScriptedFileSystem dying(ScriptedFileSystem::Mode::Die, n);
        season.store().setFileSystem(&dying);
        EXPECT_THROW(commitTheChange(season.store(), GetParam()), ScriptedFileSystem::Killed);

        // A second store on the same directory plays the restarted program. It has none of the
        // first one's memory and no scripted file system, so it can go only by what is on the
        // disk.
        const SeasonStore next(season.path());
        EXPECT_TRUE(next.recover());
        const Files now = contentOf(season);
        // The whole set is compared, staged files included: recover() must both settle the change
        // and clear its leftovers.
        EXPECT_TRUE(now == kOld || now == after) << describe(now);
        (now == kOld ? old : made) += 1;
    }
    // Both outcomes must occur. If old stayed at 0 no kill came before the point of no return, and
    // if made stayed at 0 the change was lost every time; the check in the loop alone would accept
    // either.
    EXPECT_GT(old, 0);
    EXPECT_GT(made, 0);
}

// The shape's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Store, SeasonChangeShape, ::testing::ValuesIn(kShapes),
                         [](const auto &param) { return std::string(param.param.name); });

TEST(SeasonChange, AnEmptyChangeWritesNothingAndANameGivenTwiceKeepsItsLastContent) {
    TempSeason season;
    prepare(season);
    SeasonChange nothing(season.store());
    EXPECT_TRUE(nothing.commit());
    EXPECT_EQ(contentOf(season), kOld);
    SeasonChange twice(season.store());
    twice.replace(u"ACTUEL"_s, " 1 \r\n");
    // Same file in other letters: the list keeps one entry, ACTUEL, and the content goes from " 1
    // " to " 2 ".
    twice.replace(u"actuel"_s, " 2 \r\n");
    EXPECT_EQ(twice.names(), QStringList{u"ACTUEL"_s});
    EXPECT_TRUE(twice.commit());
    EXPECT_EQ(season.bytes(u"ACTUEL"_s), QByteArray(" 2 \r\n"));
}

TEST(SeasonChange, ALaterWriteReplacesTheEarlierInPlaceAndALaterWriteBringsARemovedFileBack) {
    TempSeason season;
    prepare(season);
    SeasonChange change(season.store());
    change.writeNumber(u"REPORT"_s, 3);
    change.writeNumber(u"ACTUEL"_s, 1);
    // REPORT keeps its first place although it is written again after ACTUEL. A change that moved
    // it to the end would have another first file, and so another file to make it by.
    change.writeNumber(u"report"_s, 0);
    change.remove(u"SESSION"_s);
    EXPECT_EQ(change.names(), QStringList({u"REPORT"_s, u"ACTUEL"_s, u"SESSION"_s}));
    EXPECT_EQ(change.bytesOf(u"REPORT"_s), layout::formatNumbers({0}));
    // nullopt stands for a removal, which keeps it apart from a file replaced by empty content.
    EXPECT_EQ(change.bytesOf(u"SESSION"_s), std::nullopt);
    change.replace(u"SESSION"_s, " 5 \r\n");
    EXPECT_EQ(change.names(), QStringList({u"REPORT"_s, u"ACTUEL"_s, u"SESSION"_s}));
    // This removal sends the change down the road of the intent record, so the files replaced
    // above are checked together with one that goes.
    change.remove(u"JOUR4"_s);
    ASSERT_TRUE(change.commit());
    EXPECT_EQ(season.bytes(u"REPORT"_s), layout::formatNumbers({0}));
    EXPECT_EQ(season.bytes(u"ACTUEL"_s), layout::formatNumbers({1}));
    EXPECT_EQ(season.bytes(u"SESSION"_s), QByteArray(" 5 \r\n"));
    EXPECT_FALSE(season.exists(u"JOUR4"_s));
}

// What a goal's change costs: each file synced once, the directory once, and no record written.
TEST(SeasonChange, NewFilesOnlySyncEachFileAndTheDirectoryOnceAndWriteNoRecord) {
    const QStringList log = callsOfTheChange(kShapes[1]);
    const auto count = [&](const QString &prefix) {
        return std::count_if(log.cbegin(), log.cend(),
                             [&](const QString &c) { return c.startsWith(prefix); });
    };
    // JOUR4 and CLASSE give two syncs, the directory the third.
    EXPECT_EQ(count(u"sync "_s), 3) << log.join(u'\n').toStdString();
    // The first file is renamed twice, from its staged name to its made name and then to its own;
    // the second goes straight from staged to its own: 2 + 1 = 3.
    EXPECT_EQ(count(u"rename "_s), 3);
    EXPECT_EQ(count(u"open "_s), 3);
    EXPECT_EQ(count(u"unlink "_s), 0);
    for (const QString &call : log)
        EXPECT_FALSE(call.contains(QLatin1StringView(kIntentName))) << call.toStdString();
}

// FailOnce fails call n alone, so what the store does next to tidy up can work; FailForGood keeps
// failing, so the tidying up fails as well.
struct FailureMode {
    const char *name;
    ScriptedFileSystem::Mode mode;
};
void PrintTo(const FailureMode &mode, std::ostream *os) {
    *os << mode.name;
}

class SeasonChangeFailure : public ::testing::TestWithParam<std::tuple<FailureMode, Shape>> {};

// Fails each call in turn and sorts the result three ways: ok, refused with the old files kept
// (not applied), or reported as failed although the change is made (applied). In the last case the
// next write has to finish it.
TEST_P(SeasonChangeFailure, AtAnyCallTheSetStaysOldOrTheFailureSaysTheChangeIsMade) {
    const auto &[how, shape] = GetParam();
    const int total = int(callsOfTheChange(shape).size());
    for (int n = 1; n <= total; ++n) {
        TempSeason season;
        prepare(season);
        ScriptedFileSystem failing(how.mode, n, ENOSPC);
        season.store().setFileSystem(&failing);
        const WriteResult r = commitTheChange(season.store(), shape);
        // Read now, because the NOTES writes below go through the same store and may replace its
        // last error.
        const QString lastError = season.store().lastWriteError();
        SCOPED_TRACE("failed call " + std::to_string(n) + ": " + failing.failed.toStdString());
        if (r.applied && how.mode == ScriptedFileSystem::Mode::FailForGood) {
            // While the half-made change cannot be completed, the next one is not made either.
            const WriteResult next = season.store().writeBytes(u"NOTES"_s, "x");
            EXPECT_FALSE(next.ok);
            EXPECT_FALSE(next.applied);
            EXPECT_FALSE(season.exists(u"NOTES"_s));
        }
        // Takes the scripted failures away: from here on the disk works again, as it would once
        // space was freed.
        season.store().setFileSystem(nullptr);

        if (r.ok) {
            // Only what follows the directory's sync may fail unseen: the files are new and durable by then.
            EXPECT_TRUE(failing.failed.startsWith(u"unlink .golazium-change"_s) ||
                        failing.failed == u"close "_s + QFileInfo(season.path()).fileName());
        } else if (!r.applied) {
            // Staged files are left out at first, since a failing disk may refuse to remove them.
            // recover() then has to clear them, and the second comparison counts them.
            EXPECT_EQ(contentOf(season, false), kOld) << describe(contentOf(season));
            EXPECT_TRUE(writeFailureText(r).contains(u"les fichiers précédents sont conservés"_s));
            EXPECT_TRUE(season.store().recover());
            EXPECT_EQ(contentOf(season), kOld) << describe(contentOf(season));
        }
        // Any failure must name its file and give the reason for ENOSPC in French, and the store's
        // last error must begin with that same file.
        if (!r.ok) {
            EXPECT_FALSE(r.file.isEmpty());
            EXPECT_TRUE(writeFailureText(r).contains(r.file));
            EXPECT_TRUE(writeFailureText(r).contains(u"le disque est plein"_s))
                << writeFailureText(r).toStdString();
            EXPECT_TRUE(lastError.startsWith(r.file));
        }
        // NOTES is no part of the change, so finding the shape's files new as well shows that the
        // write completed the pending change before or along with its own file.
        if (r.ok || r.applied) {
            // The next change, once the disk is sound again, completes the one that was made.
            EXPECT_TRUE(season.store().writeBytes(u"NOTES"_s, "x"));
            Files expected = expectedAfter(shape);
            expected[u"NOTES"_s] = "x";
            EXPECT_EQ(contentOf(season), expected);
        }
    }
}

// Two modes by three shapes make six tests, named like once_a_goal or for_good_new_files.
INSTANTIATE_TEST_SUITE_P(
    Store, SeasonChangeFailure,
    ::testing::Combine(::testing::Values(FailureMode{"once", ScriptedFileSystem::Mode::FailOnce},
                                         FailureMode{"for_good", ScriptedFileSystem::Mode::FailForGood}),
                       ::testing::ValuesIn(kShapes)),
    [](const auto &param) {
        return std::string(std::get<0>(param.param).name) + "_" + std::get<1>(param.param).name;
    });

// Recovery is fed intent records written by hand. A record has a heading, the number of steps, the
// steps and FIN. R is followed by the file and its staged name, D by the file to remove, M by the
// new name and then the present one.
TEST(SeasonChange, AnIntentCutShortIsThrownAwayWithItsStagedFiles) {
    TempSeason season;
    prepare(season);
    season.write(u"CLASSE.77-1-a.golazium-tmp"_s, kNew[u"CLASSE"_s]);
    // Two steps are announced, but the text stops after the second R and has no FIN. The first
    // step is readable and its staged file is there, yet it must not be carried out alone: CLASSE
    // stays at NANTES.
    season.write(u".golazium-change"_s,
                 "GOLAZIUM-CHANGE\r\n 2 \r\nR\r\nCLASSE\r\nCLASSE.77-1-a.golazium-tmp\r\nR\r\n");
    EXPECT_TRUE(season.store().recover());
    EXPECT_EQ(contentOf(season), kOld);

    // Complete, it is carried out, whatever was renamed already.
    season.write(u"JOUR4.77-2-b.golazium-tmp"_s, kNew[u"JOUR4"_s]);
    // The state after a kill between two renames: CLASSE is new already and its staged file is
    // gone, so the first R must count as done and not as an error. JOUR4 and the removal of
    // SESSION are still to do.
    season.write(u"CLASSE"_s, kNew[u"CLASSE"_s]);
    season.write(u".golazium-change"_s,
                 "GOLAZIUM-CHANGE\r\n3\r\nR\r\nCLASSE\r\nCLASSE.77-2-b.golazium-tmp\r\n"
                 "R\r\nJOUR4\r\nJOUR4.77-2-b.golazium-tmp\r\nD\r\nSESSION\r\nFIN\r\n");
    EXPECT_TRUE(season.store().recover());
    EXPECT_EQ(contentOf(season), (Files{{u"CLASSE"_s, kNew[u"CLASSE"_s]}, {u"JOUR4"_s, kNew[u"JOUR4"_s]}}));

    // A damaged file renamed aside in the change: the copy keeps it, whatever was done already.
    for (const bool asideAlready : {false, true}) {
        TempSeason aside;
        prepare(aside);
        // With asideAlready the M step was done before the kill: CLASSE is missing and the copy
        // exists. Otherwise recovery makes that move itself, and it must do so before R, or the
        // new CLASSE would overwrite the damaged bytes to be kept.
        if (asideAlready)
            QFile::rename(aside.filePath(u"CLASSE"_s), aside.filePath(u"CLASSE.endommage-1"_s));
        aside.write(u"CLASSE.77-3-c.golazium-tmp"_s, kNew[u"CLASSE"_s]);
        aside.write(u".golazium-change"_s, "GOLAZIUM-CHANGE\r\n2\r\nM\r\nCLASSE.endommage-1\r\nCLASSE\r\n"
                                           "R\r\nCLASSE\r\nCLASSE.77-3-c.golazium-tmp\r\nFIN\r\n");
        EXPECT_TRUE(aside.store().recover());
        EXPECT_EQ(aside.bytes(u"CLASSE.endommage-1"_s), kOld[u"CLASSE"_s]);
        EXPECT_EQ(aside.bytes(u"CLASSE"_s), kNew[u"CLASSE"_s]);
        // Once done, the same intent again changes nothing.
        aside.write(u".golazium-change"_s, "GOLAZIUM-CHANGE\r\n2\r\nM\r\nCLASSE.endommage-1\r\nCLASSE\r\n"
                                           "R\r\nCLASSE\r\nCLASSE.77-3-c.golazium-tmp\r\nFIN\r\n");
        // The second run finds both names taken. Repeating M blindly would put the new CLASSE over
        // the copy, and the old bytes would be lost.
        EXPECT_TRUE(aside.store().recover());
        EXPECT_EQ(aside.bytes(u"CLASSE.endommage-1"_s), kOld[u"CLASSE"_s]);
        EXPECT_EQ(aside.bytes(u"CLASSE"_s), kNew[u"CLASSE"_s]);
    }

    // Only a plain file goes aside: a folder, a pipe or a link under a file's name stays there.
    for (const char kind : {'d', 'p', 'l'}) {
        SCOPED_TRACE(std::string("kind ") + kind);
        TempSeason other;
        prepare(other);
        const QByteArray path = QFile::encodeName(other.filePath(u"SESSION"_s));
        QFile::remove(other.filePath(u"SESSION"_s));
        // The link points to CLASSE, a plain file in the same directory, so a test that followed
        // links would take it for one. The type has to be read from the name itself, as lstat
        // does.
        ASSERT_EQ(kind == 'd'   ? ::mkdir(path.constData(), 0755)
                  : kind == 'p' ? ::mkfifo(path.constData(), 0644)
                                : ::symlink("CLASSE", path.constData()),
                  0);
        other.write(u".golazium-change"_s,
                    "GOLAZIUM-CHANGE\r\n1\r\nM\r\nSESSION.endommage-1\r\nSESSION\r\nFIN\r\n");
        EXPECT_TRUE(other.store().recover());
        struct stat st {};
        // lstat must fail here: nothing may stand under the new name, not even a link whose target
        // is missing, which stat would overlook.
        EXPECT_NE(::lstat(QFile::encodeName(other.filePath(u"SESSION.endommage-1"_s)).constData(), &st), 0);
        ASSERT_EQ(::lstat(path.constData(), &st), 0);
        EXPECT_TRUE(kind == 'd'   ? S_ISDIR(st.st_mode)
                    : kind == 'p' ? S_ISFIFO(st.st_mode)
                                  : S_ISLNK(st.st_mode));
    }

    // An intent naming paths outside the directory is not followed.
    season.write(u".golazium-change"_s, "GOLAZIUM-CHANGE\r\n1\r\nD\r\n../CLASSE\r\nFIN\r\n");
    // Refusing the path still counts as a good recovery, and the record is removed so that the
    // next start does not meet it again.
    EXPECT_TRUE(season.store().recover());
    EXPECT_FALSE(season.exists(u".golazium-change"_s));
}

// A goal's change killed after its point of no return: CLASSE under its made name, JOUR4 still staged.
void leaveAMadeChange(const TempSeason &season) {
    // The tag 77-4-d ties the made CLASSE to the staged JOUR4. SESSION has another tag and no made
    // file, so its "cut short" must be dropped and the old SESSION kept.
    prepare(season);
    season.write(u"CLASSE.77-4-d.golazium-made"_s, kNew[u"CLASSE"_s]);
    season.write(u"JOUR4.77-4-d.golazium-tmp"_s, kNew[u"JOUR4"_s]);
    season.write(u"SESSION.77-5-e.golazium-tmp"_s, "cut short"); // another change, never made
}

// Recovery itself is killed at each of its calls. The first block runs it whole on the same
// leftovers to learn how many calls there are.
TEST(SeasonChange, AMadeFileCompletesItsChangeEvenWhenTheStartIsKilledOnItsWay) {
    Files expected = kOld;
    expected[u"CLASSE"_s] = kNew[u"CLASSE"_s];
    expected[u"JOUR4"_s] = kNew[u"JOUR4"_s];
    int total = 0;
    {
        TempSeason season;
        leaveAMadeChange(season);
        ScriptedFileSystem counter;
        season.store().setFileSystem(&counter);
        EXPECT_TRUE(season.store().recover());
        EXPECT_EQ(contentOf(season), expected) << describe(contentOf(season));
        total = counter.calls;
        ASSERT_GE(total, 3) << counter.log.join(u'\n').toStdString();
    }
    for (int n = 1; n <= total; ++n) {
        SCOPED_TRACE("start killed at call " + std::to_string(n));
        TempSeason season;
        leaveAMadeChange(season);
        ScriptedFileSystem dying(ScriptedFileSystem::Mode::Die, n);
        season.store().setFileSystem(&dying);
        // Whatever this start did before dying, the next one must still see that the change was
        // made. The made file therefore has to get its own name last: if CLASSE went first, a kill
        // would leave JOUR4 staged with no marker, to be thrown away as a leftover.
        EXPECT_THROW(season.store().recover(), ScriptedFileSystem::Killed);
        const SeasonStore next(season.path());
        EXPECT_TRUE(next.recover());
        EXPECT_EQ(contentOf(season), expected) << describe(contentOf(season));
    }

    // Every other file already in place: the made file alone completes it.
    TempSeason season;
    prepare(season);
    season.write(u"ACTUEL.77-6-f.golazium-made"_s, kNew[u"ACTUEL"_s]);
    EXPECT_TRUE(season.store().recover());
    Files withActuel = kOld;
    withActuel[u"ACTUEL"_s] = kNew[u"ACTUEL"_s];
    EXPECT_EQ(contentOf(season), withActuel);

    // A made name that is none of ours is not followed: no staged file goes anywhere.
    season.write(u"CLASSE.*.golazium-made"_s, "x");
    season.write(u"JOUR4.1-1-a.golazium-tmp"_s, "x");
    EXPECT_TRUE(season.store().recover());
    withActuel[u"CLASSE.*.golazium-made"_s] = "x";
    EXPECT_EQ(contentOf(season), withActuel);
}

// A made marker is followed only when it is one the store made: its tag of the store's form, its
// name a file of the season, itself a plain file holding what a record file holds; a staged
// partner, or a file an intent names, only when it is a plain file of the season too. Anything else is left
// where it is, and what lies outside the directory is never reached.
TEST(SeasonChange, AMadeMarkerOrAnIntentIsFollowedOnlyWhenItIsTheStoresOwn) {
    QTemporaryDir outside;
    const QString foreign = QDir(outside.path()).filePath(u"foreign"_s);
    // Returns nothing, as ASSERT_TRUE requires. A failed assertion leaves only this lambda, and
    // the case then goes on to its other checks.
    const auto link = [&](const TempSeason &season, const QString &name) {
        ASSERT_TRUE(QFile::link(foreign, season.filePath(name)));
    };
    // Each case lays its own leftovers over kOld, then says whether CLASSE and JOUR4 must be new
    // after recovery. Two flags are needed because one may be accepted while the other is refused.
    const struct {
        const char *what;
        std::function<void(const TempSeason &)> leave;
        bool classeNew, jour4New;
    } cases[] = {
        {"the store's own, with its partner",
         [](const TempSeason &s) {
             s.write(u"CLASSE.77-4-d.golazium-made"_s, kNew[u"CLASSE"_s]);
             s.write(u"JOUR4.77-4-d.golazium-tmp"_s, kNew[u"JOUR4"_s]);
         },
         true, true},
        {"a hex-looking tag of another form",
         [](const TempSeason &s) {
             // The tag has two parts where the store's has three, as in 77-4-d. Hex digits and a
             // dash are not enough, and the staged JOUR4 with the same tag must not be moved
             // either.
             s.write(u"CLASSE.dead-beef.golazium-made"_s, kNew[u"CLASSE"_s]);
             s.write(u"JOUR4.dead-beef.golazium-tmp"_s, kNew[u"JOUR4"_s]);
         },
         false, false},
        {"a bare hex tag",
         [](const TempSeason &s) { s.write(u"CLASSE.abc.golazium-made"_s, kNew[u"CLASSE"_s]); }, false,
         false},
        {"a link to a file outside", [&](const TempSeason &s) { link(s, u"CLASSE.77-4-d.golazium-made"_s); },
         false, false},
        {"bytes no record file holds",
         [](const TempSeason &s) {
             // The length is given because the bytes contain zeros, where a plain C string would
             // end. The literal is cut after \x7f because E is a hex digit and would be read as
             // part of the escape.
             s.write(u"CLASSE.77-4-d.golazium-made"_s, QByteArray("\x7f"
                                                                  "ELF\0\0\0",
                                                                  7));
         },
         false, false},
        {"a name that is no file of the season",
         [](const TempSeason &s) {
             // JOUR4 is a proper staged file with the same tag, but a marker that is refused makes
             // nothing, so its partner stays out as well.
             s.write(u"notes.txt.77-4-d.golazium-made"_s, "x");
             s.write(u"JOUR4.77-4-d.golazium-tmp"_s, kNew[u"JOUR4"_s]);
         },
         false, false},
        {"a partner that is a link outside",
         [&](const TempSeason &s) {
             // The marker is good, so CLASSE becomes new; the refused partner costs only JOUR4 its
             // new content.
             s.write(u"CLASSE.77-4-d.golazium-made"_s, kNew[u"CLASSE"_s]);
             link(s, u"JOUR4.77-4-d.golazium-tmp"_s);
         },
         true, false},
        {"an intent naming a file that is not the season's",
         [](const TempSeason &s) {
             s.write(u"notes.txt.77-4-d.golazium-tmp"_s, "x");
             s.write(u".golazium-change"_s,
                     "GOLAZIUM-CHANGE\r\n1\r\nR\r\nnotes.txt\r\nnotes.txt.77-4-d.golazium-tmp\r\nFIN\r\n");
         },
         false, false},
        {"an intent whose staged file is a link outside",
         [&](const TempSeason &s) {
             // Steps are judged one by one: the link is refused for CLASSE, and the second step
             // still gives JOUR4 its new content.
             link(s, u"CLASSE.77-4-d.golazium-tmp"_s);
             s.write(u"JOUR4.77-4-d.golazium-tmp"_s, kNew[u"JOUR4"_s]);
             s.write(u".golazium-change"_s,
                     "GOLAZIUM-CHANGE\r\n2\r\nR\r\nCLASSE\r\nCLASSE.77-4-d.golazium-tmp\r\n"
                     "R\r\nJOUR4\r\nJOUR4.77-4-d.golazium-tmp\r\nFIN\r\n");
         },
         false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        {
            // Written afresh for each case, so that damage done in one cannot pass into the next.
            // The inner block closes the file, and so flushes it, before recovery runs.
            QFile f(foreign);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("not the season's");
        }
        TempSeason season;
        prepare(season);
        c.leave(season);
        EXPECT_TRUE(season.store().recover()) << season.store().lastWriteError().toStdString();
        // Checked before the bytes, since reading through a link would not show that a link had
        // taken the file's place.
        EXPECT_FALSE(QFileInfo(season.filePath(u"CLASSE"_s)).isSymLink());
        EXPECT_FALSE(QFileInfo(season.filePath(u"JOUR4"_s)).isSymLink());
        EXPECT_EQ(season.bytes(u"CLASSE"_s), (c.classeNew ? kNew : kOld)[u"CLASSE"_s]);
        EXPECT_EQ(season.bytes(u"JOUR4"_s), (c.jour4New ? kNew : kOld)[u"JOUR4"_s]);
        EXPECT_FALSE(season.exists(u"notes.txt"_s));
        EXPECT_EQ(test::fileBytes(outside.path(), u"foreign"_s), "not the season's");
        // The next start has nothing more to do.
        const Files settled = contentOf(season);
        // Leftovers that were refused may remain in the directory, so the comparison is with what
        // the first recovery left and not with a fixed set.
        EXPECT_TRUE(season.store().recover());
        EXPECT_EQ(contentOf(season), settled);
    }
}

TEST(SeasonChange, SystemReasonsAreFrench) {
    EXPECT_EQ(systemReason(ENOSPC), u"le disque est plein"_s);
    EXPECT_EQ(systemReason(EROFS), u"le disque est en lecture seule"_s);
    // ENOTSUP shows the fallback for a code without a sentence of its own; only its opening words
    // are fixed here.
    EXPECT_TRUE(systemReason(ENOTSUP).startsWith(u"erreur système "_s));
}

} // namespace
} // namespace golazium
