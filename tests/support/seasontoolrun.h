// Runs golazium-saison in the test's process and keeps what it printed.
#pragma once

#include <QString>
#include <QStringList>

namespace golazium::test {

struct ToolRun {
    int code = -1;
    QString out;
    QString err;
};

// The tool's own folder is the shipped season, so new seasons take their sounds from it.
ToolRun runTool(const QStringList &args);

// Writes text as UTF-8 into dir/name and gives the path.
QString writeUtf8(const QString &dir, const QString &name, const QString &text);

// The test data folder of the sources (the shared 2026-27 fixtures file).
QString testDataDir();
// The seasons the repository ships besides the demonstration one.
QString shippedSeasonsDir();

} // namespace golazium::test
