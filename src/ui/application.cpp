#include "app/application.h"

#include "app/datadir.h"
#include "store/filenames.h"

#include "console/consolemodel.h"
#include "store/season.h"
#include "ui/navigator.h"
#include "ui/platform/qtservices.h"
#include "ui/screenview.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLockFile>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace golazium {

namespace {

int g_signalPipe[2] = {-1, -1};

void onSignal(int sig) {
    const char c = char(sig);
    [[maybe_unused]] const auto n = ::write(g_signalPipe[1], &c, 1);
}

// SIGTERM, SIGINT and SIGHUP reach the event loop, which ends the program as an orderly end
// that was not a Quit.
void watchSignals(std::function<void()> onEnd) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [onEnd = std::move(onEnd)] {
        char c = 0;
        [[maybe_unused]] const auto n = ::read(g_signalPipe[0], &c, 1);
        onEnd();
    });
    struct sigaction sa = {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &sa, nullptr);
}

} // namespace

int runApplication(QApplication &app) {
    return runApplication(app, {});
}

QString lockHeldText(const QLockFile &lock, const QString &program) {
    qint64 pid = 0;
    QString host, holder;
    if (lock.getLockInfo(&pid, &host, &holder) && holder == QLatin1StringView(kSeasonToolName))
        return u"La saison est en cours de modification par "_s + holder + u" : "_s + program +
               u" pourra être lancé quand il aura fini."_s;
    return program + u" est déjà charger"_s;
}

int runApplication(QApplication &app, const std::function<void()> &consoleShown) {
    app.setApplicationName(u"golazium"_s);
    app.setDesktopFileName(u"fr.golazium.Golazium"_s);
    app.setWindowIcon(QIcon::fromTheme(u"fr.golazium.Golazium"_s));
    const DataDirChoice choice = chooseDataDirectory(dataDirPlaces());
    if (choice.directory.isEmpty()) {
        QtDesktopServices(QString()).messageBox(QString(40, u' ') + choice.editionTitle, choice.error,
                                                Icon::Stop, Buttons::Ok);
        return 1;
    }
    const QString dataDir = choice.directory;
    QDir::setCurrent(dataDir);

    SeasonStore store(dataDir);
    QtDesktopServices services(dataDir);

    // One copy per data directory; a lock left by a killed copy is stale and taken over.
    QLockFile lock(dataDir + u"/.golazium.lock"_s);
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0)) {
        const QString title = QString(40, u' ') + Season(store).readText(file::VERSION);
        // No lock file can be made: the directory is not writable, which is no second copy.
        if (lock.error() != QLockFile::LockFailedError) {
            services.messageBox(
                title,
                u"Le dossier des données "_s + QDir::toNativeSeparators(dataDir) +
                    u" est en lecture seule : GOLAZIUM ne peut pas y enregistrer la saison."_s,
                Icon::Exclamation, Buttons::Ok);
            return 1;
        }
        const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
        services.messageBox(title, lockHeldText(lock, program), Icon::Exclamation, Buttons::Ok);
        return 1;
    }

    store.removeStaleTemporaries();

    Navigator navigator(store, services, &services);
    navigator.setScaledWindows(true);
    auto console = [&navigator] { return navigator.screenAs<ConsoleModel>(screens::kConsole); };
    navigator.afterHandler = [&] {
        if (ConsoleModel *c = console(); c && c->programEnds())
            app.quit();
    };
    // exit, not quit: a signal leaves no window the chance to refuse. Inside a handler the end
    // waits for the handler, whose sound or box the exit cuts short. With the console closed
    // (another screen changes the files) there is no run of it to settle.
    watchSignals([&] {
        if (ConsoleModel *c = console())
            c->endWithoutQuit();
        app.exit(0);
    });
    // A logout ends through the session's quit, which closes the window like the window manager
    // does; a session that kills the program instead leaves the marker for the next start.
    if (consoleShown)
        navigator.firstFrameShown = [&](const QString &name) {
            if (name != screens::kConsole)
                return false;
            consoleShown();
            app.exit(0);
            return true;
        };

    QTimer::singleShot(0, &navigator, [&] { navigator.show(screens::kConsole); });
    const int rc = app.exec();
    if (ConsoleModel *c = console())
        c->endWithoutQuit();
    return rc;
}

} // namespace golazium
