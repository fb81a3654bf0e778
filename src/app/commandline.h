// The program's command line: `golazium [DOSSIER]`, --help and --version, read before any window.
#pragma once

#include <QString>
#include <QStringList>

namespace golazium {

struct ProgramCommandLine {
    enum class Action { Run, Help, Version, Wrong };
    Action action = Action::Run;
    QString seasonFolder; // as given; empty: the program's own folder or the user's
    QString error;        // French, for Wrong
};

// args without the program name. Qt's own options (-platform X, -style=X, --reverse...) are left
// to Qt; any other option is wrong.
ProgramCommandLine parseProgramCommandLine(const QStringList &args);

QString programHelpText();
QString programVersionText();

} // namespace golazium
