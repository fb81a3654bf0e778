/*
 * Reads the final tables of past seasons and derives honours, relegated clubs and top attack from
 * them. readArchives sorts each table, and the other functions rely on that order because they
 * take a club's place from its position in rows.
 */
#include "stats/archives.h"

#include "standings/standings.h"
#include "store/filenames.h"
#include "store/layouts.h"
#include "store/seasonyears.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace golazium::stats {

namespace {
constexpr int kEarliestStart = 1996;
} // namespace

QVector<ArchivedSeason> readArchives(const Season &season, int most) {
    QVector<ArchivedSeason> all;
    const SeasonYears current = seasonYears(season.readText(file::SAISON));
    // Walks back one year at a time; a missing archive is skipped and does not count towards most.
    for (int start = current.start - 1; start >= kEarliestStart; --start) {
        if (most > 0 && all.size() >= most)
            break;
        // The remainders give two-digit years across the century: 1999 becomes 99 and 0.
        const QString name = layout::archiveFileName(file::CLA, start % 100, (start + 1) % 100);
        if (!season.store().exists(name))
            continue;
        ArchivedSeason s;
        s.start = start;
        s.file = name;
        // Reading reports trouble through the store's damage list, so an entry added during this
        // read marks the season as damaged.
        const qsizetype noted = season.store().damage().entries().size();
        const ArchivedTable t = season.readArchivedTable(name);
        s.damaged = season.store().damage().entries().size() > noted;
        for (const ArchivedRow &row : t.rows)
            if (!row.club.trimmed().isEmpty())
                s.rows.append(row);
        standings::sortRows(s.rows);
        all.append(s);
    }
    return all;
}

QStringList relegatedOf(const ArchivedSeason &s) {
    QStringList down;
    // With 18 rows this starts at index 15; with fewer than three, each club is returned.
    for (qsizetype i = std::max<qsizetype>(0, s.rows.size() - 3); i < s.rows.size(); ++i)
        down.append(s.rows[i].club);
    return down;
}

// The result points into s.rows, so it lasts only as long as they do; it is null for an empty
// table.
const StandingsRow *topAttackOf(const ArchivedSeason &s) {
    const StandingsRow *best = nullptr;
    for (const StandingsRow &r : s.rows)
        if (!best || r.goalsFor > best->goalsFor)
            best = &r;
    return best;
}

QVector<ClubHonours> honoursOf(const QVector<ArchivedSeason> &seasons) {
    QVector<ClubHonours> all;
    // Holds positions in all rather than pointers, since appending can move the elements.
    QHash<QString, int> at;
    for (const ArchivedSeason &s : seasons) {
        if (s.damaged)
            continue;
        for (int i = 0; i < s.rows.size(); ++i) {
            const QString &club = s.rows[i].club;
            auto it = at.constFind(club);
            if (it == at.cend()) {
                it = at.insert(club, int(all.size()));
                all.append(ClubHonours{club});
            }
            ClubHonours &h = all[*it];
            ++h.seasons;
            // The comparisons add 0 or 1: a champion gains a title and a podium, a third place
            // only a podium.
            h.titles += i == 0;
            h.runnerUps += i == 1;
            h.podiums += i <= 2;
        }
    }
    std::stable_sort(all.begin(), all.end(), [](const ClubHonours &a, const ClubHonours &b) {
        if (a.titles != b.titles)
            return a.titles > b.titles;
        if (a.runnerUps != b.runnerUps)
            return a.runnerUps > b.runnerUps;
        if (a.podiums != b.podiums)
            return a.podiums > b.podiums;
        if (a.seasons != b.seasons)
            return a.seasons > b.seasons;
        return a.club < b.club;
    });
    return all;
}

QString seasonLabel(int start) {
    return QString::number(start) + u" / "_s + QString::number(start + 1);
}

} // namespace golazium::stats
