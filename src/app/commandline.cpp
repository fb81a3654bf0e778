/*
 * Turns the arguments into one action in a single pass, without touching the disk or needing a
 * window. Options that belong to Qt are recognised from two name tables and skipped, help and
 * version end the pass at once, and what remains is either a folder or an error. Folders are
 * gathered during the pass and counted after it. The help and version texts are only built here,
 * for the caller to show.
 */
#include "app/commandline.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace golazium {

namespace {

// Options QGuiApplication and QApplication take out of argv themselves, with one dash or two.
const QSet<QString> &qtOptionsWithValue() {
    // Names are stored without dashes, since the parser strips one or two before looking them up.
    // An option belongs here only if it takes a value: a flag listed by mistake would swallow the
    // season folder that follows it.
    static const QSet<QString> names = {u"platform"_s,
                                        u"platformpluginpath"_s,
                                        u"platformtheme"_s,
                                        u"plugin"_s,
                                        u"qwindowgeometry"_s,
                                        u"qwindowicon"_s,
                                        u"qwindowtitle"_s,
                                        u"display"_s,
                                        u"geometry"_s,
                                        u"title"_s,
                                        u"name"_s,
                                        u"style"_s,
                                        u"stylesheet"_s,
                                        u"session"_s};
    return names;
}
const QSet<QString> &qtFlags() {
    static const QSet<QString> names = {u"reverse"_s, u"widgetcount"_s, u"nograb"_s,
                                        u"dograb"_s,  u"sync"_s,        u"qmljsdebugger"_s};
    return names;
}

} // namespace

ProgramCommandLine parseProgramCommandLine(const QStringList &args) {
    ProgramCommandLine c;
    QStringList folders;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        // A lone dash counts as a folder name, and so does anything after a bare double dash, even
        // --help.
        if (optionsEnded || !a.startsWith(u'-') || a == u"-"_s) {
            folders.append(a);
            continue;
        }
        if (a == u"--"_s) {
            optionsEnded = true;
            continue;
        }
        // Returning here lets help win over an unknown option seen earlier: with "-x --help" the
        // action is Help, although error is already filled.
        if (a == u"--help"_s || a == u"-h"_s) {
            c.action = ProgramCommandLine::Action::Help;
            return c;
        }
        if (a == u"--version"_s) {
            c.action = ProgramCommandLine::Action::Version;
            return c;
        }
        // For "--style=fusion" the dashes go first, leaving "style=fusion"; the cut at the equals
        // sign then gives "style", the form the tables hold.
        QString name = a.mid(a.startsWith(u"--"_s) ? 2 : 1);
        const qsizetype eq = name.indexOf(u'=');
        const bool inlineValue = eq >= 0;
        if (inlineValue)
            name.truncate(eq);
        if (qtOptionsWithValue().contains(name)) {
            // In "-platform xcb DOSSIER" this steps over xcb, so that only DOSSIER is taken as a
            // folder. If the value is missing at the end, the index just passes the size and the
            // loop stops.
            if (!inlineValue)
                ++i;
            continue;
        }
        if (qtFlags().contains(name))
            continue;
        // The first unknown option is the one reported. The pass goes on because a later --help or
        // --version still takes precedence.
        if (c.error.isEmpty())
            c.error = u"option « "_s + a + u" » inconnue."_s;
    }
    if (c.error.isEmpty() && folders.size() > 1)
        c.error = u"un seul dossier de saison à la fois (« "_s + folders.join(u" », « "_s) + u" »)."_s;
    if (!c.error.isEmpty()) {
        c.action = ProgramCommandLine::Action::Wrong;
        return c;
    }
    // Without a folder, value(0) gives an empty string, which means that none was named.
    c.seasonFolder = folders.value(0);
    return c;
}

// The search order told here is carried out by chooseDataDirectory; change both together.
QString programHelpText() {
    return u"golazium : suivre une saison du championnat de France de football de première division.\n"
           u"\n"
           u"Utilisation :\n"
           u"  golazium [DOSSIER]\n"
           u"      Suit la saison du dossier DOSSIER : ses fichiers, son verrou .golazium.lock,\n"
           u"      son fichier SESSION. Sans DOSSIER : la saison du dossier du programme s'il en\n"
           u"      contient une, sinon celle du dossier personnel (~/.local/share/golazium),\n"
           u"      remplie à partir de la saison installée au premier lancement.\n"
           u"  golazium --help      cette aide\n"
           u"  golazium --version   la version du programme\n"
           u"\n"
           u"Une nouvelle saison se crée avec golazium-saison (golazium-saison --help).\n"_s;
}

QString programVersionText() {
    // QStringLiteral needs GOLAZIUM_VERSION to be a macro that expands to a string literal.
    return u"golazium "_s + QStringLiteral(GOLAZIUM_VERSION) + u'\n';
}

} // namespace golazium
