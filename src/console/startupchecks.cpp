// The start-up's checks of the files it is about to write over: CLASSE against the match days,
// the clubs of the match day against CLASSE, and what is kept and told before the first write.
#include "console/consoleids.h"
#include "console/consoleparts.h"
#include "shared/correction.h"
#include "standings/standings.h"
#include "store/filenames.h"
#include "store/seasonchange.h"

#include <algorithm>

#include <QMap>

using namespace Qt::StringLiterals;

namespace golazium {

namespace id = ids::console;

namespace {

QMap<QString, StandingsRow> byClub(const QVector<StandingsRow> &rows) {
    QMap<QString, StandingsRow> out;
    for (const StandingsRow &r : rows)
        out[r.club] = r;
    return out;
}

// A sound table block of a match-day file, or nothing.
std::optional<QVector<StandingsRow>> soundTable(const Season &season, int number) {
    DamageLog log;
    const QString name = layout::matchDayFileName(number);
    const auto bytes = season.store().exists(name) ? season.store().readBytes(name) : std::nullopt;
    if (!bytes)
        return std::nullopt;
    const MatchDay day = layout::parseMatchDay(*bytes, number, name, &log, true);
    if (!log.isEmpty() || !day.table || day.table->size() != kClubs)
        return std::nullopt;
    return day.table;
}

int matchesCounted(const QVector<StandingsRow> &rows) {
    int played = 0;
    for (const StandingsRow &r : rows)
        played += r.played;
    return played / 2;
}

// A table CLASSE may legitimately hold after match day m, and the file it comes from.
struct Source {
    QVector<StandingsRow> rows;
    QString told; // "à partir du fichier JOUR8 ..."
};

// What the files say CLASSE holds after match day m: the table of JOURm; that table with the
// postponed matches of older days entered since m closed (their own tables never count them);
// and CLASREP, written with CLASSE by every entry of them. Empty when JOURm holds no sound table.
QVector<Source> impliedTables(const Season &season, int m) {
    QVector<Source> out;
    const auto own = soundTable(season, m);
    if (!own)
        return out;
    const QString file = layout::matchDayFileName(m);
    const QString after = u" (classement après la journée n ° "_s + QString::number(m);
    out.append({*own, u"du fichier "_s + file + after + u")"_s});

    DamageLog clasrepLog;
    const auto clasrep =
        season.store().exists(file::CLASREP) ? season.store().readBytes(file::CLASREP) : std::nullopt;
    if (clasrep) {
        const StoredTable postponed = layout::parseStoredTable(*clasrep, file::CLASREP, &clasrepLog);
        if (clasrepLog.isEmpty() && postponed.matchDay == m && postponed.rows.size() == kClubs)
            out.prepend({postponed.rows,
                         u"du fichier CLASREP"_s + after + u" et les matchs reportés joués depuis)"_s});
    }

    QVector<StandingsRow> withLate = *own;
    bool late = false;
    for (int d = 1; d < m; ++d) {
        DamageLog log;
        const QString name = layout::matchDayFileName(d);
        const auto bytes = season.store().exists(name) ? season.store().readBytes(name) : std::nullopt;
        if (!bytes)
            continue;
        const MatchDay day = layout::parseMatchDay(*bytes, d, name, &log, false);
        for (const Fixture &f : day.fixtures) {
            if (correction::enteredAt(f.status) != m)
                continue;
            for (StandingsRow &r : withLate) {
                if (r.club == f.homeClub)
                    standings::addResult(r, f.homeGoals, f.awayGoals);
                else if (r.club == f.awayClub)
                    standings::addResult(r, f.awayGoals, f.homeGoals);
            }
            late = true;
        }
    }
    if (late) {
        standings::sortRows(withLate);
        out.append(
            {withLate, u"du fichier "_s + file + u" et des matchs reportés joués depuis"_s + after + u")"_s});
    }
    return out;
}

// The last match day whose table its clubs have played (provisional draws included).
int lastPlayedDay(const Season &season) {
    for (int d = kMatchDays; d >= 1; --d) {
        const auto table = soundTable(season, d);
        if (!table)
            continue;
        int played = 0;
        for (const StandingsRow &r : *table)
            played = std::max(played, r.played);
        if (played == d)
            return d;
    }
    return 0;
}

// The clubs of match day 1 at zero: the start of the season.
QVector<StandingsRow> seasonStart(const Season &season) {
    DamageLog log;
    const QString firstName = layout::matchDayFileName(1);
    const MatchDay first = layout::parseMatchDay(season.store().readBytes(firstName).value_or(QByteArray()),
                                                 1, firstName, &log, false);
    QVector<StandingsRow> rows;
    for (int p = 1; p <= kClubs; ++p) {
        StandingsRow row;
        row.club = first.clubAt(p);
        rows.append(row);
    }
    return rows;
}

// Of the tables the files imply, the one that counts the most matches (CLASREP on a tie).
const Source *fullest(const QVector<Source> &sources) {
    const Source *best = nullptr;
    for (const Source &s : sources)
        if (!best || matchesCounted(s.rows) > matchesCounted(best->rows))
            best = &s;
    return best;
}

} // namespace

bool StartUp::checkStoredTable() {
    const QString name = file::CLASSE;
    DamageLog found;
    const auto bytes = context.store.exists(name) ? context.store.readBytes(name) : std::nullopt;
    StoredTable stored;
    QVector<Source> implied;
    bool readsWhole = false;
    bool disagrees = false;
    if (!bytes) {
        found.add(name, 0, u"fichier absent ou illisible"_s);
    } else {
        stored = layout::parseStoredTable(*bytes, name, &found);
        if (found.isEmpty() && stored.rows.size() != kClubs)
            found.add(name, 2, u"clubs manquants"_s);
        readsWhole = found.isEmpty() && stored.matchDay >= 0 && stored.matchDay <= kMatchDays;
        if (found.isEmpty() && stored.matchDay >= 1 && stored.matchDay <= kMatchDays) {
            // Every writer of CLASSE writes one of these tables in the same change.
            implied = impliedTables(context.season, stored.matchDay);
            const auto mine = byClub(stored.rows);
            const bool agrees =
                implied.isEmpty() || std::any_of(implied.cbegin(), implied.cend(),
                                                 [&](const Source &s) { return byClub(s.rows) == mine; });
            disagrees = !agrees;
            if (!agrees)
                found.add(name, 0, u"ne correspond pas à "_s + layout::matchDayFileName(stored.matchDay));
        }
        if (found.isEmpty() && (stored.matchDay < 0 || stored.matchDay > kMatchDays))
            found.add(name, 1, u"numéro de journée hors limites"_s);
    }
    if (found.isEmpty())
        return true;

    for (const Damage &d : found.entries())
        context.store.damage().add(d.file, d.line, d.what);
    // Noted, so that the first save keeps its bytes, but told in its own words: nothing in it
    // was missing or unreadable.
    if (disagrees)
        context.store.damage().tell({name});
    const QString disagreement =
        disagrees ? u"   Le fichier CLASSE ne correspond pas aux fichiers des journées."_s : QString();

    // The table is rebuilt from what the files imply for its own match day when it names one,
    // else for the last match day played.
    StoredTable rebuilt;
    QString from;
    if (implied.isEmpty()) {
        rebuilt.matchDay = lastPlayedDay(context.season);
        if (rebuilt.matchDay > 0)
            implied = impliedTables(context.season, rebuilt.matchDay);
    } else {
        rebuilt.matchDay = stored.matchDay;
    }
    if (const Source *best = fullest(implied)) {
        rebuilt.rows = best->rows;
        from = best->told;
    } else {
        rebuilt.matchDay = 0;
        rebuilt.rows = seasonStart(context.season);
        from = u"du fichier JOUR1 (début de saison)"_s;
    }
    // A table that reads whole and counts more matches than any source is never replaced: a
    // result would be lost. Its copy is kept with the first save.
    if (readsWhole && matchesCounted(rebuilt.rows) < matchesCounted(stored.rows)) {
        context.state.startNotes += disagreement +
                                    u"   Il est conservé tel quel : "_s
                                    u"il compte plus de matchs que le classement "_s +
                                    from + u"."_s;
        return true;
    }
    // The damaged bytes go aside before CLASSE is written over.
    SeasonChange change(context.season);
    change.writeStandings(rebuilt);
    if (const WriteResult r = change.commit(); !r && !r.applied) {
        abandon(r);
        return false;
    }
    context.state.startNotes +=
        disagreement + u"   Le fichier CLASSE a été reconstruit à partir "_s + from + u"."_s;
    return true;
}

void StartUp::checkClubLists() {
    QStringList dayClubs, twice, notInTable, notInDay;
    for (int p = 1; p <= kClubs; ++p) {
        const QString club = context.controls(id::EQUIPE, p).caption;
        if (dayClubs.contains(club) && !twice.contains(club))
            twice.append(club);
        dayClubs.append(club);
        if (context.table.indexOf(club) < 0 && !notInTable.contains(club))
            notInTable.append(club);
    }
    for (const TableLine &l : context.table.lines)
        if (!dayClubs.contains(l.current.club))
            notInDay.append(l.current.club);
    if (twice.isEmpty() && notInTable.isEmpty() && notInDay.isEmpty())
        return;
    const QString day = layout::matchDayFileName(context.state.dayNumber);
    context.store.damage().add(day, 0, u"clubs différents de ceux de CLASSE"_s);
    QStringList what;
    if (!twice.isEmpty())
        what.append(twice.join(u", "_s) + u" deux fois dans "_s + day);
    if (!notInTable.isEmpty())
        what.append(notInTable.join(u", "_s) + u" absent(s) de CLASSE"_s);
    if (!notInDay.isEmpty())
        what.append(notInDay.join(u", "_s) + u" absent(s) de "_s + day);
    context.state.startNotes += u"   "_s + day + u" et CLASSE ne nomment pas les mêmes clubs : "_s +
                                what.join(u" ; "_s) + u".   Chaque club garde sa ligne du classement."_s;
}

} // namespace golazium
