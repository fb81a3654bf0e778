/*
 * Decides which directory holds the season to follow. dataDirPlaces gathers the candidate paths
 * from the command line and the system, and chooseDataDirectory tries them in turn: the named
 * folder, the program's own, the user's, and last a copy of an installed season into the user's.
 * Keeping the two apart lets the choice run on any set of paths. The stored table marks a complete
 * season, so both the tests and the order of copying rest on it. A choice ends with either a
 * directory or an error text.
 */
#include "app/datadir.h"

#include "app/commandline.h"
#include "store/filenames.h"

#include "store/layouts.h"
#include "store/season.h"
#include "store/seasonstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace golazium {

namespace {

const QString kTable = file::CLASSE;

// Falls back to the plain program name when there is no folder, no version file, or only blanks in
// it.
QString editionTitleOf(const QString &dir) {
    if (dir.isEmpty() || !QFileInfo(dir + u'/' + file::VERSION).isFile())
        return u"GOLAZIUM"_s;
    SeasonStore store(dir);
    const QString title = Season(store).readText(file::VERSION).trimmed();
    return title.isEmpty() ? u"GOLAZIUM"_s : title;
}

// Every file of the installed season that the user's directory lacks, the table last: a copy cut
// short leaves no table, and the next start completes it without touching what is already there.
QString copyMissingFiles(const QString &from, const QString &to) {
    if (!QDir().mkpath(to))
        return u"Le dossier des données « %1 » ne peut pas être créé."_s.arg(to);
    QStringList names = QDir(from).entryList(QDir::Files, QDir::Name);
    const qsizetype table = names.indexOf(kTable);
    // With A, CLASSE, JOUR1 the order becomes A, JOUR1, CLASSE. The test above is needed because
    // indexOf gives -1 when the table is absent, which move cannot take.
    if (table >= 0)
        names.move(table, names.size() - 1);
    for (const QString &name : std::as_const(names)) {
        // A file already there is kept, whatever it holds: it may come from an earlier copy that
        // was cut short.
        if (QFileInfo::exists(to + u'/' + name))
            continue;
        QFile source(from + u'/' + name);
        if (!source.open(QIODevice::ReadOnly))
            return u"Le fichier « %1 » de la saison installée ne peut pas être lu."_s.arg(source.fileName());
        const WriteResult written = atomicReplace(to, name, source.readAll());
        if (!written)
            return u"Le fichier « %1 » ne peut pas être écrit : %2"_s.arg(to + u'/' + name, written.error);
    }
    // An empty text means success; the caller tests for that.
    return {};
}

// A season whose stored table is gone: its match-day files are there (in the user's folder, one
// that its runs have written: a copy cut short holds the installed files as they are). The start-up
// names the missing file and rebuilds it from them.
bool holdsSeasonWithoutTable(const QString &dir, const QString &installed) {
    if (dir.isEmpty() || !QFileInfo(dir + u'/' + layout::matchDayFileName(1)).isFile())
        return false;
    // With no installed season to compare with, the first match-day file is proof enough.
    if (installed.isEmpty())
        return true;
    for (int d = 0; d <= kMatchDays; ++d) {
        const QString name = layout::matchDayFileName(d);
        QFile mine(dir + u'/' + name), theirs(installed + u'/' + name);
        if (!mine.exists())
            continue;
        // One difference settles it. A file that cannot be read, or that the installed season
        // lacks, also counts as a difference, so that doubt leads to keeping the folder as a
        // season and not to copying into it.
        if (!mine.open(QIODevice::ReadOnly) || !theirs.open(QIODevice::ReadOnly) ||
            mine.readAll() != theirs.readAll())
            return true;
    }
    // Everything present matches the installed files, so this is an unfinished copy and the caller
    // goes on to complete it.
    return false;
}

} // namespace

bool holdsSeason(const QString &dir) {
    return !dir.isEmpty() && SeasonStore(dir).exists(kTable);
}

// Gives an empty text when the folder can be used. A folder that lost its table is accepted too,
// since the start-up can rebuild it.
QString namedFolderRefusal(const QString &dir) {
    const QFileInfo info(dir);
    if (!info.exists())
        return u"Le dossier « %1 » n'existe pas."_s.arg(dir);
    if (!info.isDir())
        return u"« %1 » n'est pas un dossier."_s.arg(dir);
    if (holdsSeason(dir) || holdsSeasonWithoutTable(dir, {}))
        return {};
    return u"Le dossier « %1 » ne contient pas de saison (ni CLASSE, ni JOUR1) : "_s
           u"créez-en une avec « golazium-saison nouvelle »."_s.arg(dir);
}

DataDirPlaces dataDirPlaces() {
    DataDirPlaces places;
    const ProgramCommandLine given = parseProgramCommandLine(QCoreApplication::arguments().mid(1));
    // The path is made absolute against the current directory now, so a later change of directory
    // cannot alter it. After a wrong command line no folder is taken.
    if (given.action == ProgramCommandLine::Action::Run && !given.seasonFolder.isEmpty())
        places.namedDir = QDir::cleanPath(QFileInfo(given.seasonFolder).absoluteFilePath());
    places.programDir = QCoreApplication::applicationDirPath();
    places.userDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Beside the program first: a package unpacked under another root still finds its own season.
    places.installedSeasons.append(QDir::cleanPath(places.programDir + u"/../share/golazium/season"_s));
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    for (const QString &dir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString season = QDir::cleanPath(dir + u"/golazium/season"_s);
        // The user's own data location is left out, as it is where the copy goes and not a source.
        // Cleaned paths make duplicates visible: a program in /usr/bin already gave
        // /usr/share/golazium/season, which the standard locations may name again.
        if (dir != userData && !places.installedSeasons.contains(season))
            places.installedSeasons.append(season);
    }
    return places;
}

DataDirChoice chooseDataDirectory(const DataDirPlaces &places) {
    DataDirChoice choice;
    // A named folder is final: if it is refused, the error is returned and no other place is
    // tried.
    if (!places.namedDir.isEmpty()) {
        choice.mode = DataDirChoice::Mode::NamedFolder;
        choice.error = namedFolderRefusal(places.namedDir);
        if (choice.error.isEmpty())
            choice.directory = places.namedDir;
        else
            choice.editionTitle = u"GOLAZIUM"_s;
        return choice;
    }
    if (holdsSeason(places.programDir) || holdsSeasonWithoutTable(places.programDir, {})) {
        choice.directory = places.programDir;
        return choice;
    }
    choice.mode = DataDirChoice::Mode::PerUser;
    if (places.userDir.isEmpty()) {
        choice.editionTitle = u"GOLAZIUM"_s;
        choice.error = u"Aucun dossier de données personnel n'est disponible."_s;
        return choice;
    }
    if (holdsSeason(places.userDir)) {
        choice.directory = places.userDir;
        return choice;
    }
    QString installed;
    // The list is in order of preference, so the first folder with a table wins.
    for (const QString &dir : places.installedSeasons)
        if (holdsSeason(dir)) {
            installed = dir;
            break;
        }
    // This must come before the copy. Otherwise the installed table would be added to match days
    // the user has already played, and the two would not belong together.
    if (holdsSeasonWithoutTable(places.userDir, installed)) {
        choice.directory = places.userDir;
        return choice;
    }
    // Read from the source before copying, so the title is there for the error cases below as
    // well.
    choice.editionTitle = editionTitleOf(installed);
    if (installed.isEmpty()) {
        choice.error = u"Aucune saison n'a été trouvée, ni dans le dossier du programme « %1 », "
                       u"ni parmi les saisons installées."_s.arg(places.programDir);
        return choice;
    }
    const QString failure = copyMissingFiles(installed, places.userDir);
    // The directory stays empty on failure. Files already copied remain, and the next start
    // carries on from them.
    if (!failure.isEmpty()) {
        choice.error = failure;
        return choice;
    }
    choice.directory = places.userDir;
    // Also set when this start only completed an earlier, interrupted copy.
    choice.copiedNow = true;
    return choice;
}

} // namespace golazium
