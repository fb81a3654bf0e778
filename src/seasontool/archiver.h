// A finished past season as the two archives the program reads: its final table (CLAyy-yy) and
// its grid of scores (SCOyy-yy), both of 20 clubs, the rows past the season's own clubs blank.
#pragma once

#include "seasontool/footballtxt.h"

#include <QByteArray>
#include <QHash>
#include <QString>

namespace golazium::seasontool {

struct SeasonArchive {
    SeasonYears years;
    QString champion;
    int clubs = 0;
    int matches = 0;
    QHash<QString, QByteArray> files; // CLAyy-yy and SCOyy-yy
};

// label as stored ("SAISON 2023-24"). Refuses a season with a match without its result, a club
// count the archives cannot hold, a fixture played twice.
SeasonArchive archiveOf(const TxtFile &file, const ClubNamer &namer, const QString &label);

} // namespace golazium::seasontool
