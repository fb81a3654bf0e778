// The command line of golazium-saison: verbs, options, French messages and exit statuses.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace golazium::seasontool {

inline constexpr int kExitOk = 0;
inline constexpr int kExitRefused = 1; // the command could not be carried out; nothing changed
inline constexpr int kExitUsage = 2;   // the command line itself is wrong

// args without the program name. programDir is the tool's own folder: the program its launcher starts and
// the season whose sounds a new season takes are looked for there first.
int runSeasonTool(const QStringList &args, const QString &programDir, QTextStream &out, QTextStream &err);

QString helpText();
QString versionText();

} // namespace golazium::seasontool
