// Which directory holds the season of this run, and the first-start copy of the installed season.
#pragma once

#include <QString>
#include <QStringList>

namespace golazium {

// Where a season may be: the folder named on the command line, else the program's own directory,
// the per-user data directory and the seasons installed with the program, best first.
struct DataDirPlaces {
    QString namedDir; // absolute; when set, the only place
    QString programDir;
    QString userDir;
    QStringList installedSeasons;
};

struct DataDirChoice {
    enum class Mode { ProgramDirectory, PerUser, NamedFolder };
    QString directory; // empty when no season could be set up
    Mode mode = Mode::ProgramDirectory;
    bool copiedNow = false; // this start copied the installed season into the user's directory
    QString editionTitle;   // for the refusal box when directory is empty
    QString error;          // French, when directory is empty
};

// A directory holds a season when it holds the stored table: the build tree, a portable folder
// or a per-user copy once its copy is complete (the table is copied last).
bool holdsSeason(const QString &dir);

// Why a folder named on the command line cannot be followed, in French; empty when it holds a season
// (one that lost only its table included).
QString namedFolderRefusal(const QString &dir);

// The places of this program: the season folder of its command line (app/commandline.h), its own directory,
// QStandardPaths::AppDataLocation, then the season installed beside it (../share/golazium/season) and under
// the system data directories. The application name must be set first.
DataDirPlaces dataDirPlaces();

// The named folder when there is one, and nothing else: a folder that holds no season is refused.
// Else the program's directory when it holds a season, so those users' files stay where they are;
// else the per-user directory, filled from the first installed season found when it holds
// none yet. Files already there are never replaced. A folder whose season lost only its table
// (match-day files its runs wrote) is still chosen: the start-up names the file and rebuilds it.
DataDirChoice chooseDataDirectory(const DataDirPlaces &places);

} // namespace golazium
