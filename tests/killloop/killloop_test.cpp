// The kill loop: the helper enters goals, launches and quits on a season copy while the test
// kills it (SIGKILL) at random instants. After each kill, once the store has recovered as a
// start does: every file parses with its layout, CLASSE agrees with its match day's table, no
// acknowledged goal is lost, and the next start opens on the match day it should.
// GOLAZIUM_KILLS sets the number of kills (300 by default) for longer runs.
#include "store/season.h"
#include "support/seasonfixture.h"

#include <gtest/gtest.h>

#include <QMap>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::TempSeason;

struct SeasonCopy {
    TempSeason season = TempSeason::shipped();
};

int killCount() {
    const char *v = std::getenv("GOLAZIUM_KILLS");
    const int n = v ? std::atoi(v) : 0;
    return n > 0 ? n : 300;
}

struct HelperRun {
    QByteArray output;
    int status = 0;
};

// Starts the helper on dir and kills it after delay, counted from its start or, with afterStart,
// from its first start-up's end (so that a slow machine still sees kills during goal entry).
HelperRun runHelper(const QString &dir, unsigned seed, std::chrono::microseconds delay, bool afterStart) {
    int fds[2];
    if (::pipe(fds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    const QByteArray d = QFile::encodeName(dir);
    const QByteArray s = QByteArray::number(seed);
    char *argv[] = {const_cast<char *>(KILL_HELPER), const_cast<char *>(d.constData()),
                    const_cast<char *>(s.constData()), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, KILL_HELPER, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    HelperRun run;
    if (rc != 0) {
        ::close(fds[0]);
        ADD_FAILURE() << "cannot start the helper";
        return run;
    }
    char buf[4096];
    while (afterStart && !run.output.contains('\n')) {
        const ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n <= 0)
            break;
        run.output.append(buf, n);
    }
    ::usleep(useconds_t(delay.count()));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &run.status, 0);
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;)
        run.output.append(buf, n);
    ::close(fds[0]);
    return run;
}

QMap<QString, StandingsRow> byClub(const QVector<StandingsRow> &rows) {
    QMap<QString, StandingsRow> out;
    for (const StandingsRow &r : rows)
        out[r.club] = r;
    return out;
}

// What the helpers said so far on one season copy.
struct Acknowledged {
    QString last;                     // last line: "START 3", "GOAL 3 7 2", ...
    QMap<QPair<int, int>, int> goals; // (day, place) -> goals acknowledged

    void take(const QByteArray &output) {
        for (const QByteArray &line : output.split('\n')) {
            if (line.isEmpty())
                continue;
            last = QString::fromLatin1(line);
            const QStringList w = last.split(u' ');
            if (w[0] == u"GOAL"_s && w.size() == 4)
                goals[{w[1].toInt(), w[2].toInt()}] = w[3].toInt();
        }
    }
    // The days a start may open on after a kill now.
    QList<int> expectedDays() const {
        if (last.isEmpty())
            return {1};
        const QStringList w = last.split(u' ');
        const int d = w.value(1).toInt();
        if (w[0] == u"START"_s)
            return {d};
        if (w[0] == u"LAUNCHING"_s)
            return {d, d + 1}; // the launch may have been made before the kill
        return {d + 1};
    }
};

void checkFiles(const TempSeason &season, const Acknowledged &ack, int kill) {
    SCOPED_TRACE("after kill " + std::to_string(kill) + ", last step " + ack.last.toStdString());
    const SeasonStore store(season.path());
    ASSERT_TRUE(store.recover()) << store.lastWriteError().toStdString();
    const Season s(store);

    for (int n = 1; n <= kMatchDays; ++n)
        s.readMatchDay(n);
    const StoredTable table = s.readStandings();
    s.readAdvancedMarks();
    s.readPostponedTable();
    for (const auto *name : {u"ACTUEL", u"SUITE", u"BUTWAV"})
        s.readNumber(QString::fromUtf16(name));
    s.readNumbers(u"ENCOUR"_s, kFixtures);
    if (store.exists(u"SESSION"_s))
        s.readNumbers(u"SESSION"_s, 3);
    for (const Damage &d : store.damage().entries())
        ADD_FAILURE() << d.file.toStdString() << " line " << d.line << ": " << d.what.toStdString();

    ASSERT_EQ(table.rows.size(), kClubs);
    if (table.matchDay >= 1) {
        const MatchDay day = s.readMatchDay(table.matchDay);
        ASSERT_TRUE(day.table.has_value()) << "JOUR" << table.matchDay << " has no table";
        EXPECT_EQ(byClub(*day.table), byClub(table.rows))
            << "CLASSE and JOUR" << table.matchDay << " disagree";
    }
    for (auto it = ack.goals.cbegin(); it != ack.goals.cend(); ++it) {
        const int stored = s.readMatchDay(it.key().first).goalsAt(it.key().second);
        EXPECT_GE(stored, it.value()) << "goal lost: JOUR" << it.key().first << " place " << it.key().second;
    }
}

TEST(KillLoop, EveryKillLeavesConsistentFilesAndLosesNoAcknowledgedGoal) {
    const int kills = killCount();
    std::mt19937 random(20260614u);
    auto copy = std::make_unique<SeasonCopy>();
    Acknowledged ack;
    int started = 0, goals = 0, quits = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        const auto delay = std::chrono::microseconds(random() % 40000);
        const HelperRun run = runHelper(copy->season.path(), unsigned(random()), delay, kill % 2 == 0);
        ASSERT_TRUE(WIFSIGNALED(run.status) || WIFEXITED(run.status));
        if (WIFEXITED(run.status)) {
            ASSERT_EQ(WEXITSTATUS(run.status), 3) << "the helper saw a failure: " << run.output.toStdString();
        }

        // The first start of this run opened where the last one left off.
        const QByteArray first = run.output.left(run.output.indexOf('\n'));
        if (first.startsWith("START ")) {
            ++started;
            const int day = first.mid(6).toInt();
            EXPECT_TRUE(ack.expectedDays().contains(day))
                << "kill " << kill << ": opened on " << day << " after " << ack.last.toStdString();
        }
        ack.take(run.output);
        goals += int(run.output.count("GOAL "));
        quits += int(run.output.count("QUIT "));
        checkFiles(copy->season, ack, kill);
        if (::testing::Test::HasFatalFailure())
            return;

        // Near the end of the season, a new copy.
        if (WIFEXITED(run.status) || ack.expectedDays().constLast() >= kMatchDays - 2) {
            copy = std::make_unique<SeasonCopy>();
            ack = Acknowledged{};
        }
    }
    EXPECT_GE(started, kills / 2) << "every other run is killed after its start";
    EXPECT_GT(goals, 0);
    RecordProperty("kills", kills);
    RecordProperty("goals", goals);
    RecordProperty("quits", quits);
    std::printf("%d kills, %d goals acknowledged, %d match days closed\n", kills, goals, quits);
}

} // namespace
} // namespace golazium
