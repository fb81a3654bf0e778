/*
 * Turns a parsed fixtures file of a finished season into the bytes of its two archive files. One
 * pass over the matches resolves club names, fills the standings rows and stores each score under
 * its "HOME|AWAY" key; the season is then checked for missing results and club count. Only after
 * that is the table sorted and padded, the score grid laid out, and both handed to the layouts for
 * formatting.
 */
#include "seasontool/archiver.h"

#include "seasontool/seasonfiles.h"
#include "standings/standings.h"
#include "store/filenames.h"
#include "store/layouts.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace golazium::seasontool {

SeasonArchive archiveOf(const TxtFile &file, const ClubNamer &namer, const QString &label) {
    SeasonArchive a;
    a.years = seasonYears(label);
    QStringList clubs;
    QHash<QString, StandingsRow> table;
    QHash<QString, QString> cells; // "HOME|AWAY" -> "h - a"
    QHash<QString, QString> shortOf;
    // A past season may have had 20 clubs and 38 match days: the short names alone are taken here.
    const auto shortName = [&](const QString &name, int line) {
        if (const auto it = shortOf.constFind(name); it != shortOf.cend())
            return *it;
        const QString s = namer.shortName(name);
        // A resolved name is cached, so the line given here is the one where the name first
        // appears.
        if (const QString problem = clubNameProblem(s); !problem.isEmpty())
            fail(u"Ligne "_s + QString::number(line) + u" : le club « "_s + name + u" » : "_s + problem +
                 u" ; donnez-lui un nom court dans un fichier de noms (--noms)."_s);
        shortOf.insert(name, s);
        return s;
    };
    int unplayed = 0;
    for (const TxtDay &day : file.days)
        for (const TxtMatch &m : day.matches) {
            const QString home = shortName(m.home, m.line), away = shortName(m.away, m.line);
            for (const QString &club : {home, away})
                if (!clubs.contains(club)) {
                    clubs.append(club);
                    table[club].club = club;
                }
            if (!m.score) {
                ++unplayed;
                continue;
            }
            const auto [h, g] = *m.score;
            // The key keeps the venue: the return match has the two names swapped and so is a
            // different entry.
            const QString key = home + u'|' + away;
            if (cells.contains(key))
                fail(u"Ligne "_s + QString::number(m.line) + u" : "_s + home + u" - "_s + away +
                     u" est déjà joué plus haut."_s);
            cells.insert(key, QString::number(h) + u" - "_s + QString::number(g));
            standings::addResult(table[home], h, g);
            standings::addResult(table[away], g, h);
            ++a.matches;
        }
    // Checked after the loop so that the message can give the full number of matches without a
    // result.
    if (unplayed > 0)
        fail(u"La saison n'est pas finie : "_s + QString::number(unplayed) +
             (unplayed > 1 ? u" matchs sont sans résultat."_s : u" match est sans résultat."_s));
    if (clubs.size() < 2 || clubs.size() > kArchiveClubs)
        fail(u"Le fichier compte "_s + QString::number(clubs.size()) + u" clubs : une archive en tient "_s +
             QString::number(kArchiveClubs) + u" au plus."_s);
    a.clubs = int(clubs.size());

    ArchivedTable t;
    // Each club meets the others twice: 20 clubs give 38 match days, 18 give 34.
    t.matchDayCount = 2 * (a.clubs - 1);
    for (const QString &club : clubs)
        t.rows.append(table.value(club));
    // Sorting comes before the padding, so the champion is the first row and the blank rows stay
    // last.
    standings::sortRows(t.rows);
    a.champion = t.rows.first().club;
    while (t.rows.size() < kArchiveClubs)
        t.rows.append(StandingsRow{});

    ScoreArchive s;
    s.clubs = clubs;
    // Blanks are added after the sort, as empty names would otherwise come first.
    std::sort(s.clubs.begin(), s.clubs.end());
    while (s.clubs.size() < kArchiveClubs)
        s.clubs.append(QString());
    // Rows are home clubs and columns away clubs; pairs without a score, blank clubs included,
    // give an empty cell.
    for (int r = 0; r < kArchiveClubs; ++r)
        for (int x = 0; x < kArchiveClubs; ++x)
            s.cells.append(r == x ? u"X"_s : cells.value(s.clubs[r] + u'|' + s.clubs[x]));

    const int y1 = a.years.start % 100, y2 = a.years.end % 100;
    a.files.insert(layout::archiveFileName(file::CLA, y1, y2), layout::formatArchivedTable(t));
    a.files.insert(layout::archiveFileName(file::SCO, y1, y2), layout::formatScoreArchive(s));
    return a;
}

} // namespace golazium::seasontool
