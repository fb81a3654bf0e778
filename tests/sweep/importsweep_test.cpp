// The season tool's import, cut short at each call that changes a folder or waits for the disk
// (files created, renamed, removed, synced), in a season folder of plain files and in one that
// holds a sub-folder: killed there (in a child process that dies at that call), or with that call
// failing. After each cut, once the program's next start has recovered the store: every record
// file of the import is old or every one is new, the independent reader finds the season sound,
// and the start changes no result and shows no box of damage. The tool does not go through the
// store's FileSystem alone, so the calls are caught where the C library is entered.
// Each cut copies the whole season: unless GOLAZIUM_SWEEP_POINTS says otherwise (0: every call),
// 60 calls spread over the import are cut.
#include "console/consolemodel.h"
#include "store/filenames.h"
#include "store/journalfile.h"
#include "support/playedseason.h"
#include "support/postponedroad.h"
#include "support/roads.h"
#include "support/scriptedfilesystem.h"
#include "support/seasonaudit.h"
#include "support/seasonchecks.h"
#include "support/seasontoolrun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// What the calls below do while a cut is under way; off, they only pass through.
struct Cutter {
    enum class Mode { Off, Count, Die, Fail } mode = Mode::Off;
    int n = 0;
    int calls = 0;
    char last[256] = {};
};
Cutter g_cut;

// True when this call must fail; never returns at the call that kills.
bool cutHere(const char *what, const char *path) {
    if (g_cut.mode == Cutter::Mode::Off)
        return false;
    ++g_cut.calls;
    if (g_cut.calls == g_cut.n) {
        std::snprintf(g_cut.last, sizeof g_cut.last, "%s %s", what, path ? path : "");
        if (g_cut.mode == Cutter::Mode::Die)
            ::_exit(99);
        if (g_cut.mode == Cutter::Mode::Fail) {
            errno = EIO;
            return true;
        }
    }
    return false;
}

template <class F> F real(const char *name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

// The mode is read only when the flags say it was passed, as the C library does.
#define GOLAZIUM_CUT_OPEN(symbol)                                                                            \
    int symbol(const char *path, int flags, ...) {                                                           \
        mode_t mode = 0;                                                                                     \
        if (flags & (O_CREAT | O_TMPFILE)) {                                                                 \
            va_list ap;                                                                                      \
            va_start(ap, flags);                                                                             \
            mode = mode_t(va_arg(ap, int));                                                                  \
            va_end(ap);                                                                                      \
        }                                                                                                    \
        if ((flags & O_CREAT) && cutHere("open", path))                                                      \
            return -1;                                                                                       \
        static const auto next = real<int (*)(const char *, int, ...)>(#symbol);                             \
        return next(path, flags, mode);                                                                      \
    }

GOLAZIUM_CUT_OPEN(open)
GOLAZIUM_CUT_OPEN(open64)
#undef GOLAZIUM_CUT_OPEN

int rename(const char *from, const char *to) {
    if (cutHere("rename", to))
        return -1;
    static const auto next = real<int (*)(const char *, const char *)>("rename");
    return next(from, to);
}

int renameat2(int fromDir, const char *from, int toDir, const char *to, unsigned flags) {
    if (cutHere("renameat2", to))
        return -1;
    static const auto next = real<int (*)(int, const char *, int, const char *, unsigned)>("renameat2");
    return next(fromDir, from, toDir, to, flags);
}

int unlink(const char *path) {
    if (cutHere("unlink", path))
        return -1;
    static const auto next = real<int (*)(const char *)>("unlink");
    return next(path);
}

int fsync(int fd) {
    if (cutHere("fsync", nullptr))
        return -1;
    // A cut needs no durability: a sync counted is not waited for.
    if (g_cut.mode != Cutter::Mode::Off)
        return 0;
    static const auto next = real<int (*)(int)>("fsync");
    return next(fd);
}

int fdatasync(int fd) {
    if (cutHere("fdatasync", nullptr))
        return -1;
    // A cut needs no durability: a sync counted is not waited for.
    if (g_cut.mode != Cutter::Mode::Off)
        return 0;
    static const auto next = real<int (*)(int)>("fdatasync");
    return next(fd);
}

} // extern "C"

namespace golazium {
namespace {

using test::Files;

struct ImportCase {
    const char *name;
    bool subFolder;
};

void PrintTo(const ImportCase &c, std::ostream *os) {
    *os << c.name;
}

// The record files of the season folder (the sub-folder and the program's lock left out).
Files recordFiles(const QString &dir) {
    Files out = test::everything(dir);
    out.remove(u".golazium.lock"_s);
    // The import's log line carries the time of its run: every run is given the same one.
    if (const auto log = out.find(file::JOURNAL); log != out.end())
        *log = test::timelessJournal(*log);
    return out;
}

// What the next start of the console changes of the results, and the boxes of damage it shows.
QStringList nextStart(const QString &dir) {
    QStringList problems;
    test::ScriptedFileSystem quick;
    SeasonStore store(dir);
    store.setFileSystem(&quick);
    const Files before = recordFiles(dir);
    test::FakeServices services;
    {
        ConsoleModel console(store, services);
        console.start();
    }
    const Files after = recordFiles(dir);
    for (const QString &f : test::changedFiles(before, after)) {
        const bool saved =
            f == u"CLASSE"_s || f == u"SESSION"_s ||
            (f.startsWith(u"JOUR"_s) && before.value(f).split('\n').mid(0, 46).join('\n').simplified() ==
                                            after.value(f).split('\n').mid(0, 46).join('\n').simplified());
        if (!saved)
            problems.append(u"the next start changes "_s + f);
    }
    for (const QString &t : services.messageTexts())
        if (t.contains(u"endommag"_s) || t.contains(u"L'enregistrement"_s))
            problems.append(u"the next start shows: "_s + t);
    for (const QString &p : test::auditSeason(dir))
        problems.append(u"after the next start: "_s + p);
    return problems;
}

// A folder of its own for one cut; the staging folders a cut leaves beside the season may be
// read-only, and must go with it.
struct Root {
    QTemporaryDir dir;
    QString path() const { return dir.path(); }
    ~Root() {
        QDirIterator it(dir.path(), QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            QFile::setPermissions(it.next(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

class ImportSweep : public ::testing::TestWithParam<ImportCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_work.isValid());
        // Two match days played through the console; the calendar exported, two days changed.
        test::TempSeason built = test::TempSeason::shipped();
        test::ScriptedFileSystem quick;
        built.store().setFileSystem(&quick);
        test::playMatchDays(built, 2);
        built.store().setFileSystem(nullptr);
        m_start = recordFiles(built.path());
        const QString csv = QDir(m_work.path()).filePath(u"cal.csv"_s);
        const test::ToolRun exported =
            test::runTool({u"exporter"_s, built.path(), u"--format"_s, u"csv"_s, u"--sortie"_s, csv});
        ASSERT_EQ(exported.code, 0) << exported.err.toStdString();
        QStringList lines = QString::fromUtf8(test::fileBytes(m_work.path(), u"cal.csv"_s))
                                .split(u"\r\n"_s, Qt::SkipEmptyParts);
        ASSERT_GT(lines.size(), 1 + 9 * 20);
        // Match days 10 and 20 with a fixture turned round.
        for (int day : {10, 20}) {
            QStringList cells = lines[1 + (day - 1) * 9 + 3].split(u';');
            std::swap(cells[2], cells[3]);
            lines[1 + (day - 1) * 9 + 3] = cells.join(u';');
        }
        m_csv = test::writeUtf8(m_work.path(), u"import.csv"_s, lines.join(u"\n"_s) + u'\n');
    }

    // A fresh season folder inside a folder of its own, as the import leaves things beside it.
    QString freshSeason(const Root &root) const {
        const QString dir = QDir(root.path()).filePath(u"saison"_s);
        QDir().mkpath(dir);
        for (auto it = m_start.cbegin(); it != m_start.cend(); ++it) {
            QFile f(QDir(dir).filePath(it.key()));
            if (!f.open(QIODevice::WriteOnly) || f.write(it.value()) != it.value().size())
                ADD_FAILURE() << "cannot write " << it.key().toStdString();
        }
        if (GetParam().subFolder) {
            QDir(dir).mkdir(u"exports"_s);
            test::writeUtf8(QDir(dir).filePath(u"exports"_s), u"notes.txt"_s, u"à garder\n"_s);
        }
        return dir;
    }

    test::ToolRun import(const QString &dir) const { return test::runTool({u"importer"_s, dir, m_csv}); }

    void sweep(Cutter::Mode mode);

    QTemporaryDir m_work;
    Files m_start;
    QString m_csv;
};

void ImportSweep::sweep(Cutter::Mode mode) {
    // The reference run: the calls it makes and the files it leaves.
    Files before, after;
    int total = 0;
    {
        Root root;
        const QString dir = freshSeason(root);
        before = recordFiles(dir);
        g_cut = Cutter{Cutter::Mode::Count};
        const test::ToolRun run = import(dir);
        total = g_cut.calls;
        g_cut = Cutter{};
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
        after = recordFiles(dir);
        ASSERT_TRUE(test::auditSeason(dir).isEmpty()) << test::auditSeason(dir).join(u"; "_s).toStdString();
    }
    const QStringList change = test::changedFiles(before, after);
    ASSERT_TRUE(change.contains(u"JOUR20"_s) && change.contains(u"JOUR10"_s))
        << change.join(u' ').toStdString();
    ASSERT_GT(total, 0);

    int asOld = 0, asNew = 0;
    const QVector<int> points = test::sweepPoints(total, 60);
    for (const int n : points) {
        SCOPED_TRACE("call " + std::to_string(n) + " of " + std::to_string(total));
        Root root;
        const QString dir = freshSeason(root);
        QString said;
        if (mode == Cutter::Mode::Die) {
            std::fflush(nullptr);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                g_cut = Cutter{Cutter::Mode::Die, n};
                import(dir);
                ::_exit(0);
            }
            int status = 0;
            ::waitpid(child, &status, 0);
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), 99) << "the import ended before the call";
        } else {
            g_cut = Cutter{Cutter::Mode::Fail, n};
            const test::ToolRun run = import(dir);
            said = QString::fromLocal8Bit(g_cut.last);
            g_cut = Cutter{};
            const bool made = recordFiles(dir) == after;
            if (!made) {
                EXPECT_NE(run.code, 0) << "a failed import said it succeeded (" << said.toStdString() << ")";
                EXPECT_FALSE(run.err.isEmpty());
            }
        }
        SCOPED_TRACE(said.toStdString());
        const SeasonStore store(dir);
        ASSERT_TRUE(store.recover());
        const Files now = recordFiles(dir);
        bool allOld = true, allNew = true;
        for (const QString &f : change) {
            allOld = allOld && now.value(f) == before.value(f);
            allNew = allNew && now.value(f) == after.value(f);
        }
        EXPECT_TRUE(allOld || allNew) << "half imported";
        (allOld ? asOld : asNew) += 1;
        for (const QString &f : test::changedFiles(before, now))
            EXPECT_TRUE(change.contains(f)) << f.toStdString() << " changed or left behind";
        if (GetParam().subFolder) {
            EXPECT_EQ(test::fileBytes(QDir(dir).filePath(u"exports"_s), u"notes.txt"_s),
                      QByteArray("à garder\n"));
        }
        for (const QString &p : nextStart(dir))
            ADD_FAILURE() << p.toStdString();
        if (HasFailure())
            return;
    }
    RecordProperty("calls", total);
    std::printf("import %s/%s: %lld of %d calls swept, %d as before, %d as after\n", GetParam().name,
                mode == Cutter::Mode::Die ? "kill" : "failure", qlonglong(points.size()), total, asOld,
                asNew);
}

TEST_P(ImportSweep, AKillBeforeAnyCallLeavesTheSeasonOldOrImported) {
    sweep(Cutter::Mode::Die);
}

TEST_P(ImportSweep, AnyCallFailingLeavesTheSeasonOldOrImportedAndIsTold) {
    sweep(Cutter::Mode::Fail);
}

const ImportCase kCases[] = {{"plain_folder", false}, {"folder_with_a_sub_folder", true}};

INSTANTIATE_TEST_SUITE_P(Import, ImportSweep, ::testing::ValuesIn(kCases),
                         [](const auto &param) { return std::string(param.param.name); });

} // namespace
} // namespace golazium
