// Copies of the whole season kept beside it (sauvegardes/), what the program set aside (corbeille/,
// damaged files' copies, seasons replaced by the reset script), and a copy loaded back as one change.
#pragma once

#include "store/seasonstore.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

namespace golazium {
class SeasonChange;
}

namespace golazium::backup {

inline constexpr const char *kBackupsFolder = "sauvegardes";
inline constexpr const char *kBinFolder = "corbeille";
// Inside each copy: what it is (season, time, why); written last, so a copy without it is not one.
inline constexpr const char *kMarkerName = ".golazium-sauvegarde";

enum class Why { Asked, BeforeLoad, BeforeReinit, BeforeCalendar };

QString backupsFolder(const SeasonStore &store);
QString binFolder(const SeasonStore &store);

// The season's own files in dir: its record files (upper-case names, the archives' CLAyy-yy
// too), without the marker of a run in progress, which belongs to the run and not to the season.
QStringList seasonFiles(const QString &dir);

struct Made {
    WriteResult written; // failed: nothing was made, the season is untouched
    QString path;        // the copy's folder
};
// Copies every season file of the store into a new folder of into, named after the season and
// the time; the copy appears whole or not at all (written under a hidden name, then renamed).
// Every call that changes the disk goes through the store's FileSystem.
Made save(const SeasonStore &store, const QString &into, Why why,
          const QDateTime &now = QDateTime::currentDateTime());
// The automatic copy made before a command that rewrites the season.
Made saveBefore(const SeasonStore &store, Why why);
// Whether the change gives any file other bytes than it holds now.
bool changesAnything(const SeasonStore &store, const SeasonChange &change);

struct Entry {
    enum class Kind { Backup, DamagedFile, ReplacedSeason };
    Kind kind = Kind::Backup;
    QString path;  // folder (a copy) or file (a damaged file's copy)
    QString label; // what the list shows
    QString season;
    int matchDay = -1; // CLASSE's day; -1 unknown
    QDateTime made;
    Why why = Why::Asked;
    QString reason; // why it is in the bin, French
    bool loadable() const { return kind != Kind::DamagedFile; }
};
// The copies of folder, newest first.
QVector<Entry> list(const QString &folder);
// What the bin holds, newest first: the copies in corbeille/, the damaged files' copies and the
// reset script's saison-remplacee-* folders of the season directory.
QVector<Entry> binContents(const SeasonStore &store);

// Why the copy cannot be loaded (naming the file), French; empty when every file reads by its layout.
QString checkCopy(const QString &copyDir);

struct Loaded {
    QString refusal;     // set: nothing was touched
    WriteResult written; // the change itself
    QString keptAs;      // the copy of the season it replaced (in the bin)
};
// Loads the copy as the season: refused while a match day is launched or when the copy is
// damaged; the season it replaces is first kept in the bin; then one change replaces every file
// the copy holds and removes the season files it lacks.
Loaded load(const SeasonStore &store, const QString &copyDir, bool launched);

// Puts a copy in the bin (one rename).
WriteResult moveToBin(const SeasonStore &store, const QString &path);
// Empties the bin: its copies, the damaged files' copies and the replaced seasons are deleted.
WriteResult emptyBin(const SeasonStore &store);

QString whyText(Why why);

} // namespace golazium::backup
