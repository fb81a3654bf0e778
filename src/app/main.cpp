// Program entry: the command line first (help and version need no display), then one copy per
// data directory (the folder named, else the program's own when it holds a season, else the
// user's), the console first.
#include "app/application.h"
#include "app/commandline.h"
#include "app/datadir.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// A box can be shown: a desktop session, not a platform that draws nowhere.
bool displayAvailable() {
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (platform.startsWith(u"offscreen"_s) || platform.startsWith(u"minimal"_s))
        return false;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char **argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    const golazium::ProgramCommandLine given = golazium::parseProgramCommandLine(args);
    QTextStream out(stdout);
    QTextStream err(stderr);
    switch (given.action) {
    case golazium::ProgramCommandLine::Action::Help:
        out << golazium::programHelpText();
        return 0;
    case golazium::ProgramCommandLine::Action::Version:
        out << golazium::programVersionText();
        return 0;
    case golazium::ProgramCommandLine::Action::Wrong:
        err << u"golazium : "_s << given.error << u" (golazium --help)\n"_s;
        return 2;
    case golazium::ProgramCommandLine::Action::Run:
        break;
    }
    // Said on the terminal at once; with a display, the start-up says it in a box as well.
    if (!given.seasonFolder.isEmpty()) {
        const QString refusal =
            golazium::namedFolderRefusal(QDir::cleanPath(QFileInfo(given.seasonFolder).absoluteFilePath()));
        if (!refusal.isEmpty()) {
            err << u"golazium : "_s << refusal << u'\n';
            err.flush();
            if (!displayAvailable())
                return 1;
        }
    }
    QApplication app(argc, argv);
    return golazium::runApplication(app);
}
