// Two seasons followed side by side: each folder gets a launcher of the real program from the
// season tool, and each run works on its own folder only, moved or not.
#include "store/layouts.h"
#include "support/seasonchecks.h"
#include "support/seasonfixture.h"
#include "support/seasontoolrun.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::runTool;

constexpr int kBoundMs = 30000; // guards only

int storedDay(const QString &dir) {
    return layout::parseStoredTable(test::fileBytes(dir, u"CLASSE"_s), u"CLASSE"_s, nullptr).matchDay;
}

bool showsDay(const QString &dir, int day, QProcess &p) {
    const QDeadlineTimer deadline(kBoundMs);
    while (!deadline.hasExpired()) {
        if (storedDay(dir) == day)
            return true;
        if (p.state() == QProcess::NotRunning)
            return false;
        QTest::qWait(20);
    }
    return false;
}

TEST(SeasonsSideBySide, EachFolderRunsItsOwnCopyOfTheProgram) {
    QTemporaryDir work;
    const QString current = QDir(work.path()).filePath(u"2026-27"_s);
    QString own = QDir(work.path()).filePath(u"ma-ligue"_s);
    ASSERT_EQ(runTool({u"nouvelle"_s, current, u"--football-txt"_s,
                       QDir(test::testDataDir()).filePath(u"ligue1-2026-27.txt"_s)})
                  .code,
              0);
    QStringList clubs;
    for (int i = 1; i <= 18; ++i)
        clubs.append(u"Club "_s + QChar(u'A' + i - 1));
    const test::ToolRun made = runTool({u"nouvelle"_s, own, u"--saison"_s, u"2027-28"_s, u"--clubs"_s,
                                        test::writeUtf8(work.path(), u"clubs.txt"_s, clubs.join(u'\n'))});
    ASSERT_EQ(made.code, 0) << made.err.toStdString();

    // The installer wants a season folder and a program.
    EXPECT_EQ(runTool({u"installer"_s, work.path(), u"--programme"_s, QStringLiteral(GOLAZIUM_EXE)}).code, 1);
    EXPECT_EQ(runTool({u"installer"_s, own, u"--programme"_s, QDir(work.path()).filePath(u"rien"_s)}).code,
              1);
    for (const QString &dir : {current, own}) {
        const test::ToolRun run =
            runTool({u"installer"_s, dir, u"--programme"_s, QStringLiteral(GOLAZIUM_EXE)});
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
        EXPECT_TRUE(QFileInfo(QDir(dir).filePath(u"golazium"_s)).isExecutable());
        // A launcher of a few bytes, no copy of the program.
        const QByteArray launcher = test::fileBytes(dir, u"golazium"_s);
        EXPECT_TRUE(launcher.startsWith("#!/bin/sh\n")) << launcher.constData();
        EXPECT_LT(launcher.size(), 1024);
    }
    // The launcher follows its folder wherever it goes.
    const QString moved = QDir(work.path()).filePath(u"ma-ligue-2027"_s);
    ASSERT_TRUE(QDir().rename(own, moved));
    own = moved;

    std::vector<std::unique_ptr<QProcess>> programs;
    for (const QString &dir : {current, own}) {
        auto p = std::make_unique<QProcess>();
        p->setProgram(QDir(dir).filePath(u"golazium"_s));
        p->setWorkingDirectory(QDir::tempPath());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start();
        ASSERT_TRUE(p->waitForStarted(kBoundMs));
        programs.push_back(std::move(p));
    }
    // Both start-ups ran at once, each on its own folder.
    EXPECT_TRUE(showsDay(current, 1, *programs[0]));
    EXPECT_TRUE(showsDay(own, 1, *programs[1]));
    EXPECT_EQ(programs[0]->state(), QProcess::Running);
    EXPECT_EQ(programs[1]->state(), QProcess::Running);

    // A running season is not changed under the program's feet.
    const test::ToolRun busy = runTool({u"installer"_s, own, u"--programme"_s, QStringLiteral(GOLAZIUM_EXE)});
    EXPECT_EQ(busy.code, 1);
    EXPECT_TRUE(busy.err.contains(u"quittez le programme"_s)) << busy.err.toStdString();

    for (auto &p : programs) {
        p->terminate();
        ASSERT_TRUE(p->waitForFinished(kBoundMs));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0);
    }
    EXPECT_EQ(storedDay(current), 0);
    EXPECT_EQ(storedDay(own), 0);
    EXPECT_TRUE(test::readClubs(current).contains(u"PARIS SG"_s));
    EXPECT_TRUE(test::readClubs(own).contains(u"CLUB A"_s));
    EXPECT_FALSE(QFileInfo::exists(QDir(current).filePath(u".golazium.lock"_s)));
    EXPECT_FALSE(QFileInfo::exists(QDir(own).filePath(u".golazium.lock"_s)));
}

} // namespace
} // namespace golazium
