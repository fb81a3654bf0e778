// The real program and its window at their ends: killed after its start-up, ended by a signal,
// refused a display mode under a real X server; and the console's window holding every click
// and tick while a sound plays.
#include "console/consoleids.h"
#include "console/consolemodel.h"
#include "shell/windowconventions.h"
#include "support/fakeservices.h"
#include "support/seasonfixture.h"
#include "ui/platform/xrandrdisplay.h"
#include "ui/screenview.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::TempSeason;

constexpr int kStartBoundMs = 30000; // guards only: a start takes well under a second
constexpr int kEndBoundMs = 10000;
const QString kLockFile = u".golazium.lock"_s;

// A copy of the built program next to a copy of the shipped season: its directory is its data.
class RealProgram : public ::testing::Test {
protected:
    RealProgram() : season(TempSeason::shipped()) {
        program = season.filePath(u"golazium"_s);
        if (!QFile::copy(QStringLiteral(GOLAZIUM_EXE), program))
            ADD_FAILURE() << "cannot copy " << GOLAZIUM_EXE;
    }
    ~RealProgram() override {
        for (auto &p : processes)
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(kEndBoundMs);
            }
    }

    static QProcessEnvironment offscreen() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        return env;
    }
    QProcess &start(const QProcessEnvironment &env = offscreen()) {
        auto p = std::make_unique<QProcess>();
        p->setProgram(program);
        // Started from elsewhere: the program finds its data by its own path.
        p->setWorkingDirectory(QDir::tempPath());
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start();
        EXPECT_TRUE(p->waitForStarted(kStartBoundMs)) << p->errorString().toStdString();
        processes.push_back(std::move(p));
        return *processes.back();
    }
    // Waits, bounded, for CLASSE line 1 to show day while the program runs.
    bool classeShows(int day, QProcess &p) {
        const QDeadlineTimer deadline(kStartBoundMs);
        while (!deadline.hasExpired()) {
            if (season.season().readStandingsDay() == day)
                return true;
            if (p.state() == QProcess::NotRunning)
                return false;
            QTest::qWait(20);
        }
        return false;
    }
    bool marked() const { return season.exists(LaunchQuit::runMarkerName()); }

    TempSeason season;
    QString program;
    std::vector<std::unique_ptr<QProcess>> processes;
};

TEST_F(RealProgram, AKilledRunIsTakenBackAndTheNextCopyStarts) {
    ASSERT_EQ(season.season().readStandingsDay(), 0);
    QProcess &first = start();
    ASSERT_TRUE(classeShows(1, first)) << "the start-up saves match day 1 as provisional";
    EXPECT_TRUE(marked());

    first.kill();
    ASSERT_TRUE(first.waitForFinished(kEndBoundMs));
    EXPECT_EQ(first.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(season.season().readStandingsDay(), 1) << "nothing undid the provisional number";
    EXPECT_TRUE(marked());
    EXPECT_TRUE(season.exists(kLockFile)) << "a killed copy leaves its lock";

    {
        // The next start, on the same directory: it opens on the match day that was never launched.
        FakeServices services;
        ConsoleModel console(season.store(), services);
        console.start();
        EXPECT_EQ(console.context().state.dayNumber, 1);
        EXPECT_EQ(console.controls()(ids::console::LANCEMENT).caption, u"Lancement de la journée n° 1"_s);
        EXPECT_TRUE(services.messages.isEmpty());
        console.endWithoutQuit();
        EXPECT_EQ(season.season().readStandingsDay(), 0);
        EXPECT_FALSE(marked());
    }

    // The dead copy's lock does not keep the program from starting again.
    QProcess &second = start();
    ASSERT_TRUE(classeShows(1, second)) << "the second copy ran its start-up";
    second.terminate();
    ASSERT_TRUE(second.waitForFinished(kEndBoundMs));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(season.season().readStandingsDay(), 0);
    EXPECT_FALSE(season.exists(kLockFile));
}

class EndSignal : public RealProgram, public ::testing::WithParamInterface<int> {};

TEST_P(EndSignal, TheProgramEndsByItselfAndTakesTheDayBack) {
    QProcess &p = start();
    ASSERT_TRUE(classeShows(1, p));
    ASSERT_EQ(::kill(pid_t(p.processId()), GetParam()), 0);
    ASSERT_TRUE(p.waitForFinished(kEndBoundMs)) << "still running after the signal";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(season.season().readStandingsDay(), 0) << "the number found at start-up";
    EXPECT_FALSE(marked()) << "an orderly end";
}

INSTANTIATE_TEST_SUITE_P(Signals, EndSignal, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto &instance) {
                             switch (instance.param) {
                             case SIGTERM:
                                 return std::string("SIGTERM");
                             case SIGINT:
                                 return std::string("SIGINT");
                             default:
                                 return std::string("SIGHUP");
                             }
                         });

// An X server of our own: Xvfb offers a single mode, so the 800 x 600 the program asks for is refused.
class XServer {
public:
    XServer() {
        const QString xvfb = QStandardPaths::findExecutable(u"Xvfb"_s);
        if (xvfb.isEmpty())
            return;
        m_process.setProgram(xvfb);
        // The server picks a free display and writes its number on our pipe.
        m_process.setArguments(
            {u"-displayfd"_s, u"1"_s, u"-nolisten"_s, u"tcp"_s, u"-screen"_s, u"0"_s, u"1024x768x24"_s});
        m_process.start();
        if (!m_process.waitForStarted(kStartBoundMs))
            return;
        const QDeadlineTimer deadline(kStartBoundMs);
        QByteArray out;
        while (!out.contains('\n') && !deadline.hasExpired() && m_process.state() == QProcess::Running) {
            m_process.waitForReadyRead(100);
            out += m_process.readAllStandardOutput();
        }
        bool ok = false;
        const int number = out.trimmed().toInt(&ok);
        if (ok)
            m_display = u":"_s + QString::number(number);
    }
    ~XServer() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(kEndBoundMs))
                m_process.kill();
            m_process.waitForFinished(kEndBoundMs);
        }
    }
    const QString &display() const { return m_display; }
    // As when the session ends under its clients.
    void killNow() {
        m_process.kill();
        m_process.waitForFinished(kEndBoundMs);
    }

private:
    QProcess m_process;
    QString m_display;
};

// The size of the server's output as XRandR reports it to a client of that display.
std::optional<QSize> outputSizeOn(const QString &display) {
    const QByteArray previous = qgetenv("DISPLAY");
    qputenv("DISPLAY", display.toLocal8Bit());
    const std::optional<QSize> size = xrandr::currentOutputSize();
    qputenv("DISPLAY", previous);
    return size;
}

TEST_F(RealProgram, UnderXARefusedModeChangesNothingAndTheProgramGoesOn) {
    XServer x;
    if (x.display().isEmpty())
        GTEST_SKIP() << "no Xvfb to start";
    ASSERT_EQ(outputSizeOn(x.display()), QSize(1024, 768));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    env.insert(u"DISPLAY"_s, x.display());
    QProcess &p = start(env);
    ASSERT_TRUE(classeShows(1, p)) << "the start-up went on after the refusal";
    EXPECT_EQ(p.state(), QProcess::Running);
    EXPECT_EQ(outputSizeOn(x.display()), QSize(1024, 768));
    p.terminate();
    ASSERT_TRUE(p.waitForFinished(kEndBoundMs));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(outputSizeOn(x.display()), QSize(1024, 768)) << "the size at start is still the size";
}

// Runs f with DISPLAY set to the display, as a client of that server.
template <class F> auto onDisplay(const QString &display, F f) {
    const QByteArray previous = qgetenv("DISPLAY");
    qputenv("DISPLAY", display.toLocal8Bit());
    auto result = f();
    qputenv("DISPLAY", previous);
    return result;
}

// Waits, bounded, for the server's output to have that size.
bool outputBecomes(const QString &display, QSize size) {
    const QDeadlineTimer deadline(kEndBoundMs);
    while (!deadline.hasExpired()) {
        if (outputSizeOn(display) == size)
            return true;
        QTest::qWait(20);
    }
    return outputSizeOn(display) == size;
}

struct ModeCase {
    const char *name;
    QByteArray preference; // AFFICHAGE's content; empty: no file
    QSize whileRunning;
};
void PrintTo(const ModeCase &c, std::ostream *os) {
    *os << c.name;
}

class ModeAtStart : public RealProgram, public ::testing::WithParamInterface<ModeCase> {};

// The desktop keeps its mode unless the user picked one; a picked mode does not outlive a kill -9:
// the watcher puts the desktop's size back.
TEST_P(ModeAtStart, TheDesktopModeIsTheUsersAndSurvivesNoKill) {
    const ModeCase &m = GetParam();
    XServer x;
    if (x.display().isEmpty())
        GTEST_SKIP() << "no Xvfb to start";
    // Destroyed before the server: the modes live as long as it.
    const auto offer = onDisplay(x.display(), [] { return std::make_shared<xrandr::ModeOffer>(); });
    ASSERT_TRUE(offer->add(800, 600));
    ASSERT_TRUE(offer->add(1024, 768));
    ASSERT_EQ(outputSizeOn(x.display()), QSize(1024, 768));
    if (!m.preference.isEmpty())
        season.write(u"AFFICHAGE"_s, m.preference);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    env.insert(u"DISPLAY"_s, x.display());
    QProcess &p = start(env);
    ASSERT_TRUE(classeShows(1, p));
    EXPECT_TRUE(outputBecomes(x.display(), m.whileRunning));

    p.kill();
    ASSERT_TRUE(p.waitForFinished(kEndBoundMs));
    EXPECT_EQ(p.exitStatus(), QProcess::CrashExit);
    EXPECT_TRUE(outputBecomes(x.display(), QSize(1024, 768))) << "the desktop's size is back";
}

INSTANTIATE_TEST_SUITE_P(Preferences, ModeAtStart,
                         ::testing::Values(ModeCase{"NeverPicked", {}, QSize(1024, 768)},
                                           ModeCase{"Picked800", " 800\r\n", QSize(800, 600)},
                                           ModeCase{"Unknown", " 640\r\n", QSize(1024, 768)}),
                         [](const auto &instance) { return std::string(instance.param.name); });

// Waits, bounded, for a file to appear.
bool appears(const QString &path) {
    const QDeadlineTimer deadline(kStartBoundMs);
    while (!deadline.hasExpired()) {
        if (QFile::exists(path))
            return true;
        QTest::qWait(20);
    }
    return false;
}

// Whether the process exists and has not ended (a zombie has ended).
bool runs(const QString &pid) {
    QFile stat(u"/proc/"_s + pid + u"/stat"_s);
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    return !line.isEmpty() && !line.contains(") Z");
}

// The watcher is a copy of the running program: the server going away while it puts the size back
// must end it, not leave it waiting in the exit handlers it was copied with, holding the terminal.
// A debugger stops it just before it lets go of the server, which then goes.
TEST_F(RealProgram, TheWatcherEndsWhenTheServerGoesWhileItRestores) {
    const QString gdb = QStandardPaths::findExecutable(u"gdb"_s);
    if (gdb.isEmpty())
        GTEST_SKIP() << "no debugger to stop the watcher with";
    XServer x;
    if (x.display().isEmpty())
        GTEST_SKIP() << "no Xvfb to start";
    auto offer = onDisplay(x.display(), [] { return std::make_unique<xrandr::ModeOffer>(); });
    ASSERT_TRUE(offer->add(800, 600));
    season.write(u"AFFICHAGE"_s, " 800\r\n");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    env.insert(u"DISPLAY"_s, x.display());
    QProcess &p = start(env);
    ASSERT_TRUE(classeShows(1, p));
    ASSERT_TRUE(outputBecomes(x.display(), QSize(800, 600)));
    QFile children(u"/proc/%1/task/%1/children"_s.arg(p.processId()));
    ASSERT_TRUE(children.open(QIODevice::ReadOnly));
    const QString watcher = QString::fromLatin1(children.readAll()).trimmed();
    ASSERT_FALSE(watcher.isEmpty() || watcher.contains(u' ')) << "one child, the watcher";

    const QString attached = season.filePath(u"attached"_s);
    const QString stopped = season.filePath(u"stopped"_s);
    QProcess debugger;
    debugger.setProgram(gdb);
    debugger.setArguments({u"-nx"_s, u"-q"_s, u"-batch"_s, u"-p"_s, watcher, u"-ex"_s,
                           u"break XCloseDisplay"_s, u"-ex"_s, u"shell touch '"_s + attached + u"'"_s,
                           u"-ex"_s, u"continue"_s, u"-ex"_s, u"shell touch '"_s + stopped + u"'"_s, u"-ex"_s,
                           u"shell sleep 2"_s, u"-ex"_s, u"detach"_s});
    debugger.start();
    ASSERT_TRUE(appears(attached)) << "the debugger holds the watcher";

    p.kill();
    ASSERT_TRUE(p.waitForFinished(kEndBoundMs));
    ASSERT_TRUE(appears(stopped)) << "the watcher put the size back";
    offer.reset();
    x.killNow();
    ASSERT_TRUE(debugger.waitForFinished(kStartBoundMs));

    const QDeadlineTimer deadline(kEndBoundMs);
    while (runs(watcher) && !deadline.hasExpired())
        QTest::qWait(20);
    const bool stillRuns = runs(watcher);
    EXPECT_FALSE(stillRuns) << "the watcher is still there after its server went";
    if (stillRuns)
        ::kill(watcher.toInt(), SIGKILL);
}

// ---- the console's window while a sound plays ----

// Plays nothing, but runs something "during" the next sound, as the event loop would.
class SoundWithEvents : public FakeServices {
public:
    std::function<void()> duringNextSound;
    void playSound(const QString &word) override {
        FakeServices::playSound(word);
        if (!duringNextSound)
            return;
        const std::function<void()> f = std::exchange(duringNextSound, nullptr);
        playing = true;
        f();
        playing = false;
    }
};

class ConsoleWindow : public ::testing::Test {
protected:
    ConsoleWindow()
        : season(TempSeason::shipped()), console(season.store(), services), view(console, services) {
        view.show();
        console.start();
        view.sync();
    }
    void clickOn(ControlId name, int index = 0) {
        QWidget *w = view.control(name.toString(), index);
        ASSERT_NE(w, nullptr) << name.toString().toStdString();
        QTest::mouseClick(w, Qt::LeftButton);
    }
    const Control &c(ControlId name, int index = 0) { return console.controls()(name, index); }

    TempSeason season;
    SoundWithEvents services;
    ConsoleModel console;
    ScreenView view;
};

TEST_F(ConsoleWindow, AClickWhileASoundPlaysIsNotHandled) {
    clickOn(ids::console::LANCEMENT);
    ASSERT_TRUE(console.context().state.launched);
    services.duringNextSound = [&] { clickOn(ids::console::EQUIPE, 3); };
    clickOn(ids::console::EQUIPE, 1); // the goal sound plays
    ASSERT_TRUE(services.sounds.contains(u"BUT"_s));
    EXPECT_EQ(c(ids::console::BUT, 1).caption, u"1"_s);
    EXPECT_EQ(c(ids::console::BUT, 3).caption, u"0"_s);
    EXPECT_EQ(c(ids::console::BUTS).caption, u"1"_s);
}

TEST_F(ConsoleWindow, TheFullTitleComesBackOnceRestoredButNotWhileASoundPlays) {
    const QString full = view.windowTitle();
    const QString minimised = windowconventions::minimisedTitle(u"DEMARRE");
    clickOn(ids::console::MINIMISER);
    EXPECT_TRUE(view.isMinimized());
    EXPECT_EQ(view.windowTitle(), minimised);

    services.playing = true;
    view.showNormal();
    QTest::qWait(200);
    EXPECT_EQ(view.windowTitle(), minimised) << "the ticks wait for the sound";

    services.playing = false;
    services.clear();
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.windowTitle() == full; }, kEndBoundMs));
    EXPECT_EQ(services.sounds, QStringList{u"CLICK"_s});
}

} // namespace
} // namespace golazium
