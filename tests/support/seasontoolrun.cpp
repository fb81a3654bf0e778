/*
 * Calls the season tool as a function, with its output and error streams directed into strings,
 * and supplies the folders and input files its tests need.
 */
#include "support/seasontoolrun.h"

#include "seasontool/tool.h"
#include "support/seasonfixture.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace golazium::test {

ToolRun runTool(const QStringList &args) {
    ToolRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.code = seasontool::runSeasonTool(args, shippedSeasonDir(), out, err);
    out.flush();
    err.flush();
    return run;
}

// Replaces an existing file. The path is returned even when the file could not be opened.
QString writeUtf8(const QString &dir, const QString &name, const QString &text) {
    const QString path = QDir(dir).filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(text.toUtf8());
    return path;
}

QString testDataDir() {
    return QStringLiteral(GOLAZIUM_TEST_DATA_DIR);
}
QString shippedSeasonsDir() {
    return QStringLiteral(GOLAZIUM_SEASONS_DIR);
}

} // namespace golazium::test
