// `golazium DOSSIER` follows the season of that folder; --help and --version answer without any
// display; a folder that holds no season is refused on the terminal.
#include "app/commandline.h"
#include "app/datadir.h"
#include "support/seasonfixture.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

constexpr int kBoundMs = 30000; // guards only

// The code stays at -1 unless the program ended by itself, so a crash or a kill cannot pass for
// one of the exit codes 0, 1 and 2 expected below.
struct Ran {
    int code = -1;
    QString out;
    QString err;
};

// The real program with no display at all: what needs none must not ask Qt for one.
Ran runWithoutDisplay(const QStringList &args, const QString &workingDir = QDir::tempPath()) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Qt picks its platform from these variables. Without them a program that started its
    // graphical part would find no display and fail, which the exit code and the error text would
    // show.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(workingDir);
    p.start(QStringLiteral(GOLAZIUM_EXE), args);
    // A program that hangs is killed and waited for, so that the QProcess is not destroyed while
    // it runs. The failure is recorded without stopping the test, and the code comes out as -1.
    if (!p.waitForFinished(kBoundMs)) {
        p.kill();
        p.waitForFinished(kBoundMs);
        ADD_FAILURE() << "the program did not end: " << args.join(u' ').toStdString();
    }
    Ran r;
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

TEST(SeasonByName, HelpAndVersionNeedNoDisplay) {
    // The whole output must be one line, such as "golazium 1.2" or "golazium 1.2.3" and its line
    // break.
    const QRegularExpression version(u"^golazium [0-9]+\\.[0-9]+(\\.[0-9]+)?\n$"_s);
    // Help is given even after a folder that does not exist, so the options are read before the
    // folder is looked at. The value of -platform must not be taken for a folder either.
    const struct {
        QStringList args;
        bool help;
    } cases[] = {
        {{u"--help"_s}, true},
        {{u"-h"_s}, true},
        {{u"/nulle/part"_s, u"--help"_s}, true},
        {{u"--version"_s}, false},
        {{u"-platform"_s, u"offscreen"_s, u"--version"_s}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const Ran r = runWithoutDisplay(c.args);
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        if (c.help) {
            EXPECT_TRUE(r.out.startsWith(u"golazium : suivre une saison"_s)) << r.out.toStdString();
            EXPECT_TRUE(r.out.contains(u"  golazium [DOSSIER]\n"_s));
            EXPECT_TRUE(r.out.contains(u"golazium --version"_s));
        } else {
            EXPECT_TRUE(version.match(r.out).hasMatch()) << r.out.toStdString();
        }
    }
}

TEST(SeasonByName, WhatCannotBeFollowedIsRefusedInFrench) {
    QTemporaryDir work;
    const QString empty = QDir(work.path()).filePath(u"vide"_s);
    ASSERT_TRUE(QDir().mkdir(empty));
    const QString file = QDir(work.path()).filePath(u"fichier"_s);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // Code 1 is for a folder that cannot be followed, code 2 for a command line that is wrong in
    // itself. The messages are compared whole, down to the final line break.
    const struct {
        QStringList args;
        int code;
        QString err;
    } cases[] = {
        {{QDir(work.path()).filePath(u"absent"_s)},
         1,
         u"golazium : Le dossier « "_s + QDir(work.path()).filePath(u"absent"_s) + u" » n'existe pas.\n"_s},
        {{file}, 1, u"golazium : « "_s + file + u" » n'est pas un dossier.\n"_s},
        {{empty},
         1,
         u"golazium : Le dossier « "_s + empty +
             u" » ne contient pas de saison (ni CLASSE, ni JOUR1) : créez-en une avec « golazium-saison nouvelle ».\n"_s},
        // A relative name is the folder under the working directory.
        {{u"vide"_s},
         1,
         u"golazium : Le dossier « "_s + empty +
             u" » ne contient pas de saison (ni CLASSE, ni JOUR1) : créez-en une avec « golazium-saison nouvelle ».\n"_s},
        {{empty, file},
         2,
         u"golazium : un seul dossier de saison à la fois (« "_s + empty + u" », « "_s + file +
             u" »). (golazium --help)\n"_s},
        {{u"--saison"_s, empty}, 2, u"golazium : option « --saison » inconnue. (golazium --help)\n"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        // Run from the parent folder, so that the bare name in the fourth case leads to the same
        // folder and the same message as its full path.
        const Ran r = runWithoutDisplay(c.args, work.path());
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.err.toStdString(), c.err.toStdString());
        EXPECT_TRUE(r.out.isEmpty());
    }
    // Hidden files count too: a refused run must not leave a lock or a session marker behind.
    EXPECT_TRUE(QDir(empty).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        << "nothing made in it";
}

// The program's own folder (the build tree) holds a season too: the folder named wins, and the
// lock, the session marker and every write are in it.
TEST(SeasonByName, TheFolderNamedIsTheSeasonOfTheRun) {
    const test::TempSeason season = test::TempSeason::shipped();
    // A precondition: without a season beside the program, the test could not show that the folder
    // named is preferred to it.
    ASSERT_TRUE(holdsSeason(QFileInfo(QStringLiteral(GOLAZIUM_EXE)).absolutePath()));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    p.setProcessEnvironment(env);
    // The season is given by its bare name from its parent folder, so a relative argument is tried
    // as well.
    p.setWorkingDirectory(QFileInfo(season.path()).absolutePath());
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral(GOLAZIUM_EXE), {QFileInfo(season.path()).fileName()});
    ASSERT_TRUE(p.waitForStarted(kBoundMs));
    // Waits until both files are there, and stops early if the program ends, so that a failed
    // start does not use up the whole bound.
    const QDeadlineTimer deadline(kBoundMs);
    while (!deadline.hasExpired() && p.state() == QProcess::Running &&
           !(QFileInfo::exists(season.filePath(u"SESSION"_s)) &&
             QFileInfo::exists(season.filePath(u".golazium.lock"_s))))
        QTest::qWait(20);
    EXPECT_TRUE(QFileInfo::exists(season.filePath(u".golazium.lock"_s)));
    EXPECT_TRUE(QFileInfo::exists(season.filePath(u"SESSION"_s)));
    ASSERT_EQ(p.state(), QProcess::Running);

    // A polite request to quit, not a kill. A process struck down by the signal would count as a
    // crash; a normal exit with code 0 and no lock left shows that the program closed its season
    // itself.
    p.terminate();
    ASSERT_TRUE(p.waitForFinished(kBoundMs));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(season.filePath(u".golazium.lock"_s)));
}

// The parser alone, with no process started. The value after -platform is not the folder, "--"
// makes a folder of a name that begins with dashes, and a version request gives no folder even
// when one was named.
TEST(SeasonByName, CommandLineLeavesQtItsOwnOptions) {
    using Action = ProgramCommandLine::Action;
    const struct {
        QStringList args;
        Action action;
        QString folder;
    } cases[] = {
        {{}, Action::Run, {}},
        {{u"saisons/ma-ligue"_s}, Action::Run, u"saisons/ma-ligue"_s},
        {{u"-platform"_s, u"offscreen"_s, u"ma-ligue"_s}, Action::Run, u"ma-ligue"_s},
        {{u"--style=fusion"_s, u"-reverse"_s, u"ma-ligue"_s}, Action::Run, u"ma-ligue"_s},
        {{u"--"_s, u"--ma-ligue"_s}, Action::Run, u"--ma-ligue"_s},
        {{u"ma-ligue"_s, u"--version"_s}, Action::Version, {}},
        {{u"-x"_s}, Action::Wrong, {}},
        {{u"a"_s, u"b"_s}, Action::Wrong, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const ProgramCommandLine parsed = parseProgramCommandLine(c.args);
        EXPECT_EQ(parsed.action, c.action);
        EXPECT_EQ(parsed.seasonFolder, c.folder);
        // An error text goes with a wrong command line and with no other outcome.
        EXPECT_EQ(parsed.error.isEmpty(), c.action != Action::Wrong);
    }
}

} // namespace
} // namespace golazium
