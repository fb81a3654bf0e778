// golazium-saison: creates, imports and exports seasons; all the work is in the tool library.
#include "seasontool/tool.h"

#include <QCoreApplication>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    // Written into the season's lock, so that the program can say who holds it.
    QCoreApplication::setApplicationName(QString::fromLatin1("golazium-saison"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = app.arguments();
    args.removeFirst();
    return golazium::seasontool::runSeasonTool(args, QCoreApplication::applicationDirPath(), out, err);
}
