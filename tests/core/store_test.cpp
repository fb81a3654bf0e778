/*
 * Checks how the season's files are written, found by name, decoded and noted as damaged, with
 * each test working in a temporary season of its own. The write tests make atomicReplace and the
 * store fail on purpose, then look at what is left on disk. The damage tests send bytes through a
 * table of layouts, each a parser joined to its formatter, and compare the rewritten bytes and the
 * notes gathered in a DamageLog. The last tests cut the player list into blocks of 30 and hold a
 * list decoded once against a fresh parse of the same bytes.
 */
#include "store/layouts.h"
#include "store/season.h"
#include "store/seasonstore.h"
#include "support/seasonfixture.h"
#include "support/unprivileged.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

// Stands in CLASSE before a write that must fail. Comparing it byte for byte afterwards shows that
// the old file was neither truncated nor partly overwritten.
const QByteArray kOld = " 7 \r\n";

// Hidden entries are asked for too, because a leftover whose name begins with a dot would
// otherwise be missed and the check for no leftovers would pass wrongly.
QStringList temporariesIn(const test::TempSeason &season) {
    return QDir(season.path())
        .entryList({u"*"_s + QLatin1StringView(kTemporarySuffix)}, QDir::AllEntries | QDir::Hidden);
}

// Repeats one line, its line end included in the argument. It builds both well-formed blocks and
// content large enough to hit a size limit.
QByteArray lines(int count, const QByteArray &line) {
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += line;
    return out;
}

// --- Atomic writes ---

TEST(AtomicReplace, ReplacesTheWholeFile) {
    // The new content is shorter than the old, 5 bytes against 45, so a write in place without
    // truncation would leave a tail behind. The list of files then shows that no temporary stayed
    // next to the result.
    test::TempSeason season;
    season.write(u"ENCOUR"_s, lines(9, " 1 \r\n"));
    const WriteResult r = atomicReplace(season.path(), u"ENCOUR"_s, " 0 \r\n");
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.error.isEmpty());
    EXPECT_EQ(season.bytes(u"ENCOUR"_s), QByteArray(" 0 \r\n"));
    EXPECT_EQ(season.files(), QStringList{u"ENCOUR"_s});

    // Empty content is a write like another: it leaves a file of zero bytes and does not remove
    // the name.
    EXPECT_TRUE(atomicReplace(season.path(), u"ENCOUR"_s, QByteArray()));
    EXPECT_TRUE(season.exists(u"ENCOUR"_s));
    EXPECT_TRUE(season.bytes(u"ENCOUR"_s).isEmpty());
}

// Runs the write in a child whose file-size limit is below the new content: the one failure
// that holds for root as well as for anyone else.
WriteResult replaceOverSizeLimit(const QString &dir, const QString &name, const QByteArray &bytes) {
    // The limit and the ignored signal belong to the child alone and end with it. Set in the test
    // process they would hit later tests, and an ordinary user cannot raise a hard limit again
    // once it is lowered.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_IGN); // the write then fails with EFBIG instead of killing
        // Soft and hard limit are both 8 bytes, while the caller passes 100 lines of 6 bytes, 600
        // in all.
        const rlimit limit{8, 8};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // The result crosses back as the exit code: 0 for written, 1 for a failure with a message,
        // 2 for a failure without one. The child leaves through _exit so that it does not run the
        // exit handlers or flush the output buffers it inherited from the test process.
        const WriteResult r = atomicReplace(dir, name, bytes);
        ::_exit(r.ok ? 0 : (r.error.isEmpty() ? 2 : 1));
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status))
        return {false, u"child did not exit"_s, {}};
    // Only success and the presence of a message are rebuilt here. The child's own wording is
    // lost, so a forked case can check that there was an error text but not what it said.
    switch (WEXITSTATUS(status)) {
    case 0:
        return {};
    case 1:
        return {false, u"failed in child"_s, {}};
    default:
        return {false, {}, {}};
    }
}

// One way to make a write fail. The setup runs on a season that already holds CLASSE and picks the
// target, which need not be CLASSE itself.
struct FailedWriteCase {
    // Also becomes the name of the test instance, so it must be unique among the cases and hold
    // only letters, digits and blanks.
    const char *what;
    // Prepares the directory and returns the (dir, name) to write to.
    std::function<std::pair<QString, QString>(test::TempSeason &)> setup;
    // Set where the failure comes from the file-size limit, which has to be applied in a child
    // process.
    bool forked = false;
};

class FailedWrite : public ::testing::TestWithParam<FailedWriteCase> {};

// CLASSE is written before the setup, so the cases aimed at another name or directory also show
// that a failed write leaves its neighbours alone.
TEST_P(FailedWrite, ReportsAndLeavesTheOldContentAndNoTemporary) {
    test::TempSeason season;
    season.write(u"CLASSE"_s, kOld);
    const auto [dir, name] = GetParam().setup(season);
    // Has to exceed the 8 bytes the forked case allows. The other cases fail whatever the size.
    const QByteArray big = lines(100, " 12 \r\n");
    const WriteResult r =
        GetParam().forked ? replaceOverSizeLimit(dir, name, big) : atomicReplace(dir, name, big);
    EXPECT_FALSE(r.ok);
    // Callers may test the result itself instead of its ok field, so the conversion has to agree
    // with the field.
    EXPECT_FALSE(bool(r));
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_EQ(season.bytes(u"CLASSE"_s), kOld);
    EXPECT_TRUE(temporariesIn(season).isEmpty()) << temporariesIn(season).join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Store, FailedWrite,
    ::testing::Values(
        FailedWriteCase{"directory missing",
                        [](test::TempSeason &s) { return std::pair(s.filePath(u"NOWHERE"_s), u"CLASSE"_s); }},
        FailedWriteCase{"name is a directory",
                        [](test::TempSeason &s) {
                            // A file cannot be renamed over a directory. The subdirectory also
                            // makes JOUR5 non-empty, so it cannot simply be removed as an empty
                            // one to make room.
                            QDir(s.path()).mkpath(u"JOUR5/keep"_s);
                            return std::pair(s.path(), u"JOUR5"_s);
                        }},
        FailedWriteCase{"file size limit",
                        [](test::TempSeason &s) { return std::pair(s.path(), u"CLASSE"_s); }, true}),
    [](const auto &instance) {
        // GoogleTest takes only letters, digits and underscores in a parameter name, so "file size
        // limit" becomes "file_size_limit".
        QString n = QString::fromLatin1(instance.param.what);
        n.replace(u' ', u'_');
        return n.toStdString();
    });

// A directory the user may not write: refused, the old file kept, nothing left. Run as nobody, so
// that root (which writes through the mode bits) sees the refusal too.
TEST(AtomicReplace, ReadOnlyDirectoryRefusesUnlessPrivileged) {
    test::TempSeason season;
    season.write(u"CLASSE"_s, kOld);
    // Mode 0555 still lets the directory be listed and entered but no entry be created or renamed
    // in it. It must be set before the unprivileged run starts.
    ASSERT_EQ(::chmod(QFile::encodeName(season.path()).constData(), 0555), 0);
    // One bit for each fact, so that a single int carries them all out of the run. The expected
    // outcome is 1 + 2 + 4 + 8 = 15, and a negative value stays free to mean that the run did not
    // take place.
    enum : int { Refused = 1, OnTheFile = 2, AccessDenied = 4, Readable = 8 };
    const int seen = test::runUnprivileged([&] {
        // The old file can be read: the refusal below is the directory's, not a path out of reach.
        const int readable = season.bytes(u"CLASSE"_s) == kOld ? Readable : 0;
        const WriteResult r = atomicReplace(season.path(), u"CLASSE"_s, " 8 \r\n");
        // Each bit is set for the outcome the test wants, which lets the checks after the run tell
        // exactly which fact was missing. OnTheFile is set when the result's directory flag is
        // false.
        return readable | (r.ok ? 0 : Refused) | (r.directory ? 0 : OnTheFile) |
               (r.error == u"accès refusé"_s ? AccessDenied : 0);
    });
    ::chmod(QFile::encodeName(season.path()).constData(), 0755);
    // The write permission has been given back by now, so stopping here does not leave an
    // unwritable directory behind.
    ASSERT_GE(seen, 0) << "no unprivileged run";
    EXPECT_TRUE(seen & Readable);
    EXPECT_TRUE(seen & Refused);
    EXPECT_TRUE(seen & OnTheFile);
    EXPECT_TRUE(seen & AccessDenied);
    EXPECT_EQ(season.bytes(u"CLASSE"_s), kOld);
    EXPECT_TRUE(temporariesIn(season).isEmpty());
}

// A non-empty directory called SUITE blocks the write. The name is passed in small letters while
// the message must begin with the capital form, so the store reports the name it resolved and not
// the one it was given.
TEST(SeasonStore, FailedWriteIsKeptForTheScreen) {
    test::TempSeason season;
    QDir(season.path()).mkpath(u"SUITE/x"_s);
    EXPECT_TRUE(season.store().lastWriteError().isEmpty());
    EXPECT_FALSE(season.store().writeBytes(u"suite"_s, " 1 \r\n"));
    EXPECT_TRUE(season.store().lastWriteError().startsWith(u"SUITE : "_s))
        << season.store().lastWriteError().toStdString();
}

// What counts is a name that ends in the suffix, whatever the content: the empty JOUR12 leftover
// and the bare suffix go as well. NOTES.golazium-tmp.bak has the suffix in the middle and stays.
// The returned number is that of the files removed, hence 0 the second time.
TEST(SeasonStore, RemovesStaleTemporariesOnly) {
    test::TempSeason season;
    season.write(u"CLASSE"_s, kOld);
    season.write(u"CLASSE.golazium-tmp"_s, " 1");
    season.write(u"JOUR12.golazium-tmp"_s, QByteArray());
    season.write(u".golazium-tmp"_s, "x");
    season.write(u"NOTES.golazium-tmp.bak"_s, "x");
    EXPECT_EQ(season.store().removeStaleTemporaries(), 3);
    EXPECT_EQ(season.files(), (QStringList{u"CLASSE"_s, u"NOTES.golazium-tmp.bak"_s}));
    EXPECT_EQ(season.store().removeStaleTemporaries(), 0);
}

TEST(SeasonStore, NamesMatchWithoutRegardToCase) {
    test::TempSeason season;
    SeasonStore &store = season.store();
    // No such file exists yet, so the name is created in its capital form, and the reads below
    // reach it in either spelling.
    ASSERT_TRUE(store.writeBytes(u"saison"_s, "SAISON 1997-98\r\n"));
    EXPECT_EQ(season.files(), QStringList{u"SAISON"_s});
    EXPECT_EQ(store.readBytes(u"SAISON"_s), QByteArray("SAISON 1997-98\r\n"));
    EXPECT_EQ(store.readBytes(u"Saison"_s), QByteArray("SAISON 1997-98\r\n"));
    EXPECT_TRUE(store.exists(u"saison"_s));

    // A season prepared elsewhere with other cases: the one file is found and rewritten.
    season.write(u"Classe"_s, kOld);
    EXPECT_EQ(store.readBytes(u"CLASSE"_s), kOld);
    // The write goes to the existing Classe and keeps its spelling on disk. A second file CLASSE
    // beside it would leave two files for one name and make the next read ambiguous.
    ASSERT_TRUE(store.writeBytes(u"classe"_s, " 9 \r\n"));
    EXPECT_EQ(season.files(), (QStringList{u"Classe"_s, u"SAISON"_s}));
    EXPECT_EQ(season.bytes(u"Classe"_s), QByteArray(" 9 \r\n"));
    EXPECT_TRUE(store.remove(u"CLASSE"_s));
    EXPECT_EQ(season.files(), QStringList{u"SAISON"_s});
    // None of the lookups above took a file in another case for a missing one, which would have
    // left a note.
    EXPECT_TRUE(store.damage().isEmpty());

    // Sound files keep their mixed-case names.
    EXPECT_EQ(SeasonStore::canonicalName(u"CLICK.wav"_s), u"CLICK.wav"_s);
    EXPECT_EQ(SeasonStore::canonicalName(u"jour12"_s), u"JOUR12"_s);
}

// An absent file is no error to the caller: a number reads as 0 and the standings as match day 0
// without rows. The absence shows only in the store's damage log.
TEST(SeasonStore, MissingFileReadsEmptyAndIsNoted) {
    test::TempSeason season;
    const Season s = season.season();
    EXPECT_EQ(s.readNumber(u"actuel"_s), 0);
    const StoredTable table = s.readStandings();
    EXPECT_EQ(table.matchDay, 0);
    EXPECT_TRUE(table.rows.isEmpty());
    const QVector<Damage> &notes = season.store().damage().entries();
    ASSERT_FALSE(notes.isEmpty());
    EXPECT_EQ(notes[0], (Damage{u"ACTUEL"_s, 0, u"fichier absent"_s}));
    EXPECT_EQ(season.store().damage().takeFiles(), (QStringList{u"ACTUEL"_s, u"CLASSE"_s}));
    EXPECT_TRUE(season.store().remove(u"ACTUEL"_s)); // nothing to remove is no failure
}

// --- Damaged inputs through the typed parsers ---

// Reads the bytes with one layout and writes back what it read.
using Rewrite = std::function<QByteArray(const QByteArray &, const QString &, DamageLog *)>;

// Joins a file name to a round trip through its layout. The name is both the key for layoutFor and
// the label expected in the damage notes.
struct Layout {
    const char *file;
    Rewrite rewrite;
};

// Every reader of the store, with the name of a file it serves.
const std::vector<Layout> &allLayouts() {
    using namespace layout;
    // JOUR7 and JOUR8 share one parser, but JOUR8 passes false and so leaves the standings block
    // unread. The match day numbers 7 and 8 are fixed in the entries and do not come from the
    // name.
    static const std::vector<Layout> layouts = {
        {"JOUR7", [](auto &b, auto &n,
                     auto *l) { return formatMatchDay(parseMatchDay(b, 7, n, l), FigureForm::Bare); }},
        {"JOUR8", [](auto &b, auto &n,
                     auto *l) { return formatMatchDay(parseMatchDay(b, 8, n, l, false), FigureForm::Bare); }},
        {"CLASSE", [](auto &b, auto &n, auto *l) { return formatStoredTable(parseStoredTable(b, n, l)); }},
        {"ACTUEL", [](auto &b, auto &n, auto *l) { return formatNumbers({parseSingleNumber(b, n, l)}); }},
        {"VERSION", [](auto &b, auto &n, auto *l) { return formatTexts({parseSingleText(b, n, l)}); }},
        {"ENCOUR", [](auto &b, auto &n, auto *l) { return formatNumbers(parseNumbers(b, kFixtures, n, l)); }},
        {"JOUEURS", [](auto &b, auto &n,
                       auto *l) { return formatTexts(parseTexts(b, kClubs * kPlayersPerClub, n, l)); }},
        {"REPORT",
         [](auto &b, auto &n, auto *l) { return formatPostponedList(parsePostponedList(b, n, l)); }},
        {"AVANCE",
         [](auto &b, auto &n, auto *l) { return formatAdvancedMarks(parseAdvancedMarks(b, n, l)); }},
        {"REPORTE", [](auto &b, auto &n,
                       auto *l) { return formatPostponedSelection(parsePostponedSelection(b, n, l)); }},
        {"MODIFREP", [](auto &b, auto &n,
                        auto *l) { return formatCorrectionHandover(parseCorrectionHandover(b, n, l)); }},
        {"CLA96-97",
         [](auto &b, auto &n, auto *l) { return formatArchivedTable(parseArchivedTable(b, n, l)); }},
        {"SCO96-97",
         [](auto &b, auto &n, auto *l) { return formatScoreArchive(parseScoreArchive(b, n, l)); }},
        {"TOTO", [](auto &b, auto &n, auto *l) { return formatIntertoto(parseIntertoto(b, n, l)); }},
        {"C3", [](auto &b, auto &n, auto *l) { return formatCountedNames(parseCountedNames(b, 8, n, l)); }},
    };
    return layouts;
}

// Meant for names written in the test tables below. An unknown one is a mistake in the test and
// there is no Layout to return a reference to, so it aborts.
const Layout &layoutFor(const QString &file) {
    const auto it = std::find_if(allLayouts().begin(), allLayouts().end(),
                                 [&](const Layout &l) { return file == QLatin1StringView(l.file); });
    if (it == allLayouts().end())
        std::abort();
    return *it;
}

TEST(DamagedFiles, EmptyInputIsNotedByEveryParser) {
    for (const Layout &l : allLayouts()) {
        SCOPED_TRACE(l.file);
        DamageLog log;
        // The rewritten bytes are of no interest here, only the note. The list must hold the file
        // exactly once, even for a layout that expects hundreds of values.
        l.rewrite(QByteArray(), QString::fromLatin1(l.file), &log);
        EXPECT_EQ(log.takeFiles(), QStringList{QString::fromLatin1(l.file)});
    }
}

// Whatever a damaged file held, what the program writes back from it is a clean file that
// reads back to itself.
TEST(DamagedFiles, GarbageIsReadAndWrittenBackCleanly) {
    // Separators, quotes and line ends alone or mixed, then figures out of range and too many
    // lines. The input of NUL bytes gives its length of 5, since otherwise the array would end at
    // the first NUL and be empty.
    const QByteArray inputs[] = {
        QByteArray(5000, ','),       QByteArray(5000, '"'),       QByteArray(3000, '\n'),
        QByteArray(3000, '\r'),      "\"\"\"\r\n,\"\r\n\",,\r\n", lines(600, "-99999,\"x\r\n"),
        QByteArray("\0\0\0\r\n", 5), lines(400, " 40 \r\n"),      lines(400, "-32768\r\n"),
        lines(400, "A\"B,\"\"C\r"),
    };
    for (const Layout &l : allLayouts())
        for (const QByteArray &in : inputs) {
            SCOPED_TRACE(l.file);
            const QString file = QString::fromLatin1(l.file);
            DamageLog log;
            const QByteArray written = l.rewrite(in, file, &log);
            // A file with 600 bad lines may still leave no more than two notes, so the log does
            // not grow with the damage.
            EXPECT_LE(log.entries().size(), 2);
            // A fresh log for the second pass, so that a note from the garbage is not mistaken for
            // one on the rewritten file. The first output must come back byte for byte and without
            // any note.
            DamageLog again;
            EXPECT_EQ(l.rewrite(written, file, &again), written);
            EXPECT_TRUE(again.isEmpty());
        }
}

// Found by fuzz_layouts: a quoted value that opens with blanks reads with them, is written plain
// and reads back without them, so the second rewrite differs from the first.
TEST(DamagedFiles, QuotedValueOpeningWithBlanksRewritesStably) {
    for (const QByteArray in : {"\" ", "\"  AB\"\r\n", "\"\tAB\"\r\n"}) {
        SCOPED_TRACE(in.toStdString());
        const Layout &l = layoutFor(u"VERSION"_s);
        // No log is handed over, which the parsers allow. Whether these inputs count as damaged is
        // left open; only the stability of the first output is checked.
        const QByteArray written = l.rewrite(in, u"VERSION"_s, nullptr);
        EXPECT_EQ(l.rewrite(written, u"VERSION"_s, nullptr), written);
    }
}

// Found by fuzz_record: blanks that hold a tab, then a double quote. The stored form looks past
// blanks only, so the text is written plain, and the reader, which also skips tabs, takes the
// quote for the opening of a quoted value.
TEST(DamagedFiles, TextOpeningWithTabThenQuoteReadsBack) {
    for (const QString &text : {u"\t\"X"_s, u" \t\"X"_s, u"\t\""_s}) {
        SCOPED_TRACE(text.toStdString());
        RecordWriter w;
        w.writeText(text);
        DamageLog log;
        RecordReader r(w.bytes(), u"TEST"_s, &log);
        const QString back = r.readText();
        // Blanks around the text may be lost on the way, but the quote and what follows must
        // survive: a tab, a quote and X may come back whole or as the quote and X.
        EXPECT_TRUE(back == text || back == text.trimmed()) << back.toStdString();
        EXPECT_TRUE(log.isEmpty());
    }
}

QByteArray matchDayFixtures(const QByteArray &status5 = " 0 \r\n") {
    QByteArray out = "7 SEPTEMBRE 1997\r\n";
    for (int place = 1; place <= kClubs; ++place) {
        out += "CLUB" + QByteArray::number(place) + "\r\n";
        out += " 1 \r\n";
        if (place <= kFixtures)
            out += place == 5 ? status5 : QByteArray(" 0 \r\n");
    }
    return out;
}

// Each club takes nine lines, its name and eight figures, so a full block of 18 clubs has 162.
QByteArray tableRows(int count) {
    QByteArray out;
    for (int i = 1; i <= count; ++i)
        out += "CLUB" + QByteArray::number(i) + "\r\n" + lines(8, "0\r\n");
    return out;
}

struct DamageCase {
    const char *what;
    const char *file;
    QByteArray bytes;
    // Counted from 1. For input that ends early it is the line that should have come next, one
    // past the last line present.
    int damagedLine; // 0: no damage expected
};

TEST(DamagedFiles, NotedWithTheFirstBadLine) {
    const QByteArray classe = " 3 \r\n" + tableRows(kClubs);
    const DamageCase cases[] = {
        {"complete table", "CLASSE", classe, 0},
        {"table with its first line only", "CLASSE", " 0 \r\n", 0},
        {"table ending early", "CLASSE", classe.left(classe.indexOf("CLUB5\r\n")), 38},
        {"table of 40 lines", "CLASSE",
         [&] {
             QByteArray b = classe;
             qsizetype at = 0;
             for (int i = 0; i < 40; ++i)
                 at = b.indexOf('\n', at) + 1;
             return b.left(at);
         }(),
         41},
        {"table figure abc", "CLASSE", QByteArray(classe).replace(" 3 \r\nCLUB1\r\n0", " 3 \r\nCLUB1\r\nabc"),
         3},
        {"table match day abc", "CLASSE", QByteArray(classe).replace(" 3 ", "abc"), 1},
        {"number abc", "ACTUEL", "abc\r\n", 1},
        {"numbers ending early", "ENCOUR", lines(8, " 0 \r\n"), 9},
        {"match day complete", "JOUR7", matchDayFixtures() + tableRows(kClubs), 0},
        {"match day without table block", "JOUR7", matchDayFixtures(), 0},
        {"match day status abc", "JOUR7", matchDayFixtures("abc\r\n"), 16},
        {"match day table cut short", "JOUR7", matchDayFixtures() + tableRows(3), 47 + 27},
        {"match day fixtures cut short", "JOUR7", matchDayFixtures().left(50), 8},
        {"empty list", "REPORT", " 0 \r\n", 0},
        {"list count below zero", "REPORT", "-4 \r\n", 0},
        {"list entry cut short", "REPORT", " 1 \r\n 3 \r\n 1 \r\nNANTES\r\n", 5},
        {"advanced marks 12 without fixture lines", "AVANCE", "12\r\n", 2},
        {"advanced marks empty form", "AVANCE", " 0 \r\n", 0},
        {"advanced marks complete", "AVANCE", "12\r\n" + lines(9, " 0 \r\n") + "\r\n", 0},
        {"advanced marks of a tenth fixture", "AVANCE", "12\r\n" + lines(10, " 1 \r\n"), 11},
        {"advanced mark 2", "AVANCE", "12\r\n 0 \r\n 2 \r\n" + lines(7, " 0 \r\n"), 3},
        {"advanced marks of match day 40", "AVANCE", "40\r\n" + lines(9, " 0 \r\n"), 1},
        {"list longer than its count", "REPORT",
         " 1 \r\n 3 \r\n 1 \r\nNANTES\r\n 0 \r\nLENS\r\n 0 \r\n 4 \r\n 0 \r\n", 8},
        {"list of one entry", "REPORT", " 1 \r\n 3 \r\n 1 \r\nNANTES\r\n 0 \r\nLENS\r\n 0 \r\n", 0},
        {"counted names short", "C3", " 4 \r\nMETZ\r\n", 3},
        {"intertoto count abc", "TOTO", "abc\r\nLYON\r\n 0 \r\n", 1},
        {"archive short", "CLA96-97", " 38 \r\nNANCY\r\n", 3},
        {"score archive short", "SCO96-97", lines(20, "X\r\n"), 21},
        {"hand-over short", "MODIFREP", "5\r\nNANTES\r\n", 3},
    };
    for (const DamageCase &c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = QString::fromLatin1(c.file);
        DamageLog log;
        layoutFor(file).rewrite(c.bytes, file, &log);
        if (c.damagedLine == 0) {
            // The streamed part is evaluated only when the expectation fails, that is when the log
            // has an entry, so reading entry 0 here does not go past the end of an empty log.
            EXPECT_TRUE(log.isEmpty()) << log.entries()[0].line << " " << log.entries()[0].what.toStdString();
            continue;
        }
        ASSERT_FALSE(log.isEmpty());
        EXPECT_EQ(log.entries()[0].file, file);
        // Only the first note is compared, as the place where the file stops being readable. Later
        // notes may follow from it.
        EXPECT_EQ(log.entries()[0].line, c.damagedLine) << log.entries()[0].what.toStdString();
        EXPECT_FALSE(log.entries()[0].what.isEmpty());
    }
}

TEST(DamagedFiles, WhatTheReadersMakeOfThem) {
    DamageLog log;

    // A file that ends right after the fixtures is complete: the table is absent, not a table of
    // zeros, and nothing is noted.
    const MatchDay noTable = layout::parseMatchDay(matchDayFixtures(), 7, u"JOUR7"_s, &log);
    EXPECT_FALSE(noTable.table.has_value());
    EXPECT_EQ(noTable.fixtures[8].awayClub, u"CLUB18"_s);
    // Here the standings are in the file, but the last argument tells the parser to leave them,
    // and the result looks the same as for a file without them.
    const MatchDay skipped =
        layout::parseMatchDay(matchDayFixtures() + tableRows(kClubs), 7, u"JOUR7"_s, &log, false);
    EXPECT_FALSE(skipped.table.has_value());

    // Goals are single digits whatever the file says.
    QByteArray wild = matchDayFixtures();
    // The line end in the pattern keeps CLUB1 from matching CLUB10 and those after it. 12 goals
    // become 9 and -3 become 0. Out of range is not the same as unreadable, so the log stays
    // empty.
    wild.replace("CLUB1\r\n 1 ", "CLUB1\r\n 12 ").replace("CLUB2\r\n 1 ", "CLUB2\r\n-3 ");
    const MatchDay clamped = layout::parseMatchDay(wild, 7, u"JOUR7"_s, &log);
    EXPECT_EQ(clamped.fixtures[0].homeGoals, 9);
    EXPECT_EQ(clamped.fixtures[0].awayGoals, 0);
    EXPECT_TRUE(log.isEmpty());

    const AdvancedMarks marks = layout::parseAdvancedMarks("12\r\n", u"AVANCE"_s, &log);
    EXPECT_EQ(marks.matchDay, 12);
    EXPECT_EQ(marks.flags, (std::array<int, kFixtures>{}));
    // The match day is kept although its marks are missing and read as zeros. Taking the files
    // also empties the log, which the count of exactly one note further down relies on.
    EXPECT_EQ(log.takeFiles(), QStringList{u"AVANCE"_s});

    QByteArray report = " 25 \r\n";
    for (int i = 0; i < 25; ++i)
        report += layout::formatNumbers({i + 1, 1}) + "NANTES\r\n 0 \r\nLENS\r\n 0 \r\n";
    const PostponedList list = layout::parsePostponedList(report, u"REPORT"_s, &log);
    EXPECT_EQ(list.entries.size(), kPostponedCapacity);
    EXPECT_EQ(list.entries.last().matchDay, 20);
    EXPECT_EQ(list.stateText(), u"LISTE PLEINE"_s);
    ASSERT_EQ(log.entries().size(), 1);
    EXPECT_EQ(log.entries()[0].line, 1);
    log.clear();

    const PostponedList cut = layout::parsePostponedList(
        " 2 \r\n 3 \r\n 1 \r\nNANTES\r\n 0 \r\nLENS\r\n 0 \r\n 4 \r\n", u"REPORT"_s, &log);
    EXPECT_EQ(cut.entries.size(), 1) << "an entry cut short is dropped, the whole one kept";
    EXPECT_EQ(cut.stateText(), u"LISTE EN ATTENTE"_s);
    // The state follows from the number of entries kept: none here, one in the list before, the
    // full capacity in the one above that. The blanks around this text are part of it.
    EXPECT_EQ(layout::parsePostponedList(" 0 \r\n", u"REPORT"_s, &log).stateText(), u" LISTE VIDE "_s);

    // Each match of its own day, so that which nine are kept shows.
    QByteArray selection = " 12 \r\n";
    for (int i = 0; i < 12; ++i)
        selection += layout::formatNumbers({i + 1}) + "NANTES\r\n 0 \r\nLENS\r\n 0 \r\n";
    log.clear();
    const PostponedSelection chosen = layout::parsePostponedSelection(selection, u"REPORTE"_s, &log);
    ASSERT_EQ(chosen.matches.size(), kFixtures);
    EXPECT_EQ(chosen.matches.first().matchDay, 1);
    EXPECT_EQ(chosen.matches.last().matchDay, kFixtures) << "the first nine, in the file's order";
    EXPECT_EQ(log.takeFiles(), QStringList{u"REPORTE"_s});

    // The table is filled up to 18 rows even when the file stops in the first club, so a reader
    // may index any place. CLUB1 keeps the 4 points that were read and the last row holds default
    // values.
    const StoredTable table = layout::parseStoredTable(" 3 \r\nCLUB1\r\n 4 \r\n", u"CLASSE"_s, &log);
    EXPECT_EQ(table.matchDay, 3);
    ASSERT_EQ(table.rows.size(), kClubs);
    EXPECT_EQ(table.rows[0].club, u"CLUB1"_s);
    EXPECT_EQ(table.rows[0].points, 4);
    EXPECT_EQ(table.rows[17], StandingsRow{});
}

// A complete last entry is kept even when an earlier value of the file was unreadable: only an
// entry cut short by the end of the file is no entry.
TEST(DamagedFiles, CompleteLastPostponedEntryKeptAfterAnUnreadableValue) {
    DamageLog log;
    const PostponedList list = layout::parsePostponedList(
        " 1 \r\n 3 \r\nabc\r\nNANTES\r\n 0 \r\nLENS\r\n 0 \r\n", u"REPORT"_s, &log);
    EXPECT_EQ(log.entries().size(), 1);
    ASSERT_EQ(list.entries.size(), 1);
    EXPECT_EQ(list.entries[0].homeClub, u"NANTES"_s);
}

} // namespace
} // namespace golazium

namespace golazium {
namespace {

TEST(ClubSlices, EachStartGetsItsOwnLinesWhateverTheOrder) {
    using namespace Qt::StringLiterals;
    QStringList players;
    for (int i = 1; i <= 540; ++i)
        players << u"P"_s + QString::number(i);
    const QByteArray bytes = layout::formatTexts(players);
    // Club 18 then club 1, and the same club twice: lines 511-540, 1-30, 511-540.
    const QVector<QStringList> slices =
        layout::parseTextSlices(bytes, {510, 0, 510}, 30, u"JOUEURS"_s, nullptr);
    ASSERT_EQ(slices.size(), 3);
    EXPECT_EQ(slices[0].first(), u"P511"_s);
    EXPECT_EQ(slices[0].last(), u"P540"_s);
    EXPECT_EQ(slices[1].first(), u"P1"_s);
    EXPECT_EQ(slices[1].last(), u"P30"_s);
    EXPECT_EQ(slices[2], slices[0]);

    DamageLog log;
    // From 530 only ten values are left, P531 to P540 at positions 0 to 9. The other twenty lie
    // past the end, which is noted as damage.
    const QVector<QStringList> past = layout::parseTextSlices(bytes, {530}, 30, u"JOUEURS"_s, &log);
    EXPECT_EQ(past[0].value(9), u"P540"_s);
    EXPECT_TRUE(past[0].value(10).isEmpty()) << "past the end reads empty";
    EXPECT_FALSE(log.isEmpty());
}

// The squads are decoded once and sliced at every goal: each slice and each damage note must be
// what a fresh read of the same bytes gives, whatever the file holds.
TEST(ClubSlices, DecodedOnceGivesWhatAFreshReadGives) {
    using namespace Qt::StringLiterals;
    QStringList players;
    for (int i = 1; i <= 90; ++i)
        players << u"P"_s + QString::number(i);
    const QByteArray clean = layout::formatTexts(players);
    // Replaces one line, counted from 1. Splitting at the newline leaves the carriage return on
    // each piece, so it has to be put back with the new text.
    const auto with = [&](int line, const QByteArray &text) {
        QList<QByteArray> lines = clean.split('\n');
        lines[line - 1] = text + '\r';
        return lines.join('\n');
    };
    const struct {
        const char *what;
        QByteArray bytes;
    } files[] = {
        {"clean", clean},
        {"empty", QByteArray()},
        {"cut short in the second club", clean.left(clean.indexOf("P45\r"))},
        {"no line end after the last value", clean.chopped(2)},
        {"unclosed quote in the first club", with(12, "\"P12")},
        {"unclosed quote in the third club", with(75, "\"P75")},
        {"a foreign byte far down", with(88, QByteArray("P8\x01"))},
        {"two values on one line, one quoted", with(3, "\"P3, junior\",P3b")},
        {"blank lines", with(31, "") + "\r\n\r\n"},
    };
    // Covers no start at all, falling order, the same start twice and overlapping blocks. With 90
    // values and blocks of 30, 75 runs past the end, 90 begins exactly there, 200 lies beyond it
    // and -5 lies before the first value.
    const QVector<QVector<int>> startSets = {{},       {0},         {30},     {60, 0},  {0, 60},
                                             {30, 30}, {0, 15, 60}, {75, 90}, {-5, 40}, {200}};
    for (const auto &f : files) {
        // Decoded outside the inner loop, so that one object serves the ten sets of starts in
        // turn. A slice that changed the held values or notes would show in the sets after it.
        const layout::TextValues decoded(f.bytes, u"JOUEURS"_s);
        for (const QVector<int> &starts : startSets) {
            // The first start reads as 0 for the empty set too, so the number of starts is added
            // to tell it from the set holding only 0.
            SCOPED_TRACE(std::string(f.what) + ", starts " + QString::number(starts.value(0)).toStdString() +
                         " of " + std::to_string(starts.size()));
            // Two logs, so that the notes can be compared entry by entry. The held list must give
            // its notes again at each call, also when an earlier call has already reported the
            // same damage.
            DamageLog fresh, held;
            const QVector<QStringList> expected =
                layout::parseTextSlices(f.bytes, starts, 30, u"JOUEURS"_s, &fresh);
            EXPECT_EQ(decoded.slices(starts, 30, &held), expected);
            EXPECT_EQ(held.entries(), fresh.entries());
        }
    }
}

} // namespace
} // namespace golazium
